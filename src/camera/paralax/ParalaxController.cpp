/*
 * Turns one speed into a distance per frame and hands it to the layers that have been started.
 * Init sets that speed and starts the active layers; from then on each frame scales the speed by
 * the elapsed time. A timed speed change runs as a tween that writes the same speed field.
 */
#include "camera/paralax/ParalaxController.h"

#include "camera/paralax/ParalaxLayer.h"
#include "platform/reflect/Type.h"
#include "platform/scene/Time.h"
#include "platform/tween/Tween.h"

namespace hayloft {

void ParalaxController::Describe(Type<ParalaxController>& type) {
    type.Field("_startSpeed", &ParalaxController::_startSpeed);
    type.Field("_isStartFromAwake", &ParalaxController::_isStartFromAwake);
    type.Field("_layers", &ParalaxController::_layers);
    type.Handler("OnSetSpeed_Update", &ParalaxController::OnSetSpeed_Update);
    type.Handler("OnSetSpeed_Complete", &ParalaxController::OnSetSpeed_Complete);
}

void ParalaxController::OnFirstFrame() {
    if (_isStartFromAwake) Init();
}

void ParalaxController::OnFrame() {
    if (_curSpeed != 0) SetDistance(_curSpeed * Time::Delta());
}

// The speed is stored before the layers start, because their Init reads CurSpeed to find the
// direction of motion.
void ParalaxController::Init(float speed) {
    _curSpeed = speed;
    for (ParalaxLayer* layer : _layers) {
        if (layer && layer->Object().IsActive()) layer->Init(this);
    }
    _isInit = true;
}

// The ramp begins at the current speed, and the earlier tween is stopped first so that two never
// write the speed at once. The handler names must match those registered in Describe.
void ParalaxController::SetSpeed(float speed, float time, float delay, TweenEase easeType, Action onSetSpeedComplete) {
    _onSetSpeedComplete = std::move(onSetSpeedComplete);
    Tween::Stop(Object());
    Tween::Value(Object(), {.from = _curSpeed,
                            .to = speed,
                            .time = time,
                            .delay = delay,
                            .ease = easeType,
                            .onUpdate = "OnSetSpeed_Update",
                            .onComplete = "OnSetSpeed_Complete"});
}

void ParalaxController::SetDistance(float distance) {
    for (ParalaxLayer* layer : _layers) {
        if (layer && layer->IsInit()) layer->SetDistance(distance);
    }
}

// A snapshot: layers recycle items as they move, so the list soon goes stale.
std::vector<ParalaxItem*> ParalaxController::GetItems() const {
    std::vector<ParalaxItem*> items;
    for (const ParalaxLayer* layer : _layers) {
        if (layer) items.insert(items.end(), layer->Items().begin(), layer->Items().end());
    }
    return items;
}

}  // namespace hayloft
