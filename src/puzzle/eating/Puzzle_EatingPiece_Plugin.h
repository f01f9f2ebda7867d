#pragma once

#include "platform/scene/Component.h"

namespace hayloft {

class Puzzle_EatingPiece;

// Holds and shows how much is left of an eating piece.
class Puzzle_EatingPiece_Plugin : public Component {
public:
    void Init(Puzzle_EatingPiece* piece);
    bool IsComplete() const { return _isComplete; }

    virtual void OnTouch_UpUniversal() {}
    virtual void OnTouch_Down() {}
    virtual void SetActive(bool /*flag*/) {}
    virtual void SetIncrease() {}
    virtual void SetDecrease() {}
    virtual void ReInit() {}

protected:
    virtual void init() {}

    Ref<Puzzle_EatingPiece> _piece;
    bool _isComplete = false;
};

}  // namespace hayloft
