/*
 * Moves one sprite further for each bite and is complete on reaching the last, so a row of n
 * sprites takes n - 1 bites.
 */
#include "puzzle/eating/Puzzle_EatingPiece_PluginSprites.h"

#include "platform/content/ContentCheck.h"
#include "platform/reflect/Type.h"

namespace hayloft {

void Puzzle_EatingPiece_PluginSprites::Describe(Type<Puzzle_EatingPiece_PluginSprites>& type) {
    type.Field("_spriteRenderer", &Puzzle_EatingPiece_PluginSprites::_spriteRenderer).OrOwn().Required();
    type.Field("_sprites", &Puzzle_EatingPiece_PluginSprites::_sprites);
}

void Puzzle_EatingPiece_PluginSprites::Check(ContentCheck& check) const {
    // With a single sprite, the first bite would read index 1, past the end.
    check.Require(_sprites.size() >= 2, "_sprites", "needs at least the whole and the eaten-up sprite");
}

void Puzzle_EatingPiece_PluginSprites::ReInit() {
    _isComplete = false;
    _curBite = 0;
    SpriteUpdate();
}

void Puzzle_EatingPiece_PluginSprites::SetDecrease() {
    if (_isComplete) return;
    // With four sprites, the third bite brings _curBite to 3, shows the last sprite and completes.
    _isComplete = ++_curBite >= std::ssize(_sprites) - 1;
    SpriteUpdate();
}

}  // namespace hayloft
