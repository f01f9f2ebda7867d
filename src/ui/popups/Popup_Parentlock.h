#pragma once

#include <array>

#include "platform/render/TextMesh.h"
#include "ui/popups/Popup_Main.h"

namespace hayloft {

// The parental gate: asks for the sum of two small numbers, and reports Popup_Ok only for the right answer.
class Popup_Parentlock : public Popup_Main {
public:
    static void Describe(Type<Popup_Parentlock>& type);
    void Check(ContentCheck& check) const override;

protected:
    void OnButtonGeneral_Click_Virtual(ButtonGeneral* button) override;
    void OnShow_Complete_Virtual() override { RefreshKeypad(); }
    void OnShow_Start_Virtual() override;
    void Init_Virtual() override;

private:
    static constexpr int kDigits = 10;

    bool Accepts(int digit) const;
    void Append(int digit);
    void ClearAnswer();
    void RefreshView();
    void RefreshKeypad();

    Ref<TextMesh> _textQestion;
    Ref<TextMesh> _textAnswer;
    Ref<ButtonGeneral> _btnOk;
    std::array<Ref<ButtonGeneral>, kDigits> _btnsNum;
    int _numQ1 = 0;
    int _numQ2 = 0;
    int _answerInt = 0;
    std::string _answerText;
    bool _isright = false;
};

}  // namespace hayloft
