/*
 * Plays the solved pig scene through touches and checks the mud on its pigs, the brush, the foods,
 * and how other animals answer a tap. Jump muddies a pig, Scrub cleans it, and DirtOn reads the
 * result off the sprites. Scrub moves whatever is already in hand, so the brush has to be grabbed
 * or carried first. The waits let jumps, returns and runs play out before the next touch or
 * reading.
 */
#include "platform/render/SpriteRenderer.h"
#include "scenes/pig/Pig_PigMud.h"
#include "support/PuzzleSceneTest.h"

namespace hayloft {
namespace {

class PigTest : public PuzzleSceneTest {
protected:
    PigTest() { OpenSolved(LEVEL_TYPE::Pig); }

    void Jump(std::string_view pig, int times) {
        for (int jump = 0; jump < times; ++jump) {
            Tap(pig);
            Wait(2);
        }
    }

    // With the brush in hand, and for long enough to clean the muddiest pig.
    void Scrub(std::string_view place) {
        // Odd strokes aim 0.2 to the right of the place and even ones 0.2 to the left, because a
        // brush held still does not clean. The place is read again for each stroke, so a pig that
        // shifts is followed.
        for (int stroke = 0; stroke < 60; ++stroke) CarryTo(PositionOf(place) + Vec2(stroke % 2 ? 0.2f : -0.2f, 0));
        Release();
        Wait(2);
    }

    // Keeps the finger down after the last bite.
    void Feed(std::string_view food, std::string_view mouth) {
        Carry(food, mouth);
        Wait(4.2f);
    }

    // As much as shows.
    static float DirtOn(std::string_view pig) {
        float dirt = 0;
        for (auto* spot : Find(pig).GetComponentsInChildren<Pig_PigMud>()) {
            // An opaque spot adds 1 and a half-faded one 0.5, so four full spots read 4. Only the
            // first renderer under a spot counts.
            dirt += spot->Object().GetComponentsInChildren<SpriteRenderer>().at(0)->Alpha();
        }
        return dirt;
    }
};

TEST_F(PigTest, EachJumpAddsOneSpotUntilThePigIsMuddyAllOver) {
    for (int spots = 0; spots < 4; ++spots) {
        EXPECT_FLOAT_EQ(DirtOn("Piglet"), spots);
        Jump("Piglet", 1);
    }
    ForgetSounds();
    Jump("Piglet", 1);
    EXPECT_FLOAT_EQ(DirtOn("Piglet"), 4);
    EXPECT_FALSE(Heard(SOUND_TYPE::Common_pool));
    EXPECT_TRUE(Heard(SOUND_TYPE::Animals_pig_mini_tap));
}

TEST_F(PigTest, OnlyAMovingBrushCleansAndItGoesBackToItsStone) {
    Jump("Sow", 3);
    const Vec2 home = PositionOf("Brush");
    Carry("Brush", "Sow/Zone");
    Wait(2);
    // The brush may have wiped a little on its way in, so the still brush is measured against this
    // reading and not against the 3 spots.
    const float dirt = DirtOn("Sow");
    Wait(2);
    EXPECT_GT(dirt, 2);
    EXPECT_EQ(DirtOn("Sow"), dirt);

    Scrub("Sow/Zone");
    EXPECT_EQ(DirtOn("Sow"), 0);
    EXPECT_TRUE(Heard(SOUND_TYPE::Animals_pig_clean));
    EXPECT_THAT(PositionOf("Brush"), IsNear(home));
}

TEST_F(PigTest, FasterStrokesCleanFasterUpToALimit) {
    const auto cleanedAt = [this](float speed) {
        constexpr float kStrokeTime = 0.2f;
        OpenSolved(LEVEL_TYPE::Pig);
        Jump("Sow", 6);
        Carry("Brush", "Sow/Zone");
        Wait(2);
        const float dirt = DirtOn("Sow");
        const Vec2 middle = PositionOf("Sow/Zone");
        for (int stroke = 0; stroke < 15; ++stroke) {
            // At speed 1.2 the ends lie 0.12 either side of the middle, so a full stroke covers
            // 0.24 in 0.2 seconds. Fifteen strokes take 3 seconds at any speed, which leaves the
            // speed as the only difference.
            Game().Slide(0, middle + Vec2((stroke % 2 ? 0.5f : -0.5f) * speed * kStrokeTime, 0), kStrokeTime);
        }
        Release();
        Wait(2);
        return dirt - DirtOn("Sow");
    };
    const float slow = cleanedAt(0.3f);
    const float fast = cleanedAt(1.2f);
    EXPECT_GT(slow, 0);
    EXPECT_GT(fast, 1.5f * slow);
    // From 1.2 to 3 is 2.5 times the speed, yet less than 1.5 times as much dirt may go.
    EXPECT_LT(cleanedAt(3), 1.5f * fast);
}

TEST_F(PigTest, BothPigsStillGetMuddyAndCleanAfterTheMonkey) {
    Do("monkey:120 wait:9");
    for (const auto& [pig, spots] : {std::pair<std::string, int>{"Sow", 6}, {"Piglet", 4}}) {
        Jump(pig, spots);
        EXPECT_FLOAT_EQ(DirtOn(pig), spots) << pig;
        Grab("Brush");
        Scrub(pig + "/Zone");
        EXPECT_EQ(DirtOn(pig), 0) << pig;
    }
}

TEST_F(PigTest, TheOakGivesAcornsFromItsTrunkAndCrownButNotFromTheGrass) {
    const auto givesAt = [this](Vec2 offset) {
        GrabAt(PositionOf("Oak") + offset);
        const bool gives = Held() != nullptr;
        Release();
        Wait(2);
        return gives;
    };
    EXPECT_TRUE(givesAt({0, 0.2f}));
    EXPECT_TRUE(givesAt({0.8f, 0.8f}));
    // As high as the trunk probe, but 0.45 to its side.
    EXPECT_FALSE(givesAt({0.45f, 0.2f}));
}

TEST_F(PigTest, EveryFoodIsEatenTwiceOverEvenAfterTheMonkey) {
    struct Meal {
        const char* food;
        const char* mouth;
        SOUND_TYPE bite;
    };
    Do("monkey:60 wait:9");
    for (const Meal& meal : {Meal{"Oak", "Squirrel/Mouth", SOUND_TYPE::Animals_rabbit_squirell_eat},
                             Meal{"Mushrooms", "Piglet/Mouth", SOUND_TYPE::Animals_pig_mini_eat},
                             Meal{"Leaf", "Sow/Mouth", SOUND_TYPE::Common_eat},
                             Meal{"Bone", "Dog/Mouth", SOUND_TYPE::Animals_dog_1_eat}}) {
        const Vec2 home = PositionOf(meal.food);
        // The second helping fails if the food returns home but cannot be eaten again.
        for (int helping = 0; helping < 2; ++helping) {
            ForgetSounds();
            Feed(meal.food, meal.mouth);
            Release();
            Wait(8);
            EXPECT_GE(TimesHeard(meal.bite), 2) << meal.food;
            EXPECT_THAT(PositionOf(meal.food), IsNear(home)) << meal.food;
        }
    }
}

TEST_F(PigTest, TheEndOfTheBarkScaresTheTurkeyAway) {
    Tap("Dog");
    Wait(0.8f);
    EXPECT_FALSE(Heard(SOUND_TYPE::Animals_turkey_tap));
    Wait(0.6f);
    Tap("Turkey");
    // One call in all, from the bark and this tap together.
    EXPECT_EQ(TimesHeard(SOUND_TYPE::Animals_turkey_tap), 1);
    const float x = PositionOf("Turkey").x;
    Wait(2.5f);
    EXPECT_GT(std::abs(PositionOf("Turkey").x - x), 0.1f);
}

TEST_F(PigTest, TheBeetleHopsAndRunsOffAtOnce) {
    Tap("Beetle");
    Wait(0.2f);
    const Vec2 place = PositionOf("Beetle");
    // The hop lifts only the body, so its height is taken over the beetle's own position.
    EXPECT_GT(PositionOf("Beetle/Body").y, place.y + 0.05f);
    Wait(0.8f);
    EXPECT_GT(std::abs(PositionOf("Beetle").x - place.x), 0.2f);
}

}  // namespace
}  // namespace hayloft
