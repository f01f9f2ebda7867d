/*
 * Makes the puzzle's types known to the type registry, in four groups: objects, panel and slots,
 * general plugins, and eating. A new type of this part is added to one of these lists, and its
 * header must be reachable from the includes above.
 */
#include "platform/reflect/TypeRegistry.h"
#include "puzzle/Puzzle_ObjectPool.h"
#include "puzzle/eating/Puzzle_EatingFood.h"
#include "puzzle/eating/Puzzle_EatingPiece_PluginProgress.h"
#include "puzzle/eating/Puzzle_EatingPiece_PluginSprites.h"
#include "puzzle/eating/Puzzle_ObjectPlugin_Eating.h"
#include "puzzle/eating/Puzzle_ObjectPlugin_Food.h"
#include "puzzle/eating/Puzzle_ObjectPlugin_Grow.h"
#include "puzzle/panel/PuzzlePanel.h"
#include "puzzle/panel/PuzzleTutorial.h"
#include "puzzle/plugins/Puzzle_ObjectPlugin_Audio.h"
#include "puzzle/plugins/Puzzle_ObjectPlugin_Grounded.h"
#include "puzzle/plugins/Puzzle_ObjectPlugin_Jelly.h"
#include "puzzle/plugins/Puzzle_ObjectPlugin_Jump.h"
#include "puzzle/plugins/Puzzle_ObjectPlugin_Move.h"
#include "puzzle/plugins/Puzzle_ObjectPlugin_SkeletonSkins.h"

namespace hayloft {

void RegisterPuzzleTypes(TypeRegistry& types) {
    types.Add<Puzzle_Object, Puzzle_ObjectCollider, Puzzle_ObjectPool>();
    types.Add<PuzzlePanel, PuzzleTutorial, Puzzle_Slot, Puzzle_SlotContainer, Puzzle_Point, Puzzle_PointPlugin_Alpha,
              Puzzle_PointPlugin_Size>();
    types.Add<Puzzle_ObjectPlugin_SkeletonAnim, Puzzle_ObjectPlugin_SkeletonSkins, Puzzle_ObjectPlugin_Audio,
              Puzzle_ObjectPlugin_JellyCollect, Puzzle_ObjectPlugin_JellyTap, Puzzle_ObjectPlugin_Grounded,
              Puzzle_ObjectPlugin_Move, Puzzle_ObjectPlugin_Jump>();
    // Puzzle_EatingPiece_Plugin is not in the list: it is only the base that a piece's plugin list
    // is typed by, and has no Describe. Its two subclasses are registered instead.
    // Puzzle_ObjectPlugin_Collision and Puzzle_EatingPiece come in through the header of
    // Puzzle_ObjectPlugin_Eating.
    types.Add<Puzzle_ObjectPlugin_Collision, Puzzle_ObjectPlugin_Eating, Puzzle_ObjectPlugin_Food,
              Puzzle_ObjectPlugin_Grow, Puzzle_EatingFood, Puzzle_EatingPiece, Puzzle_EatingPiece_PluginProgress,
              Puzzle_EatingPiece_PluginSprites>();
}

}  // namespace hayloft
