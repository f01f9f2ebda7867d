/*
 * Runs two endless generators, one for friends and one for pests. Init starts the first and Play
 * the second. After each random pause, Generation looks for an empty way, the row that holds it
 * and a prefab which that row offers, then takes the matching critter from the pool and starts it.
 * A round that lacks one of these sends nothing, and the generator tries again after the next
 * pause.
 */
#include "scenes/insects/Insects_InsectsController.h"

#include "common/Helper.h"
#include "common/ObjectPool.h"
#include "platform/content/ContentCheck.h"
#include "platform/reflect/Type.h"
#include "platform/scene/Random.h"
#include "scenes/insects/Insects_General.h"
#include "scenes/insects/Insects_InsectPool.h"
#include "scenes/insects/Insects_VeggiesController.h"

namespace hayloft {
namespace {

// Seconds from one critter to the next.
constexpr Vec2 kFriendPauses{0.75f, 1.5f};
constexpr Vec2 kPestPauses{2, 5};

bool HoldsAll(const ObjectPool& pool, const InsectList* prefabs) {
    // A null list passes, as the way then takes no critters of this kind. A null entry in a list
    // fails, and so does a prefab that the pool does not know.
    return !prefabs || std::ranges::all_of(*prefabs, [&](const Insects_Insect* prefab) {
        return prefab && pool.IndexOf(prefab->PoolItem()) >= 0;
    });
}

}  // namespace

void Insects_InsectsController::Describe(Type<Insects_InsectsController>& type) {
    type.Field("_transform", &Insects_InsectsController::_transform).OrOwn();
    type.Field("_poolInsectsBad", &Insects_InsectsController::_poolInsectsBad).Required();
    type.Field("_poolInsectsGood", &Insects_InsectsController::_poolInsectsGood).Required();
    type.Field("_ways", &Insects_InsectsController::_ways);
    type.Field("_rows", &Insects_InsectsController::_rows);
    type.Field("_maxCountGood", &Insects_InsectsController::_maxCountGood);
    type.Field("_maxCountBad", &Insects_InsectsController::_maxCountBad);
}

void Insects_InsectsController::Check(ContentCheck& check) const {
    for (const Insects_InsectWay* way : _ways) {
        check.Require(HoldsAll(*_poolInsectsGood, way->GetInsectPrefabs(true)), "_poolInsectsGood",
                      "lacks a way's friend");
        check.Require(HoldsAll(*_poolInsectsBad, way->GetInsectPrefabs(false)), "_poolInsectsBad",
                      "lacks a way's pest");
    }
}

void Insects_InsectsController::Init(const Insects_General& general) {
    for (Insects_InsectRow* row : _rows) row->Init(general.VeggiesController().VegetablesGrid());
    StartRoutine("OnGeneration_Good", Generate(*_poolInsectsGood, true, _maxCountGood, kFriendPauses));
}

void Insects_InsectsController::Play() {
    StartRoutine("OnGeneration_Bad", Generate(*_poolInsectsBad, false, _maxCountBad, kPestPauses));
}

Routine Insects_InsectsController::Generate(ObjectPool& pool, bool isgood, int maxCount, Vec2 pauses) {
    while (true) {
        co_await Seconds(Random::Range(pauses));
        // The limit itself is excluded: with a maxCount of 20, a parked count of 19 still sends a
        // critter, while 20 skips the round.
        if (pool.ParkedCount() < maxCount) Generation(pool, isgood);
    }
}

void Insects_InsectsController::Generation(ObjectPool& pool, bool isgood) {
    Insects_InsectWay* way = GetWay(isgood);
    Insects_InsectRow* row = way ? GetRow(way) : nullptr;
    if (!row) return;
    // The list can be dereferenced without a test, because GetWay picks only from ways that have
    // one for this kind.
    const Insects_Insect* prefab = row->GetInsectPrefab(*way->GetInsectPrefabs(isgood));
    if (prefab) GetInsect(pool, *prefab)->Play(way, row);
}

Insects_InsectWay* Insects_InsectsController::GetWay(bool isgood) const {
    std::vector<Insects_InsectWay*> free;
    for (Insects_InsectWay* way : _ways) {
        // One critter on a way is enough to rule it out, whether it is a friend or a pest.
        if (way->Count() == 0 && way->GetInsectPrefabs(isgood)) free.push_back(way);
    }
    return Helper::GetListRnd(free);
}

Insects_InsectRow* Insects_InsectsController::GetRow(const Insects_InsectWay* way) const {
    const auto row = std::ranges::find_if(_rows, [way](const Insects_InsectRow* one) { return one->HasWay(way); });
    return row == _rows.end() ? nullptr : row->Get();
}

Insects_Insect* Insects_InsectsController::GetInsect(ObjectPool& pool, const Insects_Insect& prefab) {
    // The prefab's pool item selects which kind the pool hands out, and the item received leads to
    // the critter itself.
    Insects_Insect* insect = pool.Get<Insects_InsectPool>(prefab.PoolItem())->Insect();
    insect->OnInsect_Hide = {this, &Insects_InsectsController::OnInsect_Hide};
    insect->Init();
    return insect;
}

}  // namespace hayloft
