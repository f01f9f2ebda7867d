/*
 * Runs one flower's round: it grows, sways with its bee point open, is picked, and on release goes
 * to the girl or is thrown away, unless it has been eaten up. The last bite and the end of a fall
 * are told through events, by which others fetch it back and grow a new one.
 */
#include "scenes/horse/Horse_Flower.h"

#include "motion/ObjectAnimator.h"
#include "motion/Object_Falling.h"
#include "motion/Shakes.h"
#include "platform/reflect/Type.h"
#include "puzzle/eating/Puzzle_EatingPiece.h"
#include "scenes/horse/Horse_FlowerBee.h"
#include "scenes/horse/Horse_Girl.h"
#include "scenes/shared/Idioms.h"
#include "touch/TouchController.h"

namespace hayloft {
namespace {

constexpr Vec2 kSwayTime{2, 5};
constexpr Vec2 kSwayAngle{2, 4};

}  // namespace

void Horse_Flower::Describe(Type<Horse_Flower>& type) {
    type.Base<Puzzle_Object>();
    type.Field("_beePoint", &Horse_Flower::_beePoint).Required();
    type.Field("_grow", &Horse_Flower::_grow).Required();
    type.Field("_objectAnimator", &Horse_Flower::_objectAnimator);
    type.Field("_shakeRotation", &Horse_Flower::_shakeRotation).Required();
    type.Field("_falling", &Horse_Flower::_falling).OrOwn().Required();
    type.Field("_eatingPieces", &Horse_Flower::_eatingPieces).Required();
}

void Horse_Flower::init() {
    _canKeep = true;
    for (Puzzle_EatingPiece* piece : _eatingPieces) {
        piece->OnEatingPiece_EatComplete = {this, &Horse_Flower::OnEatingPiece_EatComplete};
        piece->Init(false);
    }
    _falling->Init(_objectSize);
    _beePoint->Init();
}

void Horse_Flower::Grow(float delay) {
    _canKeep = true;
    for (Puzzle_EatingPiece* piece : _eatingPieces) piece->ReInit(true);
    _grow->Grow(delay, {this, &Horse_Flower::OnGrow_Complete});
}

void Horse_Flower::OnGrow_Complete() {
    // onTouch_UpUniversal turned touch off, so a flower on a later round needs it back.
    SetTouchable(true);
    Play();
}

void Horse_Flower::Play() {
    _beePoint->SetActive(true);
    Sway(*_shakeRotation, kSwayTime, kSwayAngle);
}

void Horse_Flower::onTouch_Down(const Touches&) {
    for (Puzzle_EatingPiece* piece : _eatingPieces) piece->OnTouch_Down();
    _beePoint->SetActive(false);
    _shakeRotation->Stop();
}

void Horse_Flower::onTouch_UpUniversal(const Touches&) {
    for (Puzzle_EatingPiece* piece : _eatingPieces) piece->OnTouch_UpUniversal();
    SetTouchable(false);
    // It is about to be parked, and a throw would still be under way when it next comes out of the pool.
    if (IsEatenUp()) return;
    // A flower with a piece eaten up is not offered to the girl. A whole one is thrown too when
    // she is not under it or has no free place.
    if (!_canKeep || !GiveToGirl()) Throw(*this, *_falling, {this, &Horse_Flower::OnFall_Complete});
}

bool Horse_Flower::GiveToGirl() {
    Horse_Girl* girl = ReceiverUnder<Horse_Girl>(_transform->Position(), {"girl_flower"});
    return girl && girl->AddFlower(this);
}

bool Horse_Flower::IsEatenUp() const {
    return std::ranges::all_of(_eatingPieces, &Puzzle_EatingPiece::IsComplete);
}

void Horse_Flower::OnEatingPiece_EatComplete() {
    // One finished piece out of three spoils it for the girl, but only the third ends the touch
    // and raises the event.
    _canKeep = false;
    if (!IsEatenUp()) return;
    // The touch is ended before the event, whose listeners take the flower away.
    TouchController::instance->TouchObjectUp_Manual(_touchObject);
    OnFlower_EatingComplete(this);
}

}  // namespace hayloft
