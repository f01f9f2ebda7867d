#pragma once

#include "platform/scene/Component.h"
#include "touch/TouchObject.h"

namespace hayloft {

class Puzzle_Object;

// A behaviour that a puzzle object lists among its plugins, and tells of every touch and every step of its life.
class Puzzle_ObjectPlugin : public Component {
public:
    using actionObjectPlugin = Callback<void(Puzzle_ObjectPlugin*)>;

    // Once, from the owner's first Init.
    void Init(Puzzle_Object* puzzleObject);
    Puzzle_Object* PuzzleObject() const;

    virtual void OnTouch_Down(const Touches&) {}
    virtual void OnTouch_Up(const Touches&) {}
    virtual void OnTouch_UpOutside(const Touches&) {}
    virtual void OnTouch_UpUniversal(const Touches&) {}
    virtual void OnPuzzlePlane_HideStart() {}
    virtual void OnPuzzlePlane_HideComplete() {}
    virtual void SetCollect_InitComplete() {}
    virtual void SetCollect_Start() {}
    virtual void SetCollect_Complete() {}

    bool IsActive() const { return _isActive; }
    virtual void SetActive(bool flag) { _isActive = flag; }

    // Reports what it needs of its owner and does not find there.
    virtual void CheckOwner(const Puzzle_Object&, ContentCheck&) const {}

protected:
    virtual void init() {}

    Ref<Puzzle_Object> _puzzleObject;
    bool _isActive = true;
};

}  // namespace hayloft
