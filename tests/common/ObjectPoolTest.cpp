/*
 * Takes items from a pool and hands them back, checking which template each comes from and which
 * hooks it sees. A pool parks returned items and looks among them before it makes a new one, and
 * an ObjectPool_DefGet narrows the choice of template by its rule. The tests compare addresses to
 * tell a reused item from a new one.
 */
#include "common/ObjectPool.h"

#include <set>

#include "platform/reflect/TypeRegistry.h"
#include "support/WorldTest.h"

namespace hayloft {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Writes down the hooks it receives, in order. Taking also notes whether the object was active at
// that moment, which tells a fresh item from a reused one.
class PooledEgg : public ObjectPoolItem {
public:
    std::vector<std::string> life;

private:
    void OnCreate() override { life.push_back("created"); }
    void InitPool_Virtual() override { life.push_back(Object().IsActive() ? "taken active" : "taken inactive"); }
    void SetPool_Virtual() override { life.push_back("returned"); }
};

class ObjectPoolTest : public WorldTest {
protected:
    // The rule is pasted between the braces of ObjectPool_DefGet, and an empty one leaves its
    // defaults. The doubled braces are how fmt writes single ones.
    ObjectPool& Pool(std::string_view rule = "") {
        World::Get<TypeRegistry>().Add<PooledEgg>();
        Build(fmt::format(R"({{
            "components": {{"ObjectPool": {{"_prefabs": ["A", "B", "Egg"]}}, "ObjectPool_DefGet": {{{}}}}},
            "children": {{"A": {{"active": false, "components": {{"ObjectPoolItem": {{}}}}}},
                          "B": {{"active": false, "components": {{"ObjectPoolItem": {{}}}}}},
                          "Egg": {{"active": false, "components": {{"PooledEgg": {{}}}}}}}}}})",
                          rule));
        return Find<ObjectPool>();
    }
};

TEST_F(ObjectPoolTest, ReusesAnItemOfTheWantedTemplateOnly) {
    ObjectPool& pool = Pool();
    PooledEgg* egg = pool.Get<PooledEgg>(2);
    EXPECT_EQ(egg->Object().Parent(), &pool.Object());
    // Moved away on purpose: returning has to bring the item back under the pool, wherever it was.
    egg->GetTransform().SetParent(nullptr);
    egg->SetPool();
    EXPECT_FALSE(egg->Object().IsActive());
    EXPECT_EQ(egg->Object().Parent(), &pool.Object());

    // The parked egg comes from another template and must be passed over, although it is free.
    EXPECT_NE(pool.Get(0), egg);
    EXPECT_EQ(pool.Get(TypeOf<PooledEgg>()), egg);
    EXPECT_TRUE(egg->Object().IsActive());
    // On reuse the hook runs before the object is activated, so it can reset the item while that
    // is still hidden.
    EXPECT_THAT(egg->life, ElementsAre("created", "taken active", "returned", "taken inactive"));
}

TEST_F(ObjectPoolTest, AnItemParkedTwiceIsNoticedAndHandedOutOnce) {
    ObjectPool& pool = Pool();
    PooledEgg* egg = pool.Get<PooledEgg>(2);
    egg->SetPool();
    egg->SetPool();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("twice")));
    EXPECT_EQ(std::ranges::count(egg->life, "returned"), 1);
    // If the second return had parked the egg again, both of these calls would hand out the same
    // object to two users.
    EXPECT_EQ(pool.Get(egg->Prefab()), egg);
    EXPECT_NE(pool.Get(egg->Prefab()), egg);
}

TEST_F(ObjectPoolTest, RulesChooseTheTemplate) {
    // The end of an id range is excluded, so [0, 2] means A and B. An id beyond the three
    // templates falls back to all of them, whereas an empty list of prefabs yields nothing.
    const std::pair<const char*, std::set<std::string>> cases[] = {
        {"", {"A", "B", "Egg"}},
        {R"("_defType": "id_single", "_idSingle": 1)", {"B"}},
        {R"("_defType": "id_single", "_idSingle": 5)", {"A", "B", "Egg"}},
        {R"("_defType": "id_range", "_idRarnge": [0, 2])", {"A", "B"}},
        {R"("_defType": "prefab_single", "_prefabSingle": "Egg")", {"Egg"}},
        {R"("_defType": "prefabs_list", "_prefabsList": ["A", "Egg"])", {"A", "Egg"}},
        {R"("_defType": "prefabs_list")", {"none"}},
    };
    for (const auto& [rule, expected] : cases) {
        ObjectPool& pool = Pool(rule);
        std::set<std::string> taken;
        // With an even choice among three templates, forty draws miss one of them less than once
        // in a million runs.
        for (int i = 0; i < 40; ++i) {
            const ObjectPoolItem* item = pool.Get(&Find<ObjectPool_DefGet>());
            taken.insert(item ? item->Object().Name() : "none");
        }
        EXPECT_EQ(taken, expected) << rule;
    }
}

TEST_F(ObjectPoolTest, WithoutTemplatesItHandsOutWhatIsParkedAndThenNothing) {
    Build(R"({"components": {"ObjectPool": {"_pools": ["A"]}},
              "children": {"A": {"active": false, "components": {"ObjectPoolItem": {}}}}})");
    ObjectPoolItem* item = Find<ObjectPool>().Get();
    ASSERT_EQ(item, &Find<ObjectPoolItem>("A"));
    // The item was placed in the scene and not made by a pool, so returning it neither parks nor
    // hides it, and the next request finds nothing.
    item->SetPool();
    EXPECT_TRUE(item->Object().IsActive()) << "no pool made it";
    EXPECT_EQ(Find<ObjectPool>().Get(), nullptr);
}

}  // namespace
}  // namespace hayloft
