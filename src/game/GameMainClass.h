#pragma once

#include <string>

#include "common/LevelType.h"
#include "touch/GameTouchController.h"
#include "ui/buttons/ButtonsType.h"

namespace hayloft {

class ButtonGeneral;
class ButtonsController;

// The root of every screen. On entering it takes over touch, the button bar, the camera and the music; it leaves
// once, behind the fade, by naming the next level to the loader.
class GameMainClass : public GameTouchController {
public:
    static void Describe(Type<GameMainClass>& type);

    // The screen on show.
    static inline Ref<GameMainClass> instance;

    LEVEL_TYPE LevelCur() const { return _levelCur; }
    bool IsSceneChange() const { return _isSceneChange; }

    // Leaves for `_levelToLoad`. While the screen is leaving already, the three setters only change where to.
    void OnSceneChange();
    void SetLevelNext() { LeaveFor(_levelNext); }
    void SetLevelBack() { LeaveFor(_levelPrev); }
    void SetLevelRestart() { LeaveFor(_levelCur); }

    void OnButtonsController_Click(ButtonGeneral* button);
    void OnButton_Click(BUTTONS_TYPE buttonType) { OnButton_Click_Virtual(buttonType); }

    // These do nothing on a screen without a hint.
    void TutorialShow() {}
    void TutorialShow(const std::string& name);
    void TutorialHide();
    void TutorialSteep(const std::string& name);
    void TutorialSteep(int steep);

protected:
    void OnCreate() override;
    void OnFrame() override;
    void GameTouchInit() override;

    // Entering, in this order.
    virtual void awake() {}
    virtual void TutorialInit();
    virtual void Init() {}
    virtual void CameraFadeOut();
    virtual void OnCameraFadeOut_Complete() { OnSceneStart(); }
    virtual void OnSceneStart() {}

    // A click on the bar, in this order.
    virtual void OnButtonBack_Click(ButtonGeneral*) { SetLevelBack(); }
    virtual void OnButtonsController_Click_Virtual(ButtonGeneral*) {}
    virtual void OnButton_Click_Virtual(BUTTONS_TYPE) {}

    // Leaving, in this order.
    virtual void OnSceneChange_Virtual() {}
    virtual void OnSceneChange_Delay_Virtual() {}
    virtual void CameraFadeIn();
    virtual void OnCameraFadeIn_Complete();
    virtual void OnSceneComplete() {}

    // True on entering and false on leaving. In between two screens no new sound starts.
    virtual void OnSfxPlay(bool flag);
    virtual void PlayMusic(bool flag);
    virtual void PlaySound(bool flag);
    virtual void PlayVoice(bool /*flag*/) {}

    static void StopWatchingTouches();
    // The bar's first button of that type, or none.
    ButtonGeneral* BarButton(BUTTONS_TYPE buttonType) const;

    LEVEL_TYPE _levelPrev = LEVEL_TYPE::EXIT;
    LEVEL_TYPE _levelCur = LEVEL_TYPE::EXIT;
    LEVEL_TYPE _levelNext = LEVEL_TYPE::EXIT;
    Ref<ButtonsController> _buttonsController;
    float _sceneChangeDelay = 0;

private:
    void LeaveFor(LEVEL_TYPE level);
    Routine OnSceneChange_Delay();

    LEVEL_TYPE _levelToLoad = LEVEL_TYPE::EXIT;
    bool _isSceneChange = false;
};

}  // namespace hayloft
