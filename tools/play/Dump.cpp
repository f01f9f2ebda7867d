/*
 * Turns the live world into one line of JSON by asking the scene, the mixer, the clock and the
 * level helpers for their present state. DumpObjects finds the active objects through their
 * transforms, DumpObject describes one of them, and DumpTouch adds where it can be pressed.
 * Nothing is kept between calls.
 */
#include "play/Dump.h"

#include <nlohmann/json.hpp>

#include "platform/audio/AudioMixer.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"
#include "platform/scene/Transform.h"
#include "platform/system/Application.h"
#include "play/Levels.h"
#include "play/Solver.h"
#include "touch/TouchController.h"

namespace hayloft {
namespace {

using nlohmann::ordered_json;

// Keeps three decimals, so 1.23456 becomes 1.235.
double Rounded(double value) {
    return std::round(value * 1000) / 1000;
}

// The box around the object's hit areas while it can be pressed, and null otherwise.
ordered_json DumpTouch(const SceneObject& object) {
    // Grows to enclose the areas of several touch objects, so it may also cover gaps between them.
    // Without a TouchController it stays empty.
    std::optional<Rect> box;
    for (const TouchObject* touchObject : object.GetComponents<TouchObject>()) {
        if (!TouchController::instance || !TouchController::instance->CanBePressed(*touchObject)) continue;
        if (const std::optional<Rect> area = touchObject->HitBounds()) box = box ? box->Joined(*area) : area;
    }
    if (!box) return nullptr;
    return {Rounded(box->x), Rounded(box->y), Rounded(box->width), Rounded(box->height)};
}

ordered_json DumpObject(const SceneObject& object) {
    ordered_json types = ordered_json::array();
    for (const auto& component : object.Components()) {
        // The transform is left out because the position below already speaks for it.
        if (component.get() != &object.GetTransform()) types.push_back(component->GetType().Name());
    }
    const Vec3 position = object.GetTransform().Position();
    // An ordered_json writes its keys in the order they are added here.
    ordered_json dump;
    dump["path"] = object.Path();
    dump["types"] = std::move(types);
    dump["position"] = {Rounded(position.x), Rounded(position.y), Rounded(position.z)};
    dump["touch"] = DumpTouch(object);
    return dump;
}

ordered_json DumpObjects() {
    ordered_json objects = ordered_json::array();
    for (const Transform* transform : World::Get<Scene>().FindAll<Transform>()) {
        if (transform->Object().IsActive()) objects.push_back(DumpObject(transform->Object()));
    }
    return objects;
}

}  // namespace

std::string Dump() {
    ordered_json dump;
    dump["time"] = Rounded(Time::Now());
    dump["sounds"] = World::Get<AudioMixer>().StartedClips();
    dump["level"] = EnumName(CurrentLevel());
    dump["pieces_left"] = PiecesLeft();
    dump["links"] = Application::OpenedLinks();
    dump["objects"] = DumpObjects();
    return dump.dump();
}

}  // namespace hayloft
