#include "game/ConfigGames.h"
#include "game/GameMainClass.h"
#include "platform/reflect/Type.h"
#include "platform/render/Blur.h"
#include "platform/render/TextMesh.h"
#include "platform/system/Application.h"
#include "play/Levels.h"
#include "support/PuzzleSceneTest.h"

namespace hayloft {
namespace {

using enum LEVEL_TYPE;
using testing::IsEmpty;

// Reads the parental gate's slate as a parent would, and counts how often it comes up and shows the right sum.
struct SlateReader : Component {
    void OnFrame() override {
        const bool isUp = question->IsLive() && !question->Text().empty();
        const bool isRight = isUp && answer->Text() == std::to_string(Digit(0) + Digit(2));
        gates += isUp && !wasUp;
        rightSums += isRight && !wasRight;
        wasUp = isUp;
        wasRight = isRight;
    }
    int Digit(int place) const { return question->Text()[place] - '0'; }

    Ref<TextMesh> question, answer;
    bool wasUp = false, wasRight = false;
    std::size_t gates = 0, rightSums = 0;
};

class WholeGameTest : public PuzzleSceneTest {
protected:
    void OpenCowFromMenu() {
        WaitForLevel(Game(), Menu);
        Wait(1);
        Tap("Levels/Cow");
    }

    // Whatever came before, a child can go on from here: to the Cow scene, and through it.
    void ExpectTheGameToGoOn() {
        Wait(kLongestInterlude);
        if (Application::IsQuitting()) return;
        EXPECT_FALSE(GameMainClass::instance->IsSceneChange());
        if (CurrentLevel() == Menu) {
            // Over a popup, the first tap closes it.
            for (const TouchObject* close : All<TouchObject>("Board/Close")) Game().Tap(close->HitBounds()->Center());
            OpenCowFromMenu();
            WaitForLevel(Game(), Cow);
        }
        EXPECT_FALSE(First<Blur>().IsEnabled());
        Do("solve settle");
    }

    // Tries the back key and a loss of focus at every `interval` of the `length` that follows `lead`.
    void InterruptThroughout(float length, float interval, const Action& lead) {
        for (const char* interruption : {"back", "unfocus wait:0.5 focus"}) {
            for (int step = 0; static_cast<float>(step) * interval <= length; ++step) {
                SCOPED_TRACE(fmt::format("{} at step {}", interruption, step));
                lead();
                Wait(static_cast<float>(step) * interval);
                Do(interruption);
                ExpectTheGameToGoOn();
            }
        }
    }

    // Few frames make for few moments to try.
    static constexpr int kSlowFps = 15;
    static constexpr float kSlowFrame = 1.0f / kSlowFps;
    // The celebration and the change of level after it.
    static constexpr float kLongestInterlude = 13;
};

class WholeGameAtFpsTest : public WholeGameTest, public testing::WithParamInterface<int> {};

TEST_P(WholeGameAtFpsTest, GoesFromTheMenuThroughAllTenLevelsAndRoundToTheCow) {
    Launch({.fps = GetParam(), .preferences = TestFolder()});
    OpenCowFromMenu();
    for (const LEVEL_TYPE level : {Cow, Scarecrow, Veggies, Sheep, Pig, Horse, Tractor, Bee, Chicken, Insects}) {
        WaitForLevel(Game(), level);
        Do("solve next");
    }
    EXPECT_EQ(CurrentLevel(), Cow);

    Launch({.preferences = TestFolder()});
    EXPECT_EQ(ConfigGames::GetPuzzleCollectCount(), 10);
    EXPECT_EQ(ConfigGames::LevelCompleteCount(), 10);
}

INSTANTIATE_TEST_SUITE_P(Fps, WholeGameAtFpsTest, testing::Values(30, 60, 144), testing::PrintToStringParamName());

TEST_F(WholeGameTest, GoesOnWhenTheOpeningFadeIsInterrupted) {
    InterruptThroughout(0.6f, kSlowFrame, [&] { Launch({.fps = kSlowFps}); });
}

TEST_F(WholeGameTest, GoesOnWhenAChangeOfLevelIsInterrupted) {
    InterruptThroughout(2.6f, kSlowFrame, [&] {
        Launch({.fps = kSlowFps});
        OpenCowFromMenu();
    });
}

TEST_F(WholeGameTest, GoesOnWhenAPopupIsInterrupted) {
    InterruptThroughout(1, kSlowFrame, [&] {
        Launch({.fps = kSlowFps});
        Do("wait:2");
        Tap("Bar/Email");
    });
}

TEST_F(WholeGameTest, GoesOnWhenTheCelebrationIsInterrupted) {
    InterruptThroughout(11, 0.45f, [&] {
        Launch({.level = "Cow", .fps = kSlowFps});
        Do("solve");
        Game().Tap(CenterOf("Next"));
    });
}

// The level buttons are off, or the monkey would leave the menu with its first tap.
TEST_F(WholeGameTest, TheMonkeyOpensNoLinkFromTheMenuWithoutTheRightSum) {
    std::size_t gatesSeen = 0;
    for (std::uint32_t seed = 1; seed <= 4; ++seed) {
        Launch({.seed = seed});
        Do("wait:2");
        Find("Levels").SetActive(false);
        SlateReader& reader = SceneObject::Create("Reader").AddComponent<SlateReader>();
        reader.question = &Find<TextMesh>("Question");
        reader.answer = &Find<TextMesh>("Answer");
        Do("monkey:120 settle");
        EXPECT_LE(Application::OpenedLinks().size(), reader.rightSums);
        gatesSeen += reader.gates;
    }
    EXPECT_GT(gatesSeen, 0u);
}

TEST_F(WholeGameTest, TheMonkeyFindsItsWayFromTheMenuIntoAPuzzleThatCanBeSolved) {
    for (std::uint32_t seed = 1; seed <= 6; ++seed) {
        Launch({.seed = seed});
        Do("monkey:60");
        EXPECT_THAT(Application::OpenedLinks(), IsEmpty());
        ExpectTheGameToGoOn();
    }
}

}  // namespace
}  // namespace hayloft
