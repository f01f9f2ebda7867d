/*
 * Carries a puzzle object through a pool. Check demands that the wrapped object also implements
 * IPuzzle_ObjectPool, because InitPool_Virtual uses the result of that cast without a null test. A
 * kind of object without the interface would give null there.
 */
#include "puzzle/Puzzle_ObjectPool.h"

#include "platform/content/ContentCheck.h"
#include "platform/reflect/Type.h"
#include "touch/TouchController.h"

namespace hayloft {

void Puzzle_ObjectPool::Describe(Type<Puzzle_ObjectPool>& type) {
    type.Base<ObjectPoolItem>();
    type.Field("_puzzleObject", &Puzzle_ObjectPool::_puzzleObject).OrOwn().Required();
}

void Puzzle_ObjectPool::Check(ContentCheck& check) const {
    check.Require(PuzzleObject<IPuzzle_ObjectPool>() != nullptr, "_puzzleObject", "is no IPuzzle_ObjectPool");
}

void Puzzle_ObjectPool::AddObjectWithTouch(const Touches& touches) {
    TouchController::instance->AddObjectWithTouch(&_puzzleObject->GetTouchObject(), touches);
}

void Puzzle_ObjectPool::InitPool_Virtual() {
    PuzzleObject<IPuzzle_ObjectPool>()->InitPool(this);
}

}  // namespace hayloft
