/*
 * Decides when a component's life calls are due and passes its routines to the world's
 * RoutineRunner. _hadRoutines spares components that never started a routine the search for ones
 * to stop.
 */
#include "platform/scene/Component.h"

#include "platform/reflect/Type.h"
#include "platform/scene/RoutineRunner.h"
#include "platform/scene/Scene.h"
#include "platform/scene/World.h"

namespace hayloft {

void Component::Describe(Type<Component>& type) {
    type.Field("enabled", &Component::_isEnabled);
}

void Component::SetEnabled(bool isEnabled) {
    _isEnabled = isEnabled;
    UpdateLife();
}

void Component::StartRoutine(std::string_view name, Routine routine) {
    if (!_object->IsActive() || _isDestroyed) return;
    _hadRoutines = true;
    World::Get<RoutineRunner>().Start(*this, name, std::move(routine));
}

void Component::StopRoutine(std::string_view name) {
    if (_hadRoutines) World::Get<RoutineRunner>().Stop(*this, name);
}

void Component::StopAllRoutines() {
    if (std::exchange(_hadRoutines, false)) World::Get<RoutineRunner>().Stop(*this, std::nullopt);
}

// Makes whatever calls are due. Each may change the object's state, so that is read anew every time.
void Component::UpdateLife() {
    if (!_isCreated && _object->IsActive() && !_isDestroyed) {
        // Set before OnCreate, which may lead back here. If it calls SetEnabled(false), the inner
        // call finds nothing to do, and the outer one then reads the new state and skips OnEnable.
        _isCreated = true;
        World::Get<Scene>().Welcome(*this);
        Guarded([this] { OnCreate(); });
    }
    const bool isLive = _isEnabled && _object->IsActive() && !_isDestroyed;
    if (isLive == _isLive) return;
    _isLive = isLive;
    Guarded([this] { _isLive ? OnEnable() : OnDisable(); });
}

}  // namespace hayloft
