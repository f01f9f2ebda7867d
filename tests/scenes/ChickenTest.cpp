#include <limits>

#include "motion/ObjectSize.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "puzzle/plugins/Puzzle_ObjectPlugin_SkeletonAnim.h"
#include "scenes/chicken/Chicken_ChickEgg.h"
#include "scenes/chicken/Chicken_Egg.h"
#include "support/PuzzleSceneTest.h"
#include "touch/TouchController.h"

namespace hayloft {
namespace {

using enum SOUND_TYPE;
using testing::IsEmpty;
using testing::SizeIs;

class ChickenTest : public PuzzleSceneTest {
protected:
    static Puzzle_ObjectPlugin_SkeletonAnim& Puppet(std::string_view path) {
        return Find<Puzzle_ObjectPlugin_SkeletonAnim>(path);
    }
    static bool CanBePressed(std::string_view path) {
        return TouchController::instance->CanBePressed(Find<TouchObject>(path));
    }

    void BringEggTo(std::string_view receiver) {
        Carry("Layer", std::string(receiver) + "/Zone");
        Release();
        Wait(2);
    }

    // The walkers cross each other's way, and pass in front of the props, so this waits until nothing in front of it
    // covers its middle.
    void TapWhenClear(const std::string& path) {
        const auto isClear = [&] {
            const TouchObject& mine = Find<TouchObject>(path);
            return std::ranges::none_of(All<TouchObject>(), [&](const TouchObject* other) {
                return other != &mine && other->GetZOrder() <= mine.GetZOrder() && other->HitBounds() &&
                       other->HitBounds()->Contains(CenterOf(path));
            });
        };
        Game().WaitUntil(isClear, "a clear tap", 120);
        Tap(path);
    }

    int ShellPieces() {
        int pieces = 0;
        for (const char* piece : {"Cap", "FrontShell", "BackShell", "Cup"}) {
            pieces += Find<SpriteRenderer>(std::string("Hay/") + piece).IsEnabled();
        }
        return pieces;
    }
};

TEST_F(ChickenTest, EachThrowOfGrainIsThreePecksAtTheFeedingPlaceButNotForTheRooster) {
    OpenSolved(LEVEL_TYPE::Chicken);
    Tracked listener;
    int pecks = 0;
    Puppet("WhiteHen").OnSkeletonAnim_AnimationStart.Add(&listener, [&] {
        const std::string key = Puppet("WhiteHen").GetPlayKey();
        // She hurries to the grain in her ordinary walk.
        EXPECT_THAT(key, testing::AnyOf("walk", "eat", "idle"));
        if (key != "eat") return;
        ++pecks;
        EXPECT_LE(std::abs(PositionOf("WhiteHen").x), 0.4f);
    });

    Tap("Girl");
    Wait(0.7f);
    EXPECT_TRUE(Find<ParticleSystem>("Girl").IsEmissionEnabled());
    EXPECT_FALSE(CanBePressed("WhiteHen"));
    EXPECT_TRUE(CanBePressed("Rooster"));
    Tap("Girl");  // She is busy, so this feeds nobody.
    Wait(2);
    EXPECT_FALSE(Find<ParticleSystem>("Girl").IsEmissionEnabled());
    Tap("Girl");
    Wait(30);
    EXPECT_EQ(pecks, 6);
    EXPECT_TRUE(CanBePressed("WhiteHen"));
}

// Her stride keeps to the ground as she strolls, and quickens only to a brisk step when she hurries to the grain.
TEST_F(ChickenTest, AHenStepsInProportionToHerSpeedUpToABriskStepAndPecksAtHerOwnPace) {
    OpenSolved(LEVEL_TYPE::Chicken);
    bool pecked = false;
    const auto walked = WatchWalk("WhiteHen", 400, [&](int step) {
        if (step == 150) Tap("Girl");
        if (Puppet("WhiteHen").GetPlayKey() != "eat") return;
        pecked = true;
        EXPECT_EQ(Puppet("WhiteHen").Skeleton().TimeScale(), 1);
    });
    EXPECT_TRUE(pecked);
    ExpectStridesKeepToTheGround(walked, 0.3f);
}

TEST_F(ChickenTest, AnEggHatchesInTheHayAndTheChickRunsOffAfterATapForEachPieceOfShell) {
    OpenSolved(LEVEL_TYPE::Chicken);
    for (int round = 0; round < 2; ++round) {
        BringEggTo("Hay");
        BringEggTo("Hay");  // There is room for one.
        ASSERT_THAT(All<Chicken_Egg>(), SizeIs(1));
        Tap("Hay/Egg");
        EXPECT_THAT(All<Chicken_Egg>(), IsEmpty());
        for (int pieces = 4; pieces > 0; --pieces) {
            Wait(1.5f);
            EXPECT_EQ(ShellPieces(), pieces);
            Tap("Hay/Hatchling");
        }
        EXPECT_EQ(ShellPieces(), 0);
        Game().WaitUntil([] { return All<Chicken_ChickEgg>().empty(); }, "the chick to leave");
        EXPECT_EQ(TimesHeard(Animals_chik_run), round + 1);
    }
    Do("settle");
}

TEST_F(ChickenTest, AnEggTappedInTheHayWithNoChickToHatchLeavesTheHayFreeForTheNext) {
    OpenSolved(LEVEL_TYPE::Chicken);
    Find("Hatchery/Hatchling").Destroy();
    BringEggTo("Hay");
    Tap("Hay/Egg");
    EXPECT_THAT(All<Chicken_Egg>(), IsEmpty());
    EXPECT_THAT(All<Chicken_ChickEgg>(), IsEmpty());
    BringEggTo("Hay");
    EXPECT_THAT(All<Chicken_Egg>("Hay"), SizeIs(1));
}

TEST_F(ChickenTest, TheBucketKeepsSixEggs) {
    OpenSolved(LEVEL_TYPE::Chicken);
    for (int egg = 0; egg < 7; ++egg) BringEggTo("Bucket");
    EXPECT_THAT(All<Chicken_Egg>(), SizeIs(6));
    EXPECT_THAT(All<Chicken_Egg>("Bucket"), SizeIs(6));
}

TEST_F(ChickenTest, TappedWalkersAnswerOnceAndWalkOn) {
    OpenSolved(LEVEL_TYPE::Chicken);
    for (const auto& [walker, voice] :
         {std::pair{"Rooster", Animals_cock_crowing}, {"GingerHen", Animals_chiken_tap}}) {
        ForgetSounds();
        TapWhenClear(walker);
        const Vec2 stopped = PositionOf(walker);
        Wait(0.4f);
        EXPECT_EQ(PositionOf(walker), stopped);
        EXPECT_EQ(TimesHeard(voice), 1);
        Game().WaitUntil([&, path = walker] { return PositionOf(path) != stopped && CanBePressed(path); }, walker, 10);
    }
}

// Their shadows are drawn smaller than the sprite, and keep that size on the ground, shrinking from it in the air.
TEST_F(ChickenTest, AHoppingBirdsShadowShrinksAndComesBackToItsOwnSize) {
    OpenSolved(LEVEL_TYPE::Chicken);
    for (const auto& [bird, size] : {std::pair{"Pullet", 0.45f}, {"WhiteHen", 0.8f}}) {
        const Transform& shadow = Find<SpriteRenderer>(std::string(bird) + "/Shadow").GetTransform();
        EXPECT_FLOAT_EQ(shadow.LocalScale().x, size) << bird;
        TapWhenClear(bird);
        float smallest = size;
        for (int frame = 0; frame < 90; ++frame) {
            Wait(1.0f / 60);
            smallest = std::min(smallest, shadow.LocalScale().x);
        }
        EXPECT_LT(smallest, 0.9f * size) << bird;
        EXPECT_FLOAT_EQ(shadow.LocalScale().x, size) << bird;
    }
}

// How far apart two birds stand, as a share of what keeps one from standing in the other: 1 or more is apart. Level in
// x, two stand one behind the other only when their rows are about as far apart as the one in front is tall (a comb or
// a tail may reach into the other's row); otherwise their middles keep some way apart in x, as hens in a yard do.
float Apartness(const Rect& one, const Rect& two) {
    const float frontHeight = one.Min().y < two.Min().y ? one.height : two.height;
    const float shared = std::min(one.Max().y, two.Max().y) - std::max(one.Min().y, two.Min().y);
    if (shared <= 0.3f * frontHeight) return std::numeric_limits<float>::infinity();
    return std::abs(one.Center().x - two.Center().x) / (0.6f * std::min(one.width, two.width));
}

TEST_F(ChickenTest, TheWalkersStandApartAtTheSolveAndAfterOnEveryShapeAndSeed) {
    constexpr std::string_view kWalkers[] = {"Rooster", "WhiteHen", "GingerHen", "Pullet"};
    for (const IntVec2 size : {kTablet, kWide, kDoubleWide, kUpright}) {
        for (const std::uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
            SCOPED_TRACE(testing::PrintToString(size) + " seed " + std::to_string(seed));
            Open(LEVEL_TYPE::Chicken, size, seed);
            Do("solve");
            float worst = std::numeric_limits<float>::infinity();
            std::string when;
            for (int step = 0; step <= 100; ++step) {
                for (std::size_t a = 0; a < std::size(kWalkers); ++a) {
                    for (std::size_t b = a + 1; b < std::size(kWalkers); ++b) {
                        const Rect one = Find<ObjectSize>(kWalkers[a]).GetObjectRect();
                        const Rect two = Find<ObjectSize>(kWalkers[b]).GetObjectRect();
                        if (Apartness(one, two) >= worst) continue;
                        worst = Apartness(one, two);
                        when = fmt::format("{} at ({:.2f}, {:.2f}) and {} at ({:.2f}, {:.2f}), {:.1f} s on",
                                           kWalkers[a], one.Center().x, one.Min().y, kWalkers[b], two.Center().x,
                                           two.Min().y, step * 0.1f);
                    }
                }
                Wait(0.1f);
            }
            EXPECT_GE(worst, 1) << when;
        }
    }
}

TEST_F(ChickenTest, TheBirdFliesOutOfSightAndBackToItsPost) {
    OpenSolved(LEVEL_TYPE::Chicken);
    const Vec2 post = PositionOf("Bird");
    Tap("Bird");
    Wait(3.5f);
    EXPECT_GT(std::abs(PositionOf("Bird").x), 2);
    Game().WaitUntil([] { return CanBePressed("Bird"); }, "the bird");
    EXPECT_THAT(PositionOf("Bird"), IsNear(post));
}

TEST_F(ChickenTest, HensAreStillFedAndEggsStillHatchAfterTheMonkey) {
    for (std::uint32_t seed = 1; seed <= 3; ++seed) {
        OpenSolved(LEVEL_TYPE::Chicken, kTablet, seed);
        Do("monkey:120 wait:40");
        // Whatever the monkey left in the hay hatches and leaves.
        for (int tap = 0; tap < 6; ++tap) Do("tap:-1.02,0.08 wait:1.5");
        Do("wait:6");
        ForgetSounds();
        Tap("Girl");
        BringEggTo("Hay");
        Tap("Hay/Egg");
        Wait(5);
        EXPECT_THAT(All<Chicken_ChickEgg>(), SizeIs(1));
        EXPECT_TRUE(Heard(Animals_chiken_eat));
    }
}

}  // namespace
}  // namespace hayloft
