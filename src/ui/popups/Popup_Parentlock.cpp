/*
 * OnShow_Start_Virtual draws the two numbers and clears the answer; each click then edits the
 * answer and refreshes the view and the keypad. _answerText and _answerInt hold the same digits
 * and change together, in Append and ClearAnswer, with _isright kept in step. A click hides the
 * popup only if it is Popup_Close, or Popup_Ok with the right answer.
 */
#include "ui/popups/Popup_Parentlock.h"

#include <fmt/core.h>

#include "platform/content/ContentCheck.h"
#include "platform/reflect/Type.h"
#include "platform/scene/Random.h"
#include "ui/buttons/ButtonPlugin_Skin.h"

namespace hayloft {
namespace {

constexpr int kLargestNumber = 8;
constexpr std::size_t kLongestAnswer = 3;
constexpr int kFirstKey = static_cast<int>(BUTTONS_TYPE::Popup_Num0);

// Relies on Popup_Num0 to Popup_Num9 being consecutive: Popup_Num0 is 1004, so digit 7 gives 1011,
// which is Popup_Num7.
BUTTONS_TYPE KeyOf(int digit) {
    return static_cast<BUTTONS_TYPE>(kFirstKey + digit);
}

}  // namespace

void Popup_Parentlock::Describe(Type<Popup_Parentlock>& type) {
    type.Base<Popup_Main>();
    type.Field("_textQestion", &Popup_Parentlock::_textQestion).Required();
    type.Field("_textAnswer", &Popup_Parentlock::_textAnswer).Required();
}

void Popup_Parentlock::Check(ContentCheck& check) const {
    // The other methods use Popup_Ok and the ten keys without a null test.
    check.Require(GetButton(BUTTONS_TYPE::Popup_Ok), "_buttons", "there is no Popup_Ok");
    for (int digit = 0; digit < kDigits; ++digit) {
        check.Require(GetButton(KeyOf(digit)), "_buttons", fmt::format("there is no key {}", digit));
    }
}

// Clicks that arrive in one frame get past the keypad's touchability, so each is tested here as well.
void Popup_Parentlock::OnButtonGeneral_Click_Virtual(ButtonGeneral* button) {
    const BUTTONS_TYPE type = button->ButtonType();
    if (type == BUTTONS_TYPE::Popup_Close || (type == BUTTONS_TYPE::Popup_Ok && _isright)) return Hide();

    if (type == BUTTONS_TYPE::Popup_Ok) {
        // The base class has already recorded this Popup_Ok. Left in place, it would be reported
        // as a right answer if the popup were then hidden by code.
        _clickButtonType = BUTTONS_TYPE::NONE;
    } else if (type == BUTTONS_TYPE::Popup_Cancel) {
        ClearAnswer();
    } else if (const int digit = static_cast<int>(type) - kFirstKey; Accepts(digit)) {
        Append(digit);
    }
    RefreshView();
    RefreshKeypad();
}

void Popup_Parentlock::OnShow_Start_Virtual() {
    _numQ1 = Random::Range(1, kLargestNumber + 1);
    _numQ2 = Random::Range(1, kLargestNumber + 1);
    _textQestion->SetText(fmt::format("{0}+{1}", _numQ1, _numQ2));
    ClearAnswer();
    // The keypad is not refreshed yet: its keys stay locked until OnShow_Complete_Virtual, which
    // runs after the base class has unlocked all buttons.
    RefreshView();
}

void Popup_Parentlock::Init_Virtual() {
    _btnOk = GetButton(BUTTONS_TYPE::Popup_Ok);
    for (int digit = 0; digit < kDigits; ++digit) _btnsNum[digit] = GetButton(KeyOf(digit));
}

bool Popup_Parentlock::Accepts(int digit) const {
    // An answer cannot start with 0, so that key is refused while the text is empty.
    const int lowest = _answerText.empty() ? 1 : 0;
    // Also turns away buttons that are no digits: Popup_Remind is 1002 and arrives as -2.
    return digit >= lowest && digit < kDigits && _answerText.size() < kLongestAnswer;
}

void Popup_Parentlock::Append(int digit) {
    // For 7+8, typing 1 and then 5 gives 0 * 10 + 1 = 1 and then 1 * 10 + 5 = 15, which is right.
    _answerInt = _answerInt * kDigits + digit;
    _answerText += std::to_string(digit);
    _isright = _numQ1 + _numQ2 == _answerInt;
}

void Popup_Parentlock::ClearAnswer() {
    _answerInt = 0;
    _answerText.clear();
    _isright = false;
}

void Popup_Parentlock::RefreshView() {
    _textAnswer->SetText(_answerText);
    // The skin is optional. Skin 1 marks the right answer, and a button with a single skin stays
    // at 0.
    if (auto* skin = _btnOk->GetPlugin<ButtonPlugin_Skin>()) skin->Set(_isright ? 1 : 0);
}

void Popup_Parentlock::RefreshKeypad() {
    // Typing one more digit after the right answer locks Popup_Ok again.
    _btnOk->SetTouchable(_isright);
    for (int digit = 0; digit < kDigits; ++digit) _btnsNum[digit]->SetTouchable(Accepts(digit));
}

}  // namespace hayloft
