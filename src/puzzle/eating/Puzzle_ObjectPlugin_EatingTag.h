#pragma once

#include "puzzle/plugins/Puzzle_ObjectPlugin_SkeletonAnim.h"

namespace hayloft {

// Some kinds of food that an eater takes, and how it eats them.
struct Puzzle_ObjectPlugin_EatingTag {
    static void Describe(Type<Puzzle_ObjectPlugin_EatingTag>& type);

    // These draw a key and remember it. They give the empty text when there is none to draw.
    std::string GetAnimEatKey();
    std::string GetAnimCompleteKey();

    // What was drawn last; -1 and the empty text before that.
    int AnimEatKeyId() const { return _animEatKeyId; }
    int AnimCompleteKeyId() const { return _animCompleteKeyId; }
    std::string AnimEatKey() const { return _animEatKeyId < 0 ? "" : _animsEatKey[_animEatKeyId]; }
    std::string AnimCompleteKey() const { return _animCompleteKeyId < 0 ? "" : _animsCompleteKey[_animCompleteKeyId]; }

    std::string _name;
    std::vector<std::string> _tags;
    // For one bite, and for after the last.
    AnimKeys _animsEatKey;
    AnimKeys _animsCompleteKey;
    // The eater cannot be touched while it bites.
    bool _isTouchableLock = true;
    int _animEatKeyId = -1;
    int _animCompleteKeyId = -1;
};

}  // namespace hayloft
