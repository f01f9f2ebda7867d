#include "game/LevelLoading_Progress.h"

#include "platform/reflect/Type.h"
#include "platform/render/SpriteRenderer.h"

namespace hayloft {

void LevelLoading_Progress::Describe(Type<LevelLoading_Progress>& type) {
    type.Field("_spriteRenderer", &LevelLoading_Progress::_spriteRenderer).OrOwn().Required();
    type.Field("_from", &LevelLoading_Progress::_from);
}

void LevelLoading_Progress::Init() {
    // A kept loading screen that the back key cut short comes back with a bar that is not full.
    _to = std::max(_to, _spriteRenderer->Size().x);
    SetWidth(0);
}

void LevelLoading_Progress::SetWidth(float width) {
    _spriteRenderer->SetSize({width, _spriteRenderer->Size().y});
}

}  // namespace hayloft
