/*
 * Switches the collider by which eaters sense the piece, and passes touches, bites and fillings on
 * to the plugins, which keep the amount. The first plugin alone decides whether the piece is used
 * up, so the list must not be empty. Init comes before all else, as it gives the plugins their
 * piece.
 */
#include "puzzle/eating/Puzzle_EatingPiece.h"

#include "platform/physics/Collider2D.h"
#include "platform/reflect/Type.h"

namespace hayloft {

void Puzzle_EatingPiece::Describe(Type<Puzzle_EatingPiece>& type) {
    type.Base<Puzzle_ObjectCollider>();
    type.Field("_plugins", &Puzzle_EatingPiece::_plugins).Required();
}

void Puzzle_EatingPiece::Init(bool isactive) {
    _collider2D->SetEnabled(isactive);
    for (Puzzle_EatingPiece_Plugin* plugin : _plugins) plugin->Init(this);
    init();
}

void Puzzle_EatingPiece::ReInit(bool isactive) {
    _collider2D->SetEnabled(isactive);
    ReInit();
}

void Puzzle_EatingPiece::ReInit() {
    for (Puzzle_EatingPiece_Plugin* plugin : _plugins) plugin->ReInit();
    reset();
}

void Puzzle_EatingPiece::SetActive(bool flag) {
    // Plugins hear of a real change only. Init and ReInit(bool) set the collider directly and do
    // not call the plugins' SetActive.
    if (flag == _collider2D->IsEnabled()) return;
    _collider2D->SetEnabled(flag);
    for (Puzzle_EatingPiece_Plugin* plugin : _plugins) plugin->SetActive(flag);
}

void Puzzle_EatingPiece::OnTouch_Down() {
    // A used-up piece stays off when pressed, so no eater starts on it.
    SetActive(!IsComplete());
    for (Puzzle_EatingPiece_Plugin* plugin : _plugins) plugin->OnTouch_Down();
}

void Puzzle_EatingPiece::OnTouch_UpUniversal() {
    SetActive(false);
    for (Puzzle_EatingPiece_Plugin* plugin : _plugins) plugin->OnTouch_UpUniversal();
}

void Puzzle_EatingPiece::SetIncrease() {
    for (Puzzle_EatingPiece_Plugin* plugin : _plugins) plugin->SetIncrease();
    setIncrease();
}

void Puzzle_EatingPiece::SetDecrease() {
    // This keeps OnEatingPiece_EatComplete from being raised again by further bites.
    if (IsComplete()) return;
    for (Puzzle_EatingPiece_Plugin* plugin : _plugins) plugin->SetDecrease();
    setDecrease();
    OnEatingPiece_Bite(this);
    if (!IsComplete()) return;
    // Switched off before the callback, as the callback may already send the food back to its
    // pool.
    SetActive(false);
    OnEatingPiece_EatComplete(this);
}

}  // namespace hayloft
