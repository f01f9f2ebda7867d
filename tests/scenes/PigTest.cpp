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

    // Keeps the finger down after the last bite.
    void Feed(std::string_view food, std::string_view mouth) {
        Carry(food, mouth);
        Wait(4.2f);
    }

    // As much as shows.
    static float DirtOn(std::string_view pig) {
        float dirt = 0;
        for (auto* spot : Find(pig).GetComponentsInChildren<Pig_PigMud>()) {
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
    const float dirt = DirtOn("Sow");
    Wait(2);
    EXPECT_GT(dirt, 2);
    EXPECT_EQ(DirtOn("Sow"), dirt);

    for (int stroke = 0; stroke < 30; ++stroke) CarryTo(PositionOf("Sow/Zone") + Vec2(stroke % 2 ? 0.2f : -0.2f, 0));
    Release();
    Wait(2);
    EXPECT_EQ(DirtOn("Sow"), 0);
    EXPECT_TRUE(Heard(SOUND_TYPE::Animals_pig_clean));
    EXPECT_THAT(PositionOf("Brush"), IsNear(home));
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
    EXPECT_EQ(TimesHeard(SOUND_TYPE::Animals_turkey_tap), 1);
    const float x = PositionOf("Turkey").x;
    Wait(2.5f);
    EXPECT_GT(std::abs(PositionOf("Turkey").x - x), 0.1f);
}

TEST_F(PigTest, TheBeetleHopsAndRunsOffAtOnce) {
    Tap("Beetle");
    Wait(0.2f);
    const Vec2 place = PositionOf("Beetle");
    EXPECT_GT(PositionOf("Beetle/Body").y, place.y + 0.05f);
    Wait(0.8f);
    EXPECT_GT(std::abs(PositionOf("Beetle").x - place.x), 0.2f);
}

}  // namespace
}  // namespace hayloft
