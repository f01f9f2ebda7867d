/*
 * Takes components from creation to destruction, one pass for each frame phase it answers. A
 * newcomer waits until it is live, has its first frame and joins the workers, whose frames run
 * later in the same step. Destruction is queued, and its pass says farewell before it frees
 * anything.
 */
#include "platform/scene/Scene.h"

#include "platform/scene/Transform.h"

namespace hayloft {

void Scene::Step(FramePhase phase) {
    if (phase == FramePhase::FirstFrame) RunFirstFrames();
    if (phase == FramePhase::Frame) RunFrames();
    if (phase == FramePhase::Destruction) RunDestruction();
}

void Scene::NotifyFocus(bool hasFocus) {
    for (Component* component : FindAll<Component>()) {
        if (component->IsLive()) Guarded([&] { component->OnFocus(hasFocus); });
    }
}

void Scene::Clear() {
    // Newest first, so that screens go before the services of the start scene. A farewell may create objects.
    while (!_roots.empty()) {
        DestroyLater(*_roots.back());
        RunDestruction();
    }
}

void Scene::Welcome(Component& component) {
    _newcomers.emplace_back(&component);
}

void Scene::RunFirstFrames() {
    // By index: what is created here has its first frame in the same pass.
    for (size_t i = 0; i < _newcomers.size(); ++i) {
        Component* component = _newcomers[i];
        // A component that is not live keeps its place among the newcomers and is tried again in
        // the next frame.
        if (!component || !component->IsLive()) continue;
        component->_hadFirstFrame = true;
        // A leader goes in front of the whole list, so of two leaders the later newcomer runs
        // first.
        _workers.emplace(component->LeadsFrame() ? _workers.begin() : _workers.end(), component);
        Guarded([&] { component->OnFirstFrame(); });
    }
    std::erase_if(_newcomers, [](const Ref<Component>& component) { return !component || component->_hadFirstFrame; });
}

void Scene::RunFrames() {
    for (Component* component : _workers) {
        if (component && component->IsLive()) Guarded([&] { component->OnFrame(); });
    }
    std::erase_if(_workers, [](const Ref<Component>& component) { return !component || !component->_hasFrameWork; });
}

void Scene::RunDestruction() {
    while (!_doomedObjects.empty() || !_doomedComponents.empty()) {
        // Taking the queue out first lets a farewell queue more without disturbing this loop; the
        // outer loop picks those up.
        for (Component* component : std::exchange(_doomedComponents, {})) {
            if (!component) continue;
            Retire({component});
            std::erase_if(component->Object()._components, [&](const auto& own) { return own.get() == component; });
        }
        for (SceneObject* object : std::exchange(_doomedObjects, {})) {
            if (!object) continue;
            // A farewell may move more objects into the subtree.
            for (auto doomed = object->GetComponentsInChildren<Component>();
                 !std::ranges::all_of(doomed, &Component::_isDestroyed);
                 doomed = object->GetComponentsInChildren<Component>()) {
                Retire(doomed);
            }
            // This puts the object last among the roots, so that pop_back frees the right one:
            // with roots A, B, C, destroying A gives B, C, A and then B, C.
            object->MoveUnder(nullptr);
            _roots.pop_back();
        }
    }
}

void Scene::Retire(const std::vector<Component*>& components) {
    for (Component* component : components) {
        // Marked before its handler runs, so a component listed again is not told twice.
        if (std::exchange(component->_isDestroyed, true)) continue;
        component->StopAllRoutines();
        component->UpdateLife();
        if (component->_isCreated) Guarded([&] { component->OnDestroy(); });
    }
}

}  // namespace hayloft
