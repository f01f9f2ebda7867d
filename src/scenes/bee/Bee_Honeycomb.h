#pragma once

#include "scenes/shared/PooledObject.h"

namespace hayloft {

class Bee_Honeycomb_Cell;
class Bee_House;
class Object_Falling;

// A comb for the boy to squeeze. His first is a piece, and the child brings him the others from the bee house.
class Bee_Honeycomb : public PooledObject {
public:
    static void Describe(Type<Bee_Honeycomb>& type);

    void InitPool(Puzzle_ObjectPool* objectPool) override;
    // Drains one of the full cells. False when none is left.
    bool SetCellHide(float time);
    // It is used up, and the house shows the next.
    void SetPool();

protected:
    void init() override;
    void setCollect_Complete() override { SetTouchable(false); }
    void onTouch_UpUniversal(const Touches& touches) override;

private:
    void OnFall_Complete();

    Ref<Bee_House> _house;
    Ref<Object_Falling> _falling;
    std::vector<Ref<Bee_Honeycomb_Cell>> _cells;
};

}  // namespace hayloft
