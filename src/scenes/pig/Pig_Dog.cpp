/*
 * Scares the turkey once the dog's tap animation has ended, not at the touch itself.
 */
#include "scenes/pig/Pig_Dog.h"

#include "platform/reflect/Type.h"
#include "scenes/pig/Pig_Turkey.h"

namespace hayloft {

void Pig_Dog::Describe(Type<Pig_Dog>& type) {
    type.Base<Puzzle_Object>();
    type.Field("_turkey", &Pig_Dog::_turkey);
}

void Pig_Dog::init() {
    _pluginSkeleton->OnSkeletonAnim_AnimationComplete.Add(this, &Pig_Dog::OnSkeletonAnim_AnimationComplete);
}

void Pig_Dog::OnSkeletonAnim_AnimationComplete() {
    // Other animations end here too, so the key has to be compared.
    if (_turkey && _pluginSkeleton->GetCompleteKey() == "tap") _turkey->SetScared();
}

}  // namespace hayloft
