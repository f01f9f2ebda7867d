/*
 * Ties a plugin to its puzzle object, which is stored before init() so that the hook can use it.
 */
#include "puzzle/Puzzle_ObjectPlugin.h"

#include "puzzle/Puzzle_Object.h"

namespace hayloft {

void Puzzle_ObjectPlugin::Init(Puzzle_Object* puzzleObject) {
    _puzzleObject = puzzleObject;
    init();
}

Puzzle_Object* Puzzle_ObjectPlugin::PuzzleObject() const {
    return _puzzleObject;
}

}  // namespace hayloft
