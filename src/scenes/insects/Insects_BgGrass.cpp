/*
 * Brings a background plant to life from whichever parts it has, testing each reference before
 * use. Init readies the touch object and starts the sway, and a press then sets off the sound, the
 * jelly and the particles.
 */
#include "scenes/insects/Insects_BgGrass.h"

#include "audio/AudioController.h"
#include "motion/Object_Jelly.h"
#include "motion/Shakes.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/reflect/Type.h"
#include "scenes/shared/Idioms.h"

namespace hayloft {
namespace {

constexpr Vec2 kSwayTimes{2, 5};
constexpr Vec2 kSwayAngles{3, 6};

}  // namespace

void Insects_BgGrass::Describe(Type<Insects_BgGrass>& type) {
    type.Field("_touchObject", &Insects_BgGrass::_touchObject).OrOwn();
    type.Field("_jelly", &Insects_BgGrass::_jelly);
    type.Field("_particleSystem", &Insects_BgGrass::_particleSystem);
    type.Field("_shakeRotation", &Insects_BgGrass::_shakeRotation);
}

void Insects_BgGrass::Init() {
    if (_touchObject) {
        _touchObject->Init();
        _touchObject->SetTouchable(true);
    }
    if (_shakeRotation) Sway(*_shakeRotation, kSwayTimes, kSwayAngles);
}

void Insects_BgGrass::OnTouch_Down(TouchObject*, const Touches&) {
    // Depends on no part, so a plant with neither jelly nor particles still answers a press.
    AudioController::Instance().PlaySound(SOUND_TYPE::Common_grass);
    if (_jelly) _jelly->Play();
    if (_particleSystem) _particleSystem->Play();
}

}  // namespace hayloft
