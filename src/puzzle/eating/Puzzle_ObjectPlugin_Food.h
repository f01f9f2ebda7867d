#pragma once

#include "puzzle/Puzzle_ObjectPlugin.h"
#include "puzzle/eating/Puzzle_EatingPiece.h"

namespace hayloft {

class Object_Falling;
class Puzzle_ObjectPlugin_Grow;

// Makes a placed object food: it can be eaten while the child drags it, and is thrown when let go.
class Puzzle_ObjectPlugin_Food : public Puzzle_ObjectPlugin {
public:
    NAMED_MEMBER_ENUM(ACTION, none, touchup);

    static void Describe(Type<Puzzle_ObjectPlugin_Food>& type);

    // Every piece is used up.
    actionObjectPlugin OnObjectPlugin_EatingComplete;
    actionObjectPlugin OnObjectPlugin_FallComplete;

    // Makes it whole again.
    void ReInit();
    // Ends the drag: it falls, unless it has been eaten up.
    void SetTouchUp();
    // It becomes untouchable, and no eater senses it any more.
    void LeaveTheHand();
    // With `none`, its owner decides what a release does.
    void SetActionTouchUp(ACTION action) { _actionTouchUp = action; }
    // Active food is touchable and not eaten up.
    void SetActive(bool flag) override;

    void OnTouch_Down(const Touches&) override;
    void OnTouch_UpUniversal(const Touches&) override;

private:
    void init() override;
    std::vector<Puzzle_EatingPiece*> PresentPieces() const;
    void OnEatingPiece_EatComplete();
    void OnFall_Complete();

    Ref<Object_Falling> _falling;
    // Whether being eaten up, and being released, end the drag.
    ACTION _actionEatComplete = ACTION::touchup;
    ACTION _actionTouchUp = ACTION::touchup;
    // An empty entry counts as a piece that is never used up.
    std::vector<Ref<Puzzle_EatingPiece>> _eatingPieces;
    Ref<Puzzle_ObjectPlugin_Grow> _pluginGrow;
    bool _isEatComplete = false;
};

}  // namespace hayloft
