/*
 * Passes a press on to the bird and to each chicken in the list. The bird may be left unset, but
 * chickens are called without a check.
 */
#include "scenes/scarecrow/Scarecrow_Scarecrow.h"

#include "platform/reflect/Type.h"
#include "scenes/scarecrow/Scarecrow_Bird.h"
#include "scenes/scarecrow/Scarecrow_Chiken.h"

namespace hayloft {

void Scarecrow_Scarecrow::Describe(Type<Scarecrow_Scarecrow>& type) {
    type.Base<Puzzle_Object>();
    type.Field("_bird", &Scarecrow_Scarecrow::_bird);
    type.Field("_chikens", &Scarecrow_Scarecrow::_chikens);
}

void Scarecrow_Scarecrow::onTouch_Down(const Touches&) {
    if (_bird) _bird->Scared();
    for (Scarecrow_Chiken* chiken : _chikens) chiken->Scared();
}

}  // namespace hayloft
