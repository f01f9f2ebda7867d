/*
 * Hands a fruit over when it is let go. The marker under the fruit's centre leads to its owner,
 * and a receiver on the owner's object decides whether to take it.
 */
#include "scenes/tractor/Tractor_TreeFruit.h"

#include "motion/ObjectSize.h"
#include "puzzle/Puzzle_Object.h"
#include "scenes/shared/Idioms.h"

namespace hayloft {

Puzzle_ObjectCollider* Tractor_TreeFruit::RaycastColliders(Vec3 worldPos, const std::vector<std::string>& tags) {
    return MarkerUnder(worldPos, tags);
}

void Tractor_TreeFruit::PutOn(Transform& place) {
    _transform->SetParent(&place);
    _transform->SetLocalPosition(Vec3(0));
    _transform->SetLocalAngle(0);
    _transform->SetLocalScale(Vec3(1));
}

void Tractor_TreeFruit::OnTouch_UpUniversal(TouchObject* touchObject, const Touches& touches) {
    // The bite count is tested first, so a bitten fruit is not offered. A refused one is released
    // like other food.
    if (_biteCount == 0 && Deliver()) {
        LeaveTheHand();
    } else {
        Puzzle_EatingFood::OnTouch_UpUniversal(touchObject, touches);
    }
}

bool Tractor_TreeFruit::Deliver() {
    const auto* marker = RaycastColliders(_objectSize->GetObjectPosition(0, 0), {"hedgehog", "barrow"});
    const Component* owner = marker ? marker->ParentScript() : nullptr;
    // Each missing link gives null, and the fruit then counts as not delivered.
    auto* receiver = owner ? owner->GetComponent<ITractor_TreeFruit>() : nullptr;
    return receiver && receiver->AddFruit(this);
}

}  // namespace hayloft
