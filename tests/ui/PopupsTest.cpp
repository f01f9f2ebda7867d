/*
 * Opens the shipped rating popup and parental gate through the popup controller, presses their
 * buttons and checks which result is reported. A popup request carries a callback, and the tests
 * gather the reported buttons in one list, so a missing, doubled or wrongly ordered report shows.
 * The gate asks for a sum that differs from one opening to the next, so the tests read the
 * question on screen to find the right answer. A last test checks the translated texts against the
 * English ones and the font.
 */
#include "game/Localization.h"
#include "platform/core/Text.h"
#include "platform/render/Font.h"
#include "platform/render/TextMesh.h"
#include "ui/InterfaceTest.h"
#include "ui/buttons/ButtonPlugin_Skin.h"
#include "ui/popups/PopupsController.h"

namespace hayloft {
namespace {

using enum BUTTONS_TYPE;
using testing::ElementsAre;
using testing::IsEmpty;

class PopupsTest : public InterfaceTest {
protected:
    static PopupsController& Popups() { return *PopupsController::instance; }
    PopupResult Record() {
        return [this](BUTTONS_TYPE result) { results.push_back(result); };
    }

    void OpenGate() {
        Popups().Show(POPUP_TYPE::Parentlock, Record());
        Run(0.5f);
    }

    // Ok on the rating popup leads on to the gate instead of closing with a result, so one
    // callback serves both popups.
    void OpenRating() {
        Popups().ShowWithParentControll(POPUP_TYPE::Rate, Popup_Ok, Record());
        Run(0.5f);
    }

    // The wait after the tap lets a popup close, or the next one in a chain open, before the test
    // goes on.
    void Press(std::string_view button) {
        Tap(PlaceOf(button));
        Run(0.8f);
    }

    // All fingers go down before a frame runs, so the presses arrive together, each under its own
    // finger number.
    void PressTogether(const std::vector<std::string>& buttons) {
        for (int i = 0; i < std::ssize(buttons); ++i) Down(i, PlaceOf(buttons[i]));
        Frames(2);
        for (int i = 0; i < std::ssize(buttons); ++i) Up(i);
        Run(0.8f);
    }

    void Type(const std::string& digits) {
        for (const char digit : digits) Press(std::string("Key") + digit);
    }

    // The pattern makes sure that both numbers have one digit, which is why they can be read at
    // positions 0 and 2. "3+8" gives 3 + 8 and returns "11".
    std::string Sum() {
        const std::string question = Find<TextMesh>("Question").Text();
        EXPECT_THAT(question, testing::MatchesRegex("[1-8]\\+[1-8]"));
        return std::to_string(question[0] - '0' + question[2] - '0');
    }

    std::string Answer() { return Find<TextMesh>("Answer").Text(); }

    std::vector<BUTTONS_TYPE> results;
};

TEST_F(PopupsTest, TheScreenIsLockedWhileAPopupIsUpAndTheClosingButtonIsReported) {
    OpenRating();
    EXPECT_EQ(Find<TextMesh>("Later/Label").Text(), "Later");
    Press("Back");
    EXPECT_THAT(clicks, IsEmpty());

    Press("Later");
    EXPECT_THAT(results, ElementsAre(Popup_Remind));
    EXPECT_FALSE(Popups().IsOpen());
    EXPECT_FALSE(Find("RatePopup").IsActive());
    Press("Back");
    EXPECT_THAT(clicks, ElementsAre(Back));
}

// For a sum of 11 the keys 0, 1, 1, 0 leave "110", a wrong answer that Ok must ignore. One press
// of Erase has to clear the whole answer, or the sum typed next would not match. The look of Ok
// tells the two apart: skin 0 for wrong, 1 for right.
TEST_F(PopupsTest, AChainedPopupLeavesTheReportToTheGateWhichWantsTheRightSum) {
    OpenRating();
    Press("RatePopup/Ok");
    ASSERT_TRUE(Find("GatePopup").IsActive());
    const ButtonPlugin_Skin& okLook = Find<ButtonPlugin_Skin>("GatePopup/Ok");

    Type("0" + Sum() + "0");
    EXPECT_EQ(Answer(), Sum() + "0") << "no leading zero";
    EXPECT_EQ(okLook.SkinId(), 0);
    Press("GatePopup/Ok");
    EXPECT_THAT(results, IsEmpty());

    Press("Erase");
    Type(Sum());
    EXPECT_EQ(okLook.SkinId(), 1);
    Press("GatePopup/Ok");
    EXPECT_THAT(results, ElementsAre(Popup_Ok));

    OpenGate();
    // A gate opened again must not keep the answer from last time.
    EXPECT_EQ(Answer(), "");
    Press("GatePopup/Close");
    EXPECT_THAT(results, ElementsAre(Popup_Ok, Popup_Close));
}

TEST_F(PopupsTest, ARequestWhileOneIsOpenIsIgnored) {
    Popups().Show(POPUP_TYPE::Parentlock, Record());
    // These callbacks fail the test if they are called, so an ignored request must not report
    // later either.
    Popups().ShowWithParentControll(POPUP_TYPE::Rate, Popup_Ok, [](BUTTONS_TYPE) { FAIL(); });
    Popups().Show(POPUP_TYPE::Parentlock, [](BUTTONS_TYPE) { FAIL(); });
    Run(0.5f);
    EXPECT_FALSE(Find("RatePopup").IsActive());
    Press("GatePopup/Close");
    EXPECT_THAT(results, ElementsAre(Popup_Close));
}

TEST_F(PopupsTest, ASlapOnTheKeypadGetsNeitherAFourthDigitNorThroughTheGate) {
    OpenGate();
    PressTogether({"Key1", "Key2", "Key3", "Key4", "Key5"});
    EXPECT_EQ(Answer().size(), 3u);

    Press("Erase");
    Type(Sum());
    Popup_Main& gate = Find<Popup_Main>("GatePopup");
    // Calling the handler directly puts both clicks in one frame. The sum is at most 16, so the 7
    // still fits as a third digit and spoils the answer (11 becomes 117), and Ok has to judge that
    // new answer.
    gate.OnButtonGeneral_Click(gate.GetButton(Popup_Num7));
    gate.OnButtonGeneral_Click(gate.GetButton(Popup_Ok));
    Run(0.5f);
    EXPECT_TRUE(Popups().IsOpen());
    // Hidden from code, with no button pressed, the gate still reports once, with NONE.
    gate.Hide();
    Run(0.5f);
    EXPECT_THAT(results, ElementsAre(NONE));
}

// The sum is right, so Ok would be accepted by itself. Close came first and must be the single
// result.
TEST_F(PopupsTest, OfTwoClicksInOneFrameTheFirstDecides) {
    OpenGate();
    Type(Sum());
    Popup_Main& gate = Find<Popup_Main>("GatePopup");
    gate.OnButtonGeneral_Click(gate.GetButton(Popup_Close));
    gate.OnButtonGeneral_Click(gate.GetButton(Popup_Ok));
    Run(0.5f);
    EXPECT_THAT(results, ElementsAre(Popup_Close));
}

// One finger stays on Key5 while others press elsewhere. Closing the popup, or filling the answer
// with three digits, takes the key away without a release, and it must not stay enlarged.
TEST_F(PopupsTest, AKeyThatIsTakenFromUnderAFingerShrinksBack) {
    const auto scale = [this] { return Find<Transform>("Key5/Press").LocalScale().x; };
    OpenGate();
    Down(1, PlaceOf("Key5"));
    Run(0.3f);
    ASSERT_GT(scale(), 1);
    Press("GatePopup/Close");
    Up(1);
    OpenGate();
    EXPECT_FLOAT_EQ(scale(), 1) << "its popup closed";

    Down(1, PlaceOf("Key5"));
    Type("123");
    EXPECT_FLOAT_EQ(scale(), 1) << "the answer is full";
}

// The controller has to count the popup as closed before it calls back, otherwise the request made
// inside the callback would be ignored as a second one.
TEST_F(PopupsTest, APopupCanBeOpenedAgainFromItsResult) {
    Popups().Show(POPUP_TYPE::Parentlock, [this](BUTTONS_TYPE) { Popups().Show(POPUP_TYPE::Parentlock, Record()); });
    Run(0.5f);
    Press("GatePopup/Close");
    Press("GatePopup/Close");
    EXPECT_THAT(results, ElementsAre(Popup_Close));
}

TEST_F(PopupsTest, EveryShippedLanguageHasEveryTextInLettersOfTheFont) {
    const Font& font = World::Get<Font>();
    // A letter the font lacks gets the glyph of the question mark, so sharing that glyph's address
    // marks it as missing. Plain ASCII is left out, as the question mark itself would match.
    const auto isMissing = [&](char32_t letter) {
        return letter > U'~' && &font.GlyphOf(letter) == &font.GlyphOf(U'?');
    };
    Localization::Dictionary english;
    Localization::FillDictionary("Localization/en/popups-en", english);
    ASSERT_FALSE(english.empty());
    for (const char* language : {"de", "fr", "es", "it", "pt", "pl", "ru", "uk"}) {
        Localization::setLanguageCode(language);
        for (const auto& [key, englishText] : english) {
            const std::string text = Localization::getLocalizedString(key, false);
            // A text equal to the English one counts as untranslated.
            EXPECT_THAT(text, testing::Not(testing::AnyOf("", "[NULL]", englishText))) << language << ' ' << key;
            EXPECT_TRUE(std::ranges::none_of(DecodeUtf8(text), isMissing)) << text;
        }
    }
}

}  // namespace
}  // namespace hayloft
