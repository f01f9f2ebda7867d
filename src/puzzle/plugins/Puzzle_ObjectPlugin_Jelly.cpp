/*
 * Plays a wobble with a jelly that init settles once, the plugin's own before the owner's.
 */
#include "puzzle/plugins/Puzzle_ObjectPlugin_Jelly.h"

#include "motion/Object_Jelly.h"
#include "platform/content/ContentCheck.h"
#include "platform/reflect/Type.h"
#include "puzzle/Puzzle_Object.h"

namespace hayloft {

void Puzzle_ObjectPlugin_Jelly::Describe(Type<Puzzle_ObjectPlugin_Jelly>& type) {
    type.Field("_jelly", &Puzzle_ObjectPlugin_Jelly::_jelly);
}

void Puzzle_ObjectPlugin_Jelly::CheckOwner(const Puzzle_Object& owner, ContentCheck& check) const {
    // Wobble uses the jelly without a test, so an owner with neither is reported here.
    check.Require(_jelly || owner.Jelly(), "_jelly", "a wobble plugin needs one");
}

void Puzzle_ObjectPlugin_Jelly::init() {
    if (!_jelly) _jelly = _puzzleObject->Jelly();
}

void Puzzle_ObjectPlugin_Jelly::Wobble() {
    _jelly->Play();
}

}  // namespace hayloft
