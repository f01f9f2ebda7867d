#pragma once

#include "game/GamePuzzleClass.h"

namespace hayloft {

// The field at harvest: gather seeds for the bucket, and shoo the birds away.
class Scarecrow_General : public GamePuzzleClass {};

}  // namespace hayloft
