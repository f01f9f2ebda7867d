#include "puzzle/eating/Puzzle_EatingPiece_Plugin.h"

#include "puzzle/eating/Puzzle_EatingPiece.h"

namespace hayloft {

void Puzzle_EatingPiece_Plugin::Init(Puzzle_EatingPiece* piece) {
    // Stored before init() runs, so that a subclass can use its piece there.
    _piece = piece;
    init();
}

}  // namespace hayloft
