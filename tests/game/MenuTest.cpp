/*
 * Opens the shipped menu and works it by touch: the level buttons, the top row, the sum that
 * guards the links and the button for another app. Open starts the whole game afresh, with a
 * chosen number of finished levels and, if asked, a list that promotes an app. Press taps a button
 * by its path and gives it a second to act. TypeSum reads the question on the gate and enters the
 * answer on its keys, so the gate must be up before it is called.
 */
#include "camera/CameraController.h"
#include "game/ConfigGames.h"
#include "game/GameMainClass.h"
#include "game/store/CrossProm.h"
#include "platform/content/Archive.h"
#include "platform/content/Resources.h"
#include "platform/render/TextMesh.h"
#include "platform/system/Application.h"
#include "support/PlayTest.h"
#include "support/WorldTest.h"
#include "ui/buttons/ButtonGeneral.h"
#include "ui/buttons/ButtonPlugin_Level.h"
#include "ui/buttons/ButtonPlugin_Skin.h"

#include <fstream>

namespace hayloft {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The shipped menu, on an upright tablet, which shows it at the narrowest shape.
class MenuTest : public PlayTest {
protected:
    void Open(int levelsDone = 0, bool hasOtherApp = false) {
        Launch({.size = {768, 1024}});
        // The count and the list are set after the launch but before the two seconds of waiting,
        // so that the menu finds them when it decides on its last button.
        ConfigGames::SetLevelCompleteCount(levelsDone);
        if (hasOtherApp) {
            std::filesystem::create_directories(TestFolder() / "CrossProm");
            std::ofstream(TestFolder() / "CrossProm/crossprom.json") << R"({"_apps": [{"_icoName": "pond",
                                   "_markets": [{"_store": "googleplay", "_appId": "org.example.pond"}]}]})";
            Resources::Common().Add(Archive::Open(ProgramFolder() / "test-content/resources.zip"));
            // The test's folder itself serves as an archive, so the list is found under the path
            // CrossProm/crossprom.json.
            Resources::Common().Add(Archive::Open(TestFolder()));
        }
        Do("wait:2");
    }

    void Press(const std::string& button) {
        Game().Tap(First<ButtonGeneral>(button).GetTransform().Position());
        Do("wait:1");
    }

    void TypeSum(int offBy = 0) {
        const std::string question = First<TextMesh>("Question").Text();
        // Takes the characters at 0 and 2 as the two numbers, so each must be a single digit. For
        // 8+5 the sum is 13, which presses Key1 and then Key3. With offBy 1 it is 14.
        for (const char digit : std::to_string(question[0] - '0' + question[2] - '0' + offBy)) {
            Press(std::string("Key") + digit);
        }
    }
};

TEST_F(MenuTest, EveryLevelHasALargeButtonInViewThatStartsIt) {
    for (const LEVEL_TYPE level : ConfigGames::_levelsSequence) {
        // Opened again for each level, because the tap below starts a change of scene.
        Open();
        const ButtonGeneral& button = First<ButtonGeneral>(fmt::format("Levels/{}", EnumName(level)));
        EXPECT_EQ(button.GetPlugin<ButtonPlugin_Level>()->LevelType(), level);
        const Rect hit = *button.GetComponent<TouchObject>()->HitBounds();
        const Rect view = Rect::Around(Vec2(0), CameraController::CameraSize());
        // With two opposite corners inside the view, the whole rectangle is inside.
        EXPECT_TRUE(view.Contains(hit.Min()) && view.Contains(hit.Max()));

        Game().Tap(hit.Center());
        Do("wait:0.15");
        EXPECT_TRUE(GameMainClass::instance->IsSceneChange());
        // The button's picture is already above the touched spot, so the button visibly reacts
        // while the change is under way.
        EXPECT_GT(button.Object().GetComponentsInChildren<SpriteRenderer>().at(0)->GetTransform().Position().y,
                  hit.Center().y + 0.05f);
    }
}

TEST_F(MenuTest, TheTopRowIsCentredAndItsSoundButtonNeedsNoGate) {
    Open();
    std::vector<float> xs;
    // With no finished levels the row has four buttons, 0.4 apart and even about the middle.
    for (const ButtonGeneral* button : All<ButtonGeneral>("Bar/")) xs.push_back(button->GetTransform().Position().x);
    EXPECT_THAT(xs, testing::Pointwise(testing::FloatNear(1e-4f), {-0.6f, -0.2f, 0.2f, 0.6f}));

    // Sound is on at the start, so the first press turns it off and shows skin 1, and the second
    // brings back skin 0.
    for (const bool isOn : {false, true}) {
        Press("Bar/Sound");
        EXPECT_EQ(ConfigGames::IsSound(), isOn);
        EXPECT_EQ(First<ButtonPlugin_Skin>("Bar/Sound").SkinId(), isOn ? 0 : 1);
    }
}

TEST_F(MenuTest, EachLinkOpensOnlyAfterTheRightSum) {
    const std::pair<std::string, std::string> cases[] = {
        {"Bar/Rate", "market://details?id=org.example.hayloft"},
        {"Bar/Apps", "market://search?q=pub:Example+Games"},
        {"Bar/Email", "mailto:support@example.org?subject=Hayloft&body="},
        {"Bar/Cross", "market://details?id=org.example.pond"},
    };
    for (const auto& [button, link] : cases) {
        // Three finished levels and another app are needed for the Cross button to be there at
        // all.
        Open(3, true);
        // The wrong sum comes first. The check at the top of the second round then proves that it
        // opened nothing.
        for (const int offBy : {1, 0}) {
            EXPECT_THAT(Application::OpenedLinks(), IsEmpty());
            Press(button);
            // Rating asks in a popup of its own before the gate appears.
            if (button == "Bar/Rate") Press("RatePopup/Board/Ok");
            TypeSum(offBy);
            Press("GatePopup/Board/Ok");
            // After a wrong sum the gate is still up and has to be closed, so that the next round
            // can press the button and read a question again.
            if (offBy != 0) Press("GatePopup/Board/Close");
        }
        EXPECT_THAT(Application::OpenedLinks(), ElementsAre(link));
        EXPECT_FALSE(GameMainClass::instance->IsSceneChange());
    }
}

TEST_F(MenuTest, AnotherAppIsPromotedOnlyAfterThreeLevelsAndWhenThereIsOne) {
    // Two levels are too few, and three without an app have nothing to show. The case with both
    // comes last because the icon is examined below in the menu it leaves open.
    for (const auto& [levelsDone, hasOtherApp, shown] : {std::tuple{2, true, 0u}, {3, false, 0u}, {3, true, 1u}}) {
        Open(levelsDone, hasOtherApp);
        EXPECT_EQ(All<ButtonGeneral>("Bar/Cross").size(), shown);
    }
    const SpriteRenderer& icon = First<SpriteRenderer>("Bar/Cross/Press/Sway/Art/Icon");
    ASSERT_NE(icon.GetSprite(), nullptr);
    EXPECT_LT(icon.Bounds().Size().x, First<SpriteRenderer>("Bar/Cross").Bounds().Size().x) << "it fits its frame";
}

}  // namespace
}  // namespace hayloft
