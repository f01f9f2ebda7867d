#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/animator/AnimationClip.h"
#include "platform/scene/Component.h"

namespace hayloft {

// Plays one of its clips at a time on the objects under it. Each clip is a state, entered from any other by the
// trigger of the clip's name. A clip that does not loop holds its last pose.
class Animator : public Component {
public:
    enum class ParameterType { Float, Trigger };
    // Pairs of one of its own clips and the clip to play in its place.
    using Overrides = std::vector<std::pair<Asset<AnimationClip>, Asset<AnimationClip>>>;

    static void Describe(Type<Animator>& type);
    void Check(ContentCheck& check) const override;

    // The clips that it plays, overrides included.
    const std::vector<Asset<AnimationClip>>& Clips() const { return _clips; }
    // Triggers keep their names.
    void ApplyOverrides(const Overrides& overrides);

    bool HasParameter(std::string_view name, ParameterType type) const;
    float GetFloat(const std::string& name) const;
    void SetFloat(const std::string& name, float value);
    // A live animator shows the clip's first pose at once; any other keeps the trigger until it is live.
    void SetTrigger(std::string_view name);
    void ResetTriggers() { _triggered.reset(); }

    void SetSpeed(float speed) { _speed = speed; }
    // Leaves the objects as they are.
    void StopPlayback() { _state.reset(); }
    // Gives the objects the values that they had before it moved them, and enters the default state, if it has one.
    void Rebind();

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    class Clock;

    // A property that a clip has moved.
    struct Binding {
        Ref<SceneObject> object;
        Vec2 rest;
    };

    const std::vector<std::string>& StateNames() const;
    std::optional<std::size_t> FindState(std::string_view name) const;
    void EnterTriggered();
    void Advance(float seconds);
    void Pose();
    Binding& Bind(const AnimationClip::Track& track);

    std::vector<Asset<AnimationClip>> _clips;
    std::string _defaultState;
    std::vector<std::string> _floatNames;
    // The float parameter that says at what share of its length a clip starts.
    std::string _offsetParameter;

    mutable std::vector<std::string> _stateNames;
    std::map<std::string, float> _floats;
    std::map<std::pair<std::string, AnimationClip::Property>, Binding> _bindings;
    std::optional<std::size_t> _triggered;
    std::optional<std::size_t> _state;
    float _progress = 0;
    float _speed = 1;
};

}  // namespace hayloft
