#pragma once

#include <typeinfo>
#include <vector>

#include "audio/SoundTypes.h"
#include "common/GeneralEnums.h"
#include "touch/TouchObject.h"
#include "ui/buttons/ButtonPlugin.h"
#include "ui/buttons/ButtonsType.h"

namespace hayloft {

class ObjectAnimation;
class ObjectPosition;
class ObjectSize;

// A control of the interface: turns touches into a press, a release and a click, for its plug-ins and its listeners.
// With an animation it can be tapped only between the end of its show and the start of its hide.
class ButtonGeneral : public Component, public ITouchObject_Down, public ITouchObject_Up, public ITouchObject_Update {
public:
    using ButtonAction = Callback<void(ButtonGeneral*)>;

    static void Describe(Type<ButtonGeneral>& type);

    // A release inside.
    Event<void(ButtonGeneral*)> OnButtonGeneral_Click;
    Event<void(ButtonGeneral*)> OnButtonGeneral_TouchDown;
    // Any release.
    Event<void(ButtonGeneral*)> OnButtonGeneral_TouchUp;
    Event<void(ButtonGeneral*)> OnButtonGeneral_ShowStart;
    Event<void(ButtonGeneral*)> OnButtonGeneral_ShowComplete;
    Event<void(ButtonGeneral*)> OnButtonGeneral_HideStart;
    Event<void(ButtonGeneral*)> OnButtonGeneral_HideComplete;

    void Init();

    // Without an animation these do nothing. The callbacks are one-shot.
    void Show();
    void Show(ButtonAction onComplete);
    void Show(ButtonAction onStart, ButtonAction onComplete);
    void Hide();
    void Hide(ButtonAction onComplete);
    void Hide(ButtonAction onStart, ButtonAction onComplete);
    void SetAnimParam(VISIBLE_STATE visibleState, float delay);
    void SetAnimParam(VISIBLE_STATE visibleState, float speed, float delay);

    // A button that is not enabled still takes fingers, and ignores them.
    void SetEnable(bool flag);
    // Switching off this or the above ends a press without a click.
    void SetTouchable(bool flag);

    BUTTONS_TYPE ButtonType() const { return _buttonType; }
    bool IsTouchDown() const { return _isTouchDown; }
    // These three may be none.
    ObjectAnimation* GetObjectAnimation() const { return _objectAnimation; }
    ObjectPosition* GetObjectPosition() const;
    ObjectSize* GetObjectSize() const;
    ANIMATION_STATE AnimationState() const;

    // The first plug-in that is exactly a T, or none.
    template <class T>
    T* GetPlugin() const {
        for (ButtonPlugin* plugin : _plugins) {
            if (plugin && typeid(*plugin) == typeid(T)) return static_cast<T*>(plugin);
        }
        return nullptr;
    }

    void OnTouch_Down(TouchObject* touchObject, const Touches& touches) override;
    void OnTouch_Up(TouchObject* touchObject, const Touches& touches) override;
    void OnTouch_UpUniversal(TouchObject* touchObject, const Touches& touches) override;
    void OnTouch_DownStay_Update(TouchObject* touchObject, const Touches& touches) override;

protected:
    virtual void OnObjectAnimation_ShowStart_Virtual() {}
    virtual void OnSound_Click();
    virtual void Init_Virtual() {}

private:
    void OnObjectAnimation_ShowStart();
    void OnObjectAnimation_ShowComplete();
    void OnObjectAnimation_HideStart();
    void OnObjectAnimation_HideComplete();
    void ShowPressed(bool isPressed);
    void AbandonPress();
    void TellPlugins(void (ButtonPlugin::*hook)()) const;

    Ref<TouchObject> _touchObject;
    Ref<ObjectAnimation> _objectAnimation;
    std::vector<Ref<ButtonPlugin>> _plugins;
    BUTTONS_TYPE _buttonType = BUTTONS_TYPE::NONE;
    SOUND_TYPE _clickSoundType = SOUND_TYPE::NONE;
    bool _isTouchDown = false;
    // What the plug-ins were told last, which also follows a finger that slides off and a second one that stays.
    bool _looksPressed = false;
    bool _isEnable = true;
    ButtonAction _onObjectAnimationActionStart;
    ButtonAction _onObjectAnimationActionComplete;
};

using ButtonList = std::vector<Ref<ButtonGeneral>>;

// The first button of that type, or none.
ButtonGeneral* FindButton(const ButtonList& buttons, BUTTONS_TYPE buttonType);

}  // namespace hayloft
