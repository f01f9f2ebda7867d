#pragma once

#include "puzzle/Puzzle_Object.h"

namespace hayloft {

class Scarecrow_Bird;
class Scarecrow_Chiken;

// Frightens the crow and the chickens away when it is tapped.
class Scarecrow_Scarecrow : public Puzzle_Object {
public:
    static void Describe(Type<Scarecrow_Scarecrow>& type);

protected:
    void setCollect_Complete() override { SetTouchable(true); }
    void onTouch_Down(const Touches& touches) override;

private:
    Ref<Scarecrow_Bird> _bird;
    std::vector<Ref<Scarecrow_Chiken>> _chikens;
};

}  // namespace hayloft
