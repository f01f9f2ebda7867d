/*
 * One slot, _collectObject, says whether the nest is taken. GetPath fills it with an egg, a tap on
 * that egg passes it to a chick, and the chick empties it when it starts to hide. While it is set,
 * no other egg is let in.
 */
#include "scenes/chicken/Chicken_Hay.h"

#include "common/ObjectPool.h"
#include "motion/ObjectAnimator_Path.h"
#include "motion/ObjectAnimator_Point.h"
#include "motion/Object_Jelly.h"
#include "platform/content/ContentCheck.h"
#include "platform/reflect/Type.h"
#include "scenes/chicken/Chicken_ChickEgg.h"

namespace hayloft {

void Chicken_Hay::Describe(Type<Chicken_Hay>& type) {
    type.Base<Puzzle_Object>();
    type.Field("_poolChicks", &Chicken_Hay::_poolChicks).Required();
    type.Field("_path", &Chicken_Hay::_path).Required();
}

void Chicken_Hay::Check(ContentCheck& check) const {
    Puzzle_Object::Check(check);
    check.Require(!_path->Points().empty(), "_path", "needs a point for the egg to lie on");
}

ObjectAnimator_Path* Chicken_Hay::GetPath(Puzzle_Object* puzzleObject) {
    if (_collectObject) return nullptr;
    // The place is taken when the path is handed out, not when the egg lands, so a second egg let
    // go during the ride is refused.
    _collectObject = puzzleObject;
    return _path;
}

void Chicken_Hay::OnAnimatorPath_Complete(ObjectAnimator_Path*) {
    // From here a press hatches the egg rather than drags it.
    _collectObject->GetTouchObject().SetIsCanMove(false);
    _collectObject->SetTouchable(true);
    _collectObject->Jelly()->Play();
}

void Chicken_Hay::OnEgg_TouchDown() {
    Puzzle_ObjectPool* item = _poolChicks->Get<Puzzle_ObjectPool>();
    const Ref<Chicken_ChickEgg> chick = item ? item->PuzzleObject<Chicken_ChickEgg>() : nullptr;
    // The tapped egg goes whatever comes of it, so a pool without a chick to give leaves the hay empty.
    _collectObject = chick;
    if (!chick) {
        if (item) item->SetPool();
        return;
    }
    // The zero position is local to the marker, so the parent has to be set first.
    chick->RootTransform().SetParent(_path->Points().back()->Marker());
    chick->RootTransform().SetLocalPosition(Vec3(0));
    chick->Play(this);
}

}  // namespace hayloft
