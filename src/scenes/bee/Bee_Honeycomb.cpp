/*
 * Follows a pooled comb from the finger to its end. On release it is offered to the boy beneath
 * it, and falls if there is none or he refuses it. Whether used up or fallen, it goes back to the
 * pool and has the house show the next comb.
 */
#include "scenes/bee/Bee_Honeycomb.h"

#include "common/Helper.h"
#include "motion/ObjectSize.h"
#include "motion/Object_Falling.h"
#include "platform/reflect/Type.h"
#include "scenes/bee/Bee_Boy.h"
#include "scenes/bee/Bee_Honeycomb_Cell.h"
#include "scenes/bee/Bee_House.h"
#include "scenes/shared/Idioms.h"

namespace hayloft {

void Bee_Honeycomb::Describe(Type<Bee_Honeycomb>& type) {
    type.Base<PooledObject>();
    type.Field("_house", &Bee_Honeycomb::_house).Required();
    type.Field("_falling", &Bee_Honeycomb::_falling).OrOwn().Required();
    type.Field("_cells", &Bee_Honeycomb::_cells).Required();
}

void Bee_Honeycomb::InitPool(Puzzle_ObjectPool* objectPool) {
    _isCollectComplete = true;
    PooledObject::InitPool(objectPool);
}

void Bee_Honeycomb::init() {
    _falling->Init(_objectSize);
}

bool Bee_Honeycomb::SetCellHide(float time) {
    std::vector<Bee_Honeycomb_Cell*> full;
    std::ranges::copy_if(_cells, std::back_inserter(full), [](const Bee_Honeycomb_Cell* cell) {
        // A fading cell is in hide_progress, so it is not picked a second time.
        return cell->AnimationState() == ANIMATION_STATE::show;
    });
    if (full.empty()) return false;
    Helper::GetListRnd(full)->Hide(time, nullptr);
    return true;
}

void Bee_Honeycomb::SetPool() {
    // The same comb is handed out again later, so its drained cells are filled before it goes
    // back.
    for (Bee_Honeycomb_Cell* cell : _cells) cell->Init();
    _house->HoneycombShow();
    ReturnToPool();
}

void Bee_Honeycomb::onTouch_UpUniversal(const Touches&) {
    SetTouchable(false);
    auto* boy = ReceiverUnder<Bee_Boy>(*_objectSize, {"boy"});
    if (!boy || !boy->AddHoneycomb(this)) Throw(*this, *_falling, {this, &Bee_Honeycomb::OnFall_Complete});
}

void Bee_Honeycomb::OnFall_Complete() {
    ReturnToPool();
    _house->HoneycombShow();
}

}  // namespace hayloft
