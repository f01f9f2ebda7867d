#include <fstream>

#include "platform/system/Application.h"
#include "platform/system/Input.h"
#include "platform/system/Preferences.h"
#include "support/WorldTest.h"

namespace hayloft {
namespace {

using testing::ElementsAre;
using enum TouchPhase;

class SystemTest : public WorldTest {
protected:
    std::vector<TouchPhase> PhasesOver(int frames) {
        std::vector<TouchPhase> phases;
        for (int frame = 0; frame < frames; ++frame) {
            Frames();
            for (const Touch& touch : Input::Touches()) phases.push_back(touch.phase);
        }
        return phases;
    }

    void LaunchWithPreferences(const std::filesystem::path& folder) {
        Restart();
        World::Provide(std::make_unique<Preferences>(folder));
    }
};

TEST_F(SystemTest, TapsWithinOneFrameAreStretchedAndNotLost) {
    Input& input = World::Get<Input>();
    for (int tap = 0; tap < 2; ++tap) {
        input.Press(3, {1, 1});
        input.Release(3, {1, 1});
    }
    EXPECT_THAT(PhasesOver(5), ElementsAre(Began, Ended, Began, Ended));

    input.Press(Input::kMouse, {5, 5});
    input.Release(Input::kMouse, {5, 5});
    Frames();
    EXPECT_TRUE(Input::GetMouse().wentDown && !Input::GetMouse().wentUp && Input::Touches().empty());
    Frames();
    EXPECT_TRUE(Input::GetMouse().wentUp && !Input::GetMouse().isHeld);
}

TEST_F(SystemTest, LosingFocusEndsAFingerOnce) {
    World::Get<Input>().Press(0, {1, 1});
    Frames();
    Application::SetFocus(false);
    World::Get<Input>().Release(0, {1, 1});
    EXPECT_THAT(PhasesOver(3), ElementsAre(Canceled));
}

TEST_F(SystemTest, PreferencesSurviveARestartAndADamagedFileIsSetAside) {
    LaunchWithPreferences(TestFolder());
    Preferences::SetInt("count", 4);
    Preferences::Save();
    LaunchWithPreferences(TestFolder());
    EXPECT_EQ(Preferences::GetInt("count", 0), 4);

    std::ofstream(TestFolder() / "preferences.json") << R"({"count": 4, "more)";
    LaunchWithPreferences(TestFolder());
    EXPECT_EQ(Preferences::GetInt("count", 7), 7);
    EXPECT_TRUE(std::filesystem::exists(TestFolder() / "preferences.json.damaged-1"));
}

TEST_F(SystemTest, AnUnwritableFolderIsOneWarning) {
    std::ofstream(TestFolder() / "file") << "not a folder";
    LaunchWithPreferences(TestFolder() / "file/inside");
    Preferences::Save();
    Preferences::Save();
    EXPECT_EQ(TakeWarnings().size(), 1u);
}

}  // namespace
}  // namespace hayloft
