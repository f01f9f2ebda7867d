#pragma once

#include "common/Animator_Player.h"
#include "ui/tutorial/TutorialFinger_MoveDrag.h"
#include "ui/tutorial/TutorialFinger_MoveRotation.h"
#include "ui/tutorial/TutorialFinger_MoveTouch.h"

namespace hayloft {

// The hand that shows a child what to do: it comes, presses, lets its mover move it, goes, and comes again after a
// pause, until it is hidden.
class TutorialFinger : public Component {
public:
    // The names of its clips.
    NAMED_MEMBER_ENUM(ANIM_TYPE, Tutorial_Idle_X, Tutorial_Show, Tutorial_Hide);

    static void Describe(Type<TutorialFinger>& type);

    void Init();
    // As Show, from the mover's starting point.
    void Play(float startShowDelay);
    void Show(float delay);
    void Hide();
    bool IsShow() const { return _isShow; }

    // Each programs a mover and makes it the one in use.
    void Set_Drag(const HintPoints& points);
    void Set_Touch(const HintPoints& points);
    void Set_Rotation(Transform* point, float rotationTime, float radius, float startAngle, float turnCount);

    Transform* MovedTransform() const { return _transform; }

private:
    Routine OnShow_Delay(float delay);
    void PlayClip(ANIM_TYPE clip, Action onStart, Action onComplete);
    void OnShow_Start() { _containerGO->SetActive(true); }
    void OnShow_Complete();
    void OnMove_Start() {}
    void OnMove_Complete();
    void OnHide_Complete();

    Ref<Transform> _transform;
    Ref<SceneObject> _containerGO;
    Ref<Animator_Player> _player;
    Ref<TutorialFinger_MoveDrag> _moveDrag;
    Ref<TutorialFinger_MoveTouch> _moveTouch;
    Ref<TutorialFinger_MoveRotation> _moveRotation;
    Ref<TutorialFinger_MoveMain> _mover;
    bool _isShow = false;
    float _loopShowDelay = 2;
};

}  // namespace hayloft
