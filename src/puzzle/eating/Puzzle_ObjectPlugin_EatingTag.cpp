/*
 * Draws animation keys at random for a bite and for the end of a meal. The drawn index is kept, so
 * AnimEatKey and AnimCompleteKey can give the same key again without a new draw.
 */
#include "puzzle/eating/Puzzle_ObjectPlugin_EatingTag.h"

#include "platform/reflect/Type.h"
#include "platform/scene/Random.h"

namespace hayloft {

void Puzzle_ObjectPlugin_EatingTag::Describe(Type<Puzzle_ObjectPlugin_EatingTag>& type) {
    type.Field("_name", &Puzzle_ObjectPlugin_EatingTag::_name);
    type.Field("_tags", &Puzzle_ObjectPlugin_EatingTag::_tags).Required();
    type.Field("_animsEatKey", &Puzzle_ObjectPlugin_EatingTag::_animsEatKey).Required();
    type.Field("_animsCompleteKey", &Puzzle_ObjectPlugin_EatingTag::_animsCompleteKey);
    type.Field("_isTouchableLock", &Puzzle_ObjectPlugin_EatingTag::_isTouchableLock);
}

std::string Puzzle_ObjectPlugin_EatingTag::GetAnimEatKey() {
    // The previous index plays no part in the draw. With an empty list it is left as it was.
    if (!_animsEatKey.empty()) _animEatKeyId = Random::Index(_animsEatKey.size());
    return AnimEatKey();
}

std::string Puzzle_ObjectPlugin_EatingTag::GetAnimCompleteKey() {
    // This index is separate from that of the eat keys, so AnimEatKey still gives the last bite's
    // key.
    if (!_animsCompleteKey.empty()) _animCompleteKeyId = Random::Index(_animsCompleteKey.size());
    return AnimCompleteKey();
}

}  // namespace hayloft
