/*
 * Carries a puzzle object through set-up, touch, placing and the panel's leaving, and finds the
 * markers behind a point. Init comes first, since it readies the transformer, the touch object and
 * the plugins that later steps use. Without a slot container the object becomes placed within
 * Init, whereas a piece gets there through SetCollect_Complete. State changes before the plugins
 * are told, so they and the hooks see the new one.
 */
#include "puzzle/Puzzle_Object.h"

#include "motion/ObjectSize.h"
#include "motion/ObjectTransformer.h"
#include "motion/Object_Jelly.h"
#include "platform/content/ContentCheck.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics.h"
#include "platform/reflect/Type.h"
#include "puzzle/panel/Puzzle_SlotContainer.h"
#include "puzzle/plugins/Puzzle_ObjectPlugin_SkeletonAnim.h"

namespace hayloft {

void Puzzle_Object::Describe(Type<Puzzle_Object>& type) {
    type.Field("_transform", &Puzzle_Object::_transform).OrOwn().Required();
    type.Field("_objectTransformer", &Puzzle_Object::_objectTransformer).OrOwn().Required();
    type.Field("_touchObject", &Puzzle_Object::_touchObject).OrOwn().Required();
    type.Field("_objectSize", &Puzzle_Object::_objectSize).OrOwn();
    type.Field("_slotContainer", &Puzzle_Object::_slotContainer);
    type.Field("_jelly", &Puzzle_Object::_jelly);
    type.Field("_plugins", &Puzzle_Object::_plugins);
}

void Puzzle_Object::Check(ContentCheck& check) const {
    check.Require(!_slotContainer || _objectSize, "_objectSize", "a piece needs its bounds");
    check.Require(Object().GetComponents<Puzzle_Object>().size() == 1, "_touchObject",
                  "two puzzle objects share it; let one class derive from the other");
    for (const Puzzle_ObjectPlugin* plugin : _plugins) {
        check.Require(plugin != nullptr, "_plugins", "has an empty entry");
        // A plugin listed twice would be set up twice and hear of each step twice.
        check.Require(std::ranges::count(_plugins, plugin) == 1, "_plugins", "lists a plugin twice");
    }
    for (const Puzzle_ObjectPlugin* plugin : _plugins) plugin->CheckOwner(*this, check);
}

void Puzzle_Object::Init() {
    // The flag is set before SetUp runs, so an Init called from within a plugin's set-up does not
    // start it over.
    if (!std::exchange(_isInit, true)) SetUp();
    init();
    if (_slotContainer) return;

    BecomePlaced();
    TellPlugins(&Puzzle_ObjectPlugin::SetCollect_InitComplete);
    setCollect_InitComplete();
}

// The transformer and the touch object come before the plugins, so that a plugin's init() can use
// them. The first plugin that finds a skeleton plugin among its components settles
// _pluginSkeleton, which is still null in the init() of that plugin and of those before it.
void Puzzle_Object::SetUp() {
    _objectTransformer->Init(_transform);
    _touchObject->Init();
    for (Puzzle_ObjectPlugin* plugin : _plugins) {
        plugin->Init(this);
        if (!_pluginSkeleton) _pluginSkeleton = plugin->GetComponent<Puzzle_ObjectPlugin_SkeletonAnim>();
    }
}

void Puzzle_Object::BecomePlaced() {
    _objectTransformer->Save(kPlacedPose, true);
    SetTouchable(true);
    _isCollectComplete = true;
}

void Puzzle_Object::SetTouchable(bool flag) {
    _touchObject->SetTouchable(flag);
}

void Puzzle_Object::SetCollect_Start() {
    TellPlugins(&Puzzle_ObjectPlugin::SetCollect_Start);
    OnObject_CollectStart(this);
    setCollect_Start();
}

void Puzzle_Object::SetCollect_Complete() {
    // This step is for pieces, whose _objectSize Check demands; in other objects it may be null.
    _objectSize->ReInit();
    BecomePlaced();
    TellPlugins(&Puzzle_ObjectPlugin::SetCollect_Complete);
    OnObject_CollectComplete(this);
    setCollect_Complete();
}

void Puzzle_Object::OnPuzzlePlane_HideStart() {
    TellPlugins(&Puzzle_ObjectPlugin::OnPuzzlePlane_HideStart);
    onPuzzlePlane_HideStart();
}

void Puzzle_Object::OnPuzzlePlane_HideComplete() {
    TellPlugins(&Puzzle_ObjectPlugin::OnPuzzlePlane_HideComplete);
    onPuzzlePlane_HideComplete();
}

void Puzzle_Object::OnTouch_Down(TouchObject*, const Touches& touches) {
    // Of several touches at once the first is kept; the list must not be empty.
    _touchFingerId = touches.front().fingerId;
    TellPlugins(&Puzzle_ObjectPlugin::OnTouch_Down, touches);
    onTouch_Down(touches);
}

void Puzzle_Object::OnTouch_Up(TouchObject*, const Touches& touches) {
    TellPlugins(&Puzzle_ObjectPlugin::OnTouch_Up, touches);
    onTouch_Up(touches);
}

void Puzzle_Object::OnTouch_UpOutside(TouchObject*, const Touches& touches) {
    TellPlugins(&Puzzle_ObjectPlugin::OnTouch_UpOutside, touches);
    onTouch_UpOutside(touches);
}

void Puzzle_Object::OnTouch_UpUniversal(TouchObject*, const Touches& touches) {
    // Cleared first, so that the plugins and the hook already read kNoFinger. The lift of another
    // finger leaves it alone: with 2 stored, a release of finger 3 changes nothing.
    if (std::ranges::count(touches, _touchFingerId, &Touch::fingerId) > 0) _touchFingerId = kNoFinger;
    TellPlugins(&Puzzle_ObjectPlugin::OnTouch_UpUniversal, touches);
    onTouch_UpUniversal(touches);
}

Transform* Puzzle_Object::TransformPosition() const {
    return _objectTransformer->TransformPosition();
}

Transform* Puzzle_Object::TransformRotation() const {
    return _objectTransformer->TransformRotation();
}

Transform* Puzzle_Object::TransformScale() const {
    return _objectTransformer->TransformScale();
}

Markers Puzzle_Object::RaycastColliders(Vec3 worldPos, int maxCount) {
    Markers markers;
    for (const Collider2D* hit : Physics::CollidersAt(worldPos)) {
        auto* marker = hit->GetComponent<Puzzle_ObjectCollider>();
        // A marker must lie strictly behind the point: for a point at z 0, one at z 0 is skipped
        // and one at z 2 is kept.
        if (!marker || marker->GetTransform().Position().z <= worldPos.z) continue;
        markers.push_back(marker);
        if (maxCount > 0) break;
    }
    return markers;
}

Markers Puzzle_Object::RaycastColliders(Vec3 worldPos, std::string_view objectTag, int maxCount) {
    return RaycastColliders(worldPos, std::vector{std::string(objectTag)}, maxCount);
}

Markers Puzzle_Object::RaycastColliders(Vec3 worldPos, const std::vector<std::string>& objectsTag, int maxCount) {
    Markers markers = RaycastColliders(worldPos, maxCount);
    // The tags are applied after the cut by `maxCount`: with 1, a "pool" in front of a "bucket"
    // gives an empty list when "bucket" is asked for.
    std::erase_if(markers, [&](const Puzzle_ObjectCollider* marker) { return !marker->HasTagIn(objectsTag); });
    return markers;
}

}  // namespace hayloft
