/*
 * Plays the horse scene: a row of flowers that are picked, given to the girl, fed to the animals
 * or dropped, and that grow again. Standing and Bouquet split the flowers between the row and the
 * girl's hand, and most checks compare their counts with the number of places in the row. Pick and
 * GiveToGirl do the handling and let game time pass, so both lists have to be asked for again
 * after them. The bee, the worm, the tree and the rabbit have tests of their own.
 */
#include <set>

#include "platform/render/SpriteRenderer.h"
#include "platform/system/Screen.h"
#include "scenes/horse/Horse_FlowerBee.h"
#include "scenes/horse/Horse_FlowersController.h"
#include "support/PuzzleSceneTest.h"

namespace hayloft {
namespace {

using enum SOUND_TYPE;
using testing::IsEmpty;
using testing::SizeIs;

class HorseTest : public PuzzleSceneTest {
protected:
    // Matches the tablet entry in the table of the row test below.
    static constexpr int kPlacesOnATablet = 5;
    // Seconds to let pass before the row is counted again.
    static constexpr float kRegrowTime = 4;

    static std::vector<Horse_Flower*> Bouquet() { return All<Horse_Flower>("Bouquet"); }
    static std::vector<Horse_Flower*> Standing() {
        std::vector<Horse_Flower*> flowers = All<Horse_Flower>();
        // A flower counts as standing while its bee point is active, which leaves out those in the
        // bouquet.
        std::erase_if(flowers, [](const Horse_Flower* flower) { return !flower->BeePoint().IsActive(); });
        // Ordered by place, which runs from left to right: the row test finds front() at the left
        // end and back() at the right.
        std::ranges::sort(flowers, {}, &Horse_Flower::PosId);
        return flowers;
    }

    // Waits for the bee and the worm to be out of the way.
    void Pick(const Horse_Flower& flower) {
        // Worked out anew at each call, so the clear check and the grab both use where the flower
        // is at that moment. The press goes 0.1 above the middle of its bounds.
        const auto head = [&] { return flower.GetTouchObject().HitBounds()->Center() + Vec2(0, 0.1f); };
        const auto isClear = [&] {
            return !Find<TouchObject>("Bee").HitBounds()->Contains(head()) &&
                   !Find<TouchObject>("Worm").HitBounds()->Contains(head());
        };
        Game().WaitUntil(isClear, "a clear press");
        GrabAt(head());
    }

    void GiveToGirl(const Horse_Flower& flower) {
        // The flower may come from a temporary list, as in GiveToGirl(*Standing().front()), since
        // the list holds pointers and the flower itself belongs to the scene. Nothing here checks
        // that the girl accepted it.
        Pick(flower);
        CarryTo(PositionOf("Girl/Zone"));
        Release();
        Wait(2);
    }
};

// The row grows with the view up to a 21:9 monitor. A wider window shows the same picture between borders, so the row
// stays as long as there.
TEST_F(HorseTest, TheRowIsAsLongAsTheViewAndItsPiecesAreAllOfDifferentKinds) {
    // Each entry holds the view, the number of different puzzle pieces and the number of places
    // once solved. There are more places than pieces: a tablet has four pieces and five places.
    for (const auto& [size, pieces, places] : {std::tuple{kTablet, 4u, 5u},
                                               {kWide, 5u, 7u},
                                               {kWidest, 8u, 9u},
                                               {IntVec2(2560, 1080), 8u, 10u},
                                               {kDoubleWide, 8u, 10u},
                                               {kStrip, 8u, 10u}}) {
        SCOPED_TRACE(testing::PrintToString(size));
        Open(LEVEL_TYPE::Horse, size);
        // Sprites are compared by address and a set drops duplicates, so two pieces with the same
        // picture would leave it too small. This is read before the solve, while the flowers are
        // still puzzle pieces.
        std::set<const Sprite*> kinds;
        for (const Horse_Flower* flower : First<Horse_FlowersController>().Flowers()) {
            kinds.insert(ResolvePath(flower->Object(), "./Body/Art").GetComponent<SpriteRenderer>()->GetSprite().get());
        }
        EXPECT_THAT(kinds, SizeIs(pieces));
        Do("solve wait:2");
        ASSERT_THAT(Standing(), SizeIs(places));
        // The end flowers stand 0.3 inside the edges of the view. At 2560 by 1080 the aspect is
        // about 2.37, so the row runs from -2.07 to 2.07.
        const float outermost = Screen::Aspect() - 0.3f;
        EXPECT_NEAR(Standing().front()->GetTransform().Position().x, -outermost, 1e-3);
        EXPECT_NEAR(Standing().back()->GetTransform().Position().x, outermost, 1e-3);
    }
}

TEST_F(HorseTest, AFlowerInTheBouquetLeavesItsPlaceEmptyUntilItIsTakenOutAndDropped) {
    OpenSolved(LEVEL_TYPE::Horse);
    GiveToGirl(*Standing().at(1));
    // Long enough for a flower to grow back, so the gap seen below is one that is being kept and
    // not one still waiting.
    Wait(kRegrowTime);
    ASSERT_THAT(Bouquet(), SizeIs(1));
    EXPECT_THAT(Standing(), SizeIs(kPlacesOnATablet - 1));
    EXPECT_TRUE(Heard(Animals_girl_happy));

    const Horse_Flower& flower = *Bouquet().front();
    Pick(flower);
    EXPECT_THAT(Bouquet(), IsEmpty());
    // Whatever size it had in the bouquet, it is at full size again as soon as it is in the hand.
    EXPECT_THAT(flower.GetTransform().Scale(), IsNear(Vec3(1)));
    CarryTo({-0.3f, 0.7f});
    Release();
    Wait(kRegrowTime + 1);
    EXPECT_THAT(Standing(), SizeIs(kPlacesOnATablet));
}

TEST_F(HorseTest, AFullBouquetRefusesTheNextFlower) {
    OpenSolved(LEVEL_TYPE::Horse, kWide);
    // The leftmost flower still standing is looked up for each gift. A wide view has seven places,
    // so there are enough for five gifts though the given ones don't grow back.
    for (int flower = 0; flower < 5; ++flower) GiveToGirl(*Standing().front());
    EXPECT_THAT(Bouquet(), SizeIs(4));
    // The bouquet holds four, and the fifth flower is the one that falls.
    EXPECT_EQ(TimesHeard(Common_fall), 1);
}

TEST_F(HorseTest, EatenFlowersComeBackFromThePoolAtRest) {
    OpenSolved(LEVEL_TYPE::Horse);
    const Vec2 place = Standing().front()->GetTransform().Position();
    // Enough meals for an eaten flower to be taken from the pool again.
    for (int meal = 0; meal < 12; ++meal) {
        Pick(*Standing().front());
        CarryTo(PositionOf(meal % 2 == 0 ? "Horse/Mouth" : "Foal/Mouth"));
        Game().WaitUntil([] { return !Held(); }, "the last bite");
        Release();
        Wait(kRegrowTime);
        ASSERT_THAT(Standing(), SizeIs(kPlacesOnATablet));
        // A flower reused with an offset left over from its last meal would stand away from the
        // place recorded at the start.
        EXPECT_THAT(Standing().front()->GetTransform().Position(), IsNear(place, 0.05f));
    }
    EXPECT_TRUE(Heard(Animals_horse_donkey_eat) && Heard(Animals_foal_eat));
}

TEST_F(HorseTest, TheBeeVisitsAFlowerAndFleesFromATap) {
    OpenSolved(LEVEL_TYPE::Horse);
    const auto hasLanded = [] {
        return std::ranges::any_of(Standing(), [](const Horse_Flower* flower) {
            // Landed means within 0.04 of the bee point of some standing flower, whichever the bee
            // chose.
            return glm::distance(Vec2(flower->BeePoint().Position()), PositionOf("Bee")) < 0.04f;
        });
    };
    Game().WaitUntil(hasLanded, "the bee to land", 60);
    Tap("Bee");
    Game().WaitUntil([] { return std::abs(PositionOf("Bee").x) > 1.5f; }, "the bee to leave", 5);
}

TEST_F(HorseTest, AThrownWormCrossesAgainAndTheTreeFeedsTheHorse) {
    OpenSolved(LEVEL_TYPE::Horse);
    const auto isInView = [] { return std::abs(PositionOf("Worm").x) < 1; };
    Game().WaitUntil(isInView, "the worm", 60);
    // Its height while crossing, to be met exactly on its return although it was dropped from
    // higher up in between.
    const float ground = PositionOf("Worm").y;
    Grab("Worm");
    CarryTo({0, 0.5f});
    Release();
    Wait(3);
    EXPECT_FALSE(isInView());
    Game().WaitUntil(isInView, "the worm's return");
    EXPECT_FLOAT_EQ(PositionOf("Worm").y, ground);

    Carry("Tree", "Horse/Mouth");
    Wait(2);
    EXPECT_TRUE(Heard(Animals_horse_donkey_eat));
}

TEST_F(HorseTest, TheRabbitsShadowStaysOnTheGroundAndShrinksWhileItHops) {
    OpenSolved(LEVEL_TYPE::Horse);
    const Vec2 ground = PositionOf("Rabbit/Shadow");
    const float restWidth = Find<SpriteRenderer>("Rabbit/Shadow").Bounds().Size().x;
    Tap("Rabbit");
    float highest = 0;
    float narrowest = restWidth;
    for (int frame = 0; frame < 60; ++frame) {
        // Sampled frame by frame for one second, so that the top of the hop isn't missed. The hop
        // has to end within that second, because the shadow must then be back at its full width.
        Wait(1.0f / 60);
        highest = std::max(highest, PositionOf("Rabbit/Art").y - ground.y);
        narrowest = std::min(narrowest, Find<SpriteRenderer>("Rabbit/Shadow").Bounds().Size().x);
        EXPECT_THAT(PositionOf("Rabbit/Shadow"), IsNear(ground));
    }
    EXPECT_GT(highest, 0.08f);
    EXPECT_LT(narrowest, 0.9f * restWidth);
    EXPECT_FLOAT_EQ(Find<SpriteRenderer>("Rabbit/Shadow").Bounds().Size().x, restWidth);
}

TEST_F(HorseTest, EveryPlaceStillHasItsFlowerAfterTheMonkey) {
    for (std::uint32_t seed = 1; seed <= 4; ++seed) {
        OpenSolved(LEVEL_TYPE::Horse, kWide, seed);
        Do("monkey:120 wait:8");
        // On a wide view each of the seven places has its flower either in the row or in the
        // bouquet, so the two counts add up to seven whatever the monkey did.
        ASSERT_EQ(Standing().size() + Bouquet().size(), 7u);
        const std::size_t before = Bouquet().size();
        GiveToGirl(*Standing().front());
        // Three in the bouquet become four, and four stay four because a full bouquet refuses the
        // gift.
        EXPECT_EQ(Bouquet().size(), std::min<std::size_t>(before + 1, 4));
    }
}

}  // namespace
}  // namespace hayloft
