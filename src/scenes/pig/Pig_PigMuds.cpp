/*
 * Spreads dirt or cleaning over the spots in random order, each one passing on what it could not
 * use.
 */
#include "scenes/pig/Pig_PigMuds.h"

#include "common/Helper.h"
#include "platform/reflect/Type.h"
#include "scenes/pig/Pig_PigMud.h"

namespace hayloft {

void Pig_PigMuds::Describe(Type<Pig_PigMuds>& type) {
    type.Field("_muds", &Pig_PigMuds::_muds);
}

void Pig_PigMuds::Init() {
    for (Pig_PigMud* mud : _muds) mud->Init();
}

Pig_PigMud* Pig_PigMuds::Get(float amount) const {
    std::vector<Pig_PigMud*> candidates;
    for (Pig_PigMud* mud : _muds) {
        if ((amount > 0 && mud->NeedVal() < 1) || (amount < 0 && mud->NeedVal() > 0)) candidates.push_back(mud);
    }
    return Helper::GetListRnd(candidates);
}

bool Pig_PigMuds::Change(float amount) {
    bool isChanged = false;
    // Ends when the amount reaches zero, since neither test in Get then passes, or when no spot
    // can take more, in which case the rest is dropped.
    while (Pig_PigMud* mud = Get(amount)) {
        amount = mud->Change(amount);
        isChanged = true;
    }
    return isChanged;
}

}  // namespace hayloft
