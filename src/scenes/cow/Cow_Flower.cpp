/*
 * The flower goes round a cycle of growing, swaying, being carried and growing again. It can be
 * eaten piece by piece in the hand, and if it is let go before that is done, it is thrown down.
 * Either end leads to Grow with a random delay, and _isEatComplete tells the release which of the
 * two it was.
 */
#include "scenes/cow/Cow_Flower.h"

#include "motion/Object_Falling.h"
#include "motion/Shakes.h"
#include "platform/reflect/Type.h"
#include "platform/scene/Random.h"
#include "puzzle/eating/Puzzle_EatingPiece.h"
#include "scenes/shared/Idioms.h"
#include "touch/TouchController.h"

namespace hayloft {
namespace {

constexpr Vec2 kRegrowDelay{1, 3};
constexpr Vec2 kSwayTime{2, 5};
constexpr Vec2 kSwayAngle{2, 4};

}  // namespace

void Cow_Flower::Describe(Type<Cow_Flower>& type) {
    type.Base<Puzzle_Object>();
    type.Field("_grow", &Cow_Flower::_grow).Required();
    type.Field("_shakeRotation", &Cow_Flower::_shakeRotation).Required();
    type.Field("_falling", &Cow_Flower::_falling).OrOwn().Required();
    type.Field("_eatingPieces", &Cow_Flower::_eatingPieces).Required();
}

void Cow_Flower::init() {
    for (Puzzle_EatingPiece* piece : _eatingPieces) {
        piece->OnEatingPiece_EatComplete = {this, &Cow_Flower::OnEatingPiece_EatComplete};
        piece->Init(false);
    }
    _falling->Init(_objectSize);
}

void Cow_Flower::Grow(float delay) {
    _isEatComplete = false;
    for (Puzzle_EatingPiece* piece : _eatingPieces) piece->ReInit(true);
    // It may have been carried off or have fallen, so it goes back to its place before it grows.
    SnapBack(*this);
    _grow->Grow(delay, {this, &Cow_Flower::OnGrow_Complete});
}

void Cow_Flower::Play() {
    SetTouchable(true);
    Sway(*_shakeRotation, kSwayTime, kSwayAngle);
}

void Cow_Flower::onTouch_Down(const Touches&) {
    for (Puzzle_EatingPiece* piece : _eatingPieces) piece->OnTouch_Down();
    _shakeRotation->Stop();
}

void Cow_Flower::onTouch_UpUniversal(const Touches&) {
    for (Puzzle_EatingPiece* piece : _eatingPieces) piece->OnTouch_UpUniversal();
    SetTouchable(false);
    // When it has been eaten, OnEatingPiece_EatComplete starts the regrowth itself. A fall as well
    // would start a second one.
    if (!_isEatComplete) Throw(*this, *_falling, {this, &Cow_Flower::OnFall_Complete});
}

void Cow_Flower::OnEatingPiece_EatComplete() {
    // Each piece reports for itself. With three pieces, the first two reports stop here and the
    // third goes on.
    if (!std::ranges::all_of(_eatingPieces, &Puzzle_EatingPiece::IsComplete)) return;
    // Set before the manual release, because the release handler reads it to decide whether the
    // flower falls.
    _isEatComplete = true;
    TouchController::instance->TouchObjectUp_Manual(_touchObject);
    OnEat_Complete();
}

void Cow_Flower::OnEat_Complete() {
    Grow(Random::Range(kRegrowDelay));
}

void Cow_Flower::OnFall_Complete() {
    Grow(Random::Range(kRegrowDelay));
}

}  // namespace hayloft
