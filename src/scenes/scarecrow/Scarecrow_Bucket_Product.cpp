/*
 * Lends the product to the screen root while it shows and puts it back in its place once hidden.
 * Init has to come first, as it records the parent and pose that the return relies on.
 */
#include "scenes/scarecrow/Scarecrow_Bucket_Product.h"

#include "motion/ObjectTransformer.h"
#include "platform/reflect/Type.h"
#include "puzzle/Puzzle_Object.h"
#include "puzzle/ScreenRoot.h"

namespace hayloft {

void Scarecrow_Bucket_Product::Describe(Type<Scarecrow_Bucket_Product>& type) {
    type.Base<RewardItem>();
}

void Scarecrow_Bucket_Product::Init() {
    RewardItem::Init();
    _objectTransformer->Save(Puzzle_Object::kInitPose, true);
    _parent = _transform->Parent();
}

void Scarecrow_Bucket_Product::Show() {
    MoveUnderScreenRoot(*_transform);
    _touchObject->SetTouchable(true);
    RewardItem::Show();
}

void Scarecrow_Bucket_Product::OnTouch_Down(TouchObject*, const Touches&) {
    if (_isTouchdownWait) Hide();
}

void Scarecrow_Bucket_Product::OnHide_Complete() {
    _touchObject->SetTouchable(false);
    // The parent comes before the pose, because the pose was saved under that parent.
    _transform->SetParent(_parent);
    _objectTransformer->Load(Puzzle_Object::kInitPose, true);
    SetVisible(false);
    OnProduct_HideComplete(this);
}

}  // namespace hayloft
