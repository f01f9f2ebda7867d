/*
 * Steps through the stages of a vegetable, one for each tap, and bursts after the last. _curPartID
 * drives it: ShowPart and IsEaten both read it, so it is changed before they are called.
 */
#include "game/celebration/LevelComplete_ItemSkin_Vegetable.h"

#include "audio/AudioController.h"
#include "common/Helper.h"
#include "motion/ExtPaticleSystem.h"
#include "motion/Object_Jelly.h"
#include "motion/Shakes.h"
#include "platform/reflect/Type.h"

namespace hayloft {

void LevelComplete_ItemSkin_Vegetable::Describe(Type<LevelComplete_ItemSkin_Vegetable>& type) {
    type.Base<LevelComplete_ItemSkin>();
    type.Field("_jelly", &LevelComplete_ItemSkin_Vegetable::_jelly);
    type.Field("_shakeRotation", &LevelComplete_ItemSkin_Vegetable::_shakeRotation).Required();
    type.Field("_extPaticleSystem", &LevelComplete_ItemSkin_Vegetable::_extPaticleSystem).Required();
    type.Field("_parts", &LevelComplete_ItemSkin_Vegetable::_parts).Required();
}

void LevelComplete_ItemSkin_Vegetable::init() {
    _sign = Helper::GetSignRnd();
    Swing(*_shakeRotation, _sign);
    _curPartID = 0;
    if (_jelly) _jelly->Stop();
    ShowPart();
}

void LevelComplete_ItemSkin_Vegetable::ShowPart() {
    // With three parts, the first two taps show parts 1 and 2. The third makes the id 3, which
    // matches none, so they are all hidden for the burst.
    for (int id = 0; id < std::ssize(_parts); ++id) _parts[id]->SetActive(id == _curPartID);
    // No wobble for the untouched vegetable or for one that is gone.
    if (_jelly && _curPartID > 0 && !IsEaten()) _jelly->Play();
}

void LevelComplete_ItemSkin_Vegetable::onTouch_Down() {
    ++_curPartID;
    ShowPart();
    AudioController::Instance().PlaySound(SOUND_TYPE::Animals_girl_boy_bug_eat);
    if (IsEaten()) {
        Burst(*_shakeRotation, *_extPaticleSystem);
        return;
    }
    // Each bite that leaves something sends the swing to the other side.
    _sign = -_sign;
    _shakeRotation->Pause();
    Swing(*_shakeRotation, _sign);
}

}  // namespace hayloft
