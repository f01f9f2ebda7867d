/*
 * Plays clips by writing their tracks' values to the objects that the tracks name. A trigger's
 * name becomes the index of a clip, which waits in _triggered until the animator is live and then
 * moves to _state. From there the clock moves _progress, a share of the clip's length, in the
 * animation phase, and Pose writes every track. Bind notes a property's value before the first
 * write, which is what Rebind gives back. State names and clips share their indices, so the order
 * of _clips must not change.
 */
#include "platform/animator/Animator.h"

#include "platform/content/ContentCheck.h"
#include "platform/reflect/Type.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Roster.h"
#include "platform/scene/Time.h"

namespace hayloft {
namespace {

using Property = AnimationClip::Property;

Vec2 Read(const SceneObject& object, Property property) {
    const Transform& transform = object.GetTransform();
    if (property == Property::position) return transform.LocalPosition();
    if (property == Property::scale) return transform.LocalScale();
    // Fills x and y alike; Write takes x alone.
    if (property == Property::angle) return Vec2(transform.LocalAngle());
    return Vec2(Ref<Renderer>(object.GetComponent<Renderer>())->Alpha());
}

void Write(const SceneObject& object, Property property, Vec2 value) {
    Transform& transform = object.GetTransform();
    switch (property) {
        case Property::position:
            return transform.SetLocalPositionXY(value);
        case Property::scale:
            return transform.SetLocalScaleXY(value);
        case Property::angle:
            return transform.SetLocalAngle(value.x);
        case Property::alpha:
            return Ref<Renderer>(object.GetComponent<Renderer>())->SetAlpha(value.x);
    }
}

}  // namespace

// Advances the live animators in game time.
class Animator::Clock : public Service {
public:
    void Step(FramePhase phase) override {
        if (phase != FramePhase::Animation) return;
        animators.ForEach([](Animator& animator) {
            if (animator.IsLive()) animator.Advance(Time::Delta());
        });
    }

    Roster<Animator> animators;
};

void Animator::Describe(Type<Animator>& type) {
    type.Field("clips", &Animator::_clips).Required();
    type.Field("defaultState", &Animator::_defaultState);
    type.Field("floats", &Animator::_floatNames);
    type.Field("offsetParameter", &Animator::_offsetParameter);
}

void Animator::Check(ContentCheck& check) const {
    for (const Asset<AnimationClip>& clip : _clips) {
        check.Require(clip != nullptr, "clips", "one is missing");
        for (const AnimationClip::Track& track : clip->tracks) {
            const SceneObject& object = ResolvePath(Object(), track.object);
            // Read and Write both reach the alpha through the renderer.
            check.Require(track.property != Property::alpha || object.GetComponent<Renderer>(), "clips",
                          track.object + " has no renderer to fade");
        }
    }
    check.Require(_defaultState.empty() || FindState(_defaultState), "defaultState", "no clip has that name");
    check.Require(_offsetParameter.empty() || HasParameter(_offsetParameter, ParameterType::Float), "offsetParameter",
                  "it is not among the floats");
}

void Animator::ApplyOverrides(const Overrides& overrides) {
    // Called for its effect: it notes the names of the own clips before they are replaced, or the
    // triggers would take the names of the replacements.
    StateNames();
    // Pairs apply in turn, so a later pair can also replace what an earlier one put in.
    for (const auto& [own, replacement] : overrides) std::ranges::replace(_clips, own, replacement);
}

bool Animator::HasParameter(std::string_view name, ParameterType type) const {
    if (type == ParameterType::Trigger) return FindState(name).has_value();
    return std::ranges::find(_floatNames, name) != _floatNames.end();
}

float Animator::GetFloat(const std::string& name) const {
    // A float that was never set reads as 0, so without an offset parameter a clip starts at its
    // beginning.
    const auto found = _floats.find(name);
    return found == _floats.end() ? 0 : found->second;
}

void Animator::SetFloat(const std::string& name, float value) {
    if (HasParameter(name, ParameterType::Float)) _floats[name] = value;
}

void Animator::SetTrigger(std::string_view name) {
    // An unknown name leaves a waiting trigger in place.
    if (const auto state = FindState(name)) _triggered = state;
    EnterTriggered();
}

void Animator::Rebind() {
    // The bindings are emptied and the values put back before the default state is entered, since
    // a live animator poses at once and would note the rest values afresh.
    for (const auto& [key, binding] : std::exchange(_bindings, {})) {
        if (binding.object) Write(*binding.object, key.second, binding.rest);
    }
    _state.reset();
    SetTrigger(_defaultState);
}

void Animator::OnCreate() {
    World::Get<Clock>().animators.Add(this);
    // A trigger set before creation wins over the default state.
    if (!_triggered) _triggered = FindState(_defaultState);
}

void Animator::OnEnable() {
    EnterTriggered();
}

// Noted on first use, so that they stay when the clips are replaced.
const std::vector<std::string>& Animator::StateNames() const {
    while (_stateNames.size() < _clips.size()) _stateNames.push_back(_clips[_stateNames.size()]->name);
    return _stateNames;
}

std::optional<std::size_t> Animator::FindState(std::string_view name) const {
    const std::vector<std::string>& names = StateNames();
    // Of two clips with one name, the first is found.
    const auto found = std::ranges::find(names, name);
    return found == names.end() ? std::nullopt : std::optional<std::size_t>(found - names.begin());
}

void Animator::EnterTriggered() {
    if (!_triggered || !IsLive()) return;
    // Taking the trigger out makes it count once. Entering the state that already plays starts it
    // again, and properties that the new clip does not move keep their last values.
    _state = std::exchange(_triggered, std::nullopt);
    _progress = GetFloat(_offsetParameter);
    Pose();
}

void Animator::Advance(float seconds) {
    if (!_state) return;
    const AnimationClip& clip = *_clips[*_state];
    _progress += seconds * _speed / clip.length;
    // With a length of 2 s, a step of 0.1 s adds 0.05. Past the end, 1.05 becomes 0.05 in a loop
    // and 1 otherwise; at a negative speed a loop goes from -0.05 to 0.95.
    _progress = clip.loops ? glm::fract(_progress) : Clamp01(_progress);
    Pose();
}

void Animator::Pose() {
    for (const AnimationClip::Track& track : _clips[*_state]->tracks) {
        if (const SceneObject* object = Bind(track).object) Write(*object, track.property, track.ValueAt(_progress));
    }
}

Animator::Binding& Animator::Bind(const AnimationClip::Track& track) {
    // The path is resolved and the rest read only for a new entry, before Pose writes to it. Clips
    // that move the same property share the entry, so the rest is never a value that another clip
    // has written.
    const auto [entry, isNew] = _bindings.try_emplace({track.object, track.property});
    if (isNew) {
        SceneObject& object = ResolvePath(Object(), track.object);
        entry->second = {&object, Read(object, track.property)};
    }
    return entry->second;
}

}  // namespace hayloft
