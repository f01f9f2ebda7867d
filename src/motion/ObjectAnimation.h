#pragma once

#include <typeinfo>
#include <vector>

#include "audio/SoundTypes.h"
#include "motion/ObjectAnimation_Engine.h"
#include "motion/ObjectPosition.h"

namespace hayloft {

// How a show, or a hide, goes.
struct ObjectAnimation_Params {
    static void Describe(Type<ObjectAnimation_Params>& type);

    // A speed-or-time. A speed applies to the first engine.
    float _speed = 1;
    float _delay = 0;
    SOUND_TYPE _soundType = SOUND_TYPE::NONE;
    // Not while such a sound is playing.
    bool _isPlayOnce = false;
};

// Shows and hides an object by running its engines side by side. Either direction can interrupt the other.
class ObjectAnimation : public Component {
public:
    using actionObjectAnimation = Callback<void(ObjectAnimation*)>;
    static void Describe(Type<ObjectAnimation>& type);

    void Init();

    // Nothing moves when the object is in that state or on its way there. Callbacks stay stored until they fire, at
    // the next start or completion of either direction.
    void Show();
    void Show(actionObjectAnimation onActionComplete);
    void Show(actionObjectAnimation onActionStart, actionObjectAnimation onActionComplete);
    void Hide();
    void Hide(actionObjectAnimation onActionComplete);
    void Hide(actionObjectAnimation onActionStart, actionObjectAnimation onActionComplete);
    // At once.
    void SetShow();
    void SetHide();
    // Halts the engines, and leaves the state and the callbacks.
    void Stop();

    // A negative delay leaves the one that is set.
    void SetParam(VISIBLE_STATE visibleState, float delay);
    void SetParam(VISIBLE_STATE visibleState, float speed, float delay);
    void SetMargine(VISIBLE_STATE visibleState, ObjectPosition::MARGIN_TYPE marginType);

    ANIMATION_STATE AnimationState() const { return _animationState; }
    float GetAnimationTime(VISIBLE_STATE toVisibleState) const;
    float GetAnimationDelay(VISIBLE_STATE toVisibleState) const;
    float GetAnimationProgress() const;
    ObjectPosition* Placement() const { return _objectPosition; }

    // The first engine of exactly that class, or none.
    template <class T>
    T* GetEngine() const {
        for (ObjectAnimation_Engine* engine : _engines) {
            if (engine && typeid(*engine) == typeid(T)) return static_cast<T*>(engine);
        }
        return nullptr;
    }

    void Check(ContentCheck& check) const override;

    // Each is raised when all engines have come that far.
    Event<void(ObjectAnimation*)> OnObjectAnimation_ShowStart;
    Event<void(ObjectAnimation*)> OnObjectAnimation_ShowComplete;
    Event<void(ObjectAnimation*)> OnObjectAnimation_HideStart;
    Event<void(ObjectAnimation*)> OnObjectAnimation_HideComplete;

private:
    void Run(VISIBLE_STATE toVisibleState, float time, float delay);
    bool AreEnginesAll(ObjectAnimation_Engine::ENGINE_STATE state) const;
    void OnShow_Start() { ReportStart(_showParam, OnObjectAnimation_ShowStart); }
    void OnHide_Start() { ReportStart(_hideParam, OnObjectAnimation_HideStart); }
    void OnShow_Complete() { ReportComplete(ANIMATION_STATE::show, OnObjectAnimation_ShowComplete); }
    void OnHide_Complete() { ReportComplete(ANIMATION_STATE::hide, OnObjectAnimation_HideComplete); }
    void ReportStart(const ObjectAnimation_Params& params, const Event<void(ObjectAnimation*)>& event);
    void ReportComplete(ANIMATION_STATE state, const Event<void(ObjectAnimation*)>& event);

    // What Init does last, and the look that it gives the engines before that.
    VISIBLE_STATE _startAction = VISIBLE_STATE::none;
    VISIBLE_STATE _startVisibleState = VISIBLE_STATE::none;
    Ref<ObjectPosition> _objectPosition;
    ObjectAnimation_Params _showParam;
    ObjectAnimation_Params _hideParam;
    std::vector<Ref<ObjectAnimation_Engine>> _engines;

    ANIMATION_STATE _animationState = ANIMATION_STATE::hide;
    actionObjectAnimation _onActionStart;
    actionObjectAnimation _onActionComplete;
};

}  // namespace hayloft
