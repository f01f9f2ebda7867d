#pragma once

#include "common/LevelType.h"
#include "ui/tutorial/TutorialController_Info.h"
#include "ui/tutorial/TutorialFinger.h"

namespace hayloft {

// A screen's hints: an ordered list of descriptions, of which the finger acts out the current step's.
class TutorialController : public Component {
public:
    enum class ACTION_TYPE { drag, touch, rotate };

    static void Describe(Type<TutorialController>& type);

    // The screen root clears it when its scene change begins.
    static inline Ref<TutorialController> instance;

    virtual void Init();
    void Init(float defaultStartShowDelay);

    // Shows nothing for a step outside the list or a description without usable points.
    virtual void Show();
    void Show(std::string_view infoName);
    void Show(int steep);
    void Hide();
    bool IsShow() const { return _tutorialFinger->IsShow(); }

    // A name that no description has changes nothing.
    void Steep(std::string_view infoName);
    void Steep(int steep);
    void Next() { Steep(_curInfoId + 1); }
    void Prev(int steep) { Steep(_curInfoId - steep); }
    bool CheckShow(int steep) const;

    // The first description of that name; none without one, or when it is no T.
    template <class T = TutorialController_Info>
    T* GetInfo(std::string_view infoName) const {
        return dynamic_cast<T*>(InfoAt(IndexOf(infoName)));
    }

    virtual float GetStartShowDelay(LEVEL_TYPE) const { return _defaultStartShowDelay; }

protected:
    void OnCreate() override { instance = this; }

private:
    // Outside the list for an unknown name.
    int IndexOf(std::string_view infoName) const;
    TutorialController_Info* InfoAt(int steep) const;

    Ref<TutorialFinger> _tutorialFinger;
    std::vector<Ref<TutorialController_Info>> _infos;
    float _defaultStartShowDelay = 0;
    int _curInfoId = 0;
    Ref<TutorialController_Info> _curInfo;
};

}  // namespace hayloft
