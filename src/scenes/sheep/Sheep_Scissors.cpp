/*
 * Looks for a target under the tip while the scissors are dragged, and starts a snip if it agrees.
 * The animation reports when the blades have closed, and the remembered target is then told.
 */
#include "scenes/sheep/Sheep_Scissors.h"

#include "audio/AudioController.h"
#include "motion/Object_Jelly.h"
#include "platform/reflect/Type.h"
#include "scenes/shared/Idioms.h"
#include "scenes/sheep/Sheep_ScissorsAnim.h"

namespace hayloft {

void Sheep_Scissors::Describe(Type<Sheep_Scissors>& type) {
    type.Base<Puzzle_Object>();
    type.Field("_scissorsPoint", &Sheep_Scissors::_scissorsPoint).Required();
    type.Field("_anim", &Sheep_Scissors::_anim).Required();
    type.Field("_objectsTag", &Sheep_Scissors::_objectsTag).Required();
}

void Sheep_Scissors::init() {
    _anim->OnScissorsAnim_Update = {this, &Sheep_Scissors::OnScissorsAnim_Update};
    _anim->Init();
}

void Sheep_Scissors::onTouch_Down(const Touches&) {
    _anim->OnTouch_Down();
}

void Sheep_Scissors::OnTouch_DownMove_Update(TouchObject*, const Touches&) {
    const Vec3 tip = _scissorsPoint->Position();
    const Markers markers = RaycastColliders(tip, _objectsTag, 1);
    // Leaves the former target in place, so a snip already under way still reaches it.
    if (markers.empty()) return;
    _scissorsObject = markers.front()->ParentScript<ISheep_Scissors>();
    if (!_scissorsObject || !_scissorsObject->OnScissors_Check(tip)) return;
    AudioController::Instance().PlaySoundOnce(SOUND_TYPE::Common_scissors);
    // This is reached again on each update over a willing target. Play ignores the call while the
    // blades move, which sets the pace of the snips.
    _anim->Play();
}

void Sheep_Scissors::onTouch_UpUniversal(const Touches&) {
    AudioController::Instance().PlaySound(SOUND_TYPE::Common_place);
    // Stops the blades, so letting go before they close gives no snip.
    _anim->OnTouch_Up();
    _jelly->Play();
    SnapBack(*this);
}

void Sheep_Scissors::OnScissorsAnim_Update() {
    if (_scissorsObject) _scissorsObject->OnScissors_Update(_scissorsPoint->Position());
}

}  // namespace hayloft
