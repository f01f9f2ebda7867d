#pragma once

#include "platform/scene/Component.h"
#include "platform/tween/TweenFunction.h"
#include "touch/ITouchObject.h"

namespace hayloft {

class Object_Jelly;
class Object_JellyExt;
class ObjectSize;
class ObjectTransformer;

// What a full bucket gives: a picture that rises from its resting place to the middle of the screen, rings, waits for
// a while or for a tap, and flies out at the top. Its template is shared/puzzle/reward.
class RewardItem : public Component, public ITouchObject_Down {
public:
    static void Describe(Type<RewardItem>& type);

    // Takes its present pose as its rest, and hides there.
    virtual void Init();
    virtual void Show();
    void Hide();
    void SetVisible(bool flag);
    // Keeps the depth that it starts from. `onComplete` is a handler's name.
    void Move(float time, Vec3 moveFrom, Vec3 moveTo, float scaleFrom, float scaleTo, std::string_view onComplete);

    void OnTouch_Down(TouchObject*, const Touches&) override { Hide(); }

protected:
    // Lets a tap send it away, from its arrival in the middle until it leaves.
    virtual void SetAwaitsTap(bool flag);
    // It has left the view, and goes back to rest.
    virtual void OnHide_Complete();

    Ref<Transform> _transform;
    Ref<ObjectTransformer> _objectTransformer;
    Ref<TouchObject> _touchObject;

private:
    void OnMove_Update(float t);
    void OnShow_Complete();
    Routine OnTouch_Wait();

    Ref<ObjectSize> _objectSize;
    Ref<Object_Jelly> _jelly;
    Ref<Object_JellyExt> _jellyExt;

    TweenEase _easeTypeX = TweenEase::linear;
    TweenEase _easeTypeY = TweenEase::linear;
    Vec3 _moveFrom{0};
    Vec3 _moveTo{0};
    float _scaleFrom = 0;
    float _scaleTo = 0;
    // Where it rests while hidden, and where it leaves the view.
    Vec3 _showPos{0};
    Vec3 _hidePos{0};
    Vec3 _showScale{1};
};

}  // namespace hayloft
