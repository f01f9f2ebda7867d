/*
 * Turns the contacts of a trigger into a list of markers and into events about them. Colliders
 * without a Puzzle_ObjectCollider are ignored. Enter adds a marker, Exit removes it, and Stay is
 * passed on only for a marker in the list. Others can listen to the events or ask for the markers
 * by tag.
 */
#include "puzzle/eating/Puzzle_ObjectPlugin_Collision.h"

#include "platform/content/ContentCheck.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics.h"
#include "platform/reflect/Type.h"

namespace hayloft {

void Puzzle_ObjectPlugin_Collision::Describe(Type<Puzzle_ObjectPlugin_Collision>& type) {
    type.Field("_collider2D", &Puzzle_ObjectPlugin_Collision::_collider2D).OrOwn().Required();
}

void Puzzle_ObjectPlugin_Collision::Check(ContentCheck& check) const {
    check.Require(_collider2D->IsTrigger(), "_collider2D", "must be a trigger");
}

void Puzzle_ObjectPlugin_Collision::init() {
    // It stays off until SetCollect_InitComplete or SetCollect_Complete switches it on.
    SetActive(false);
    _collider2D->OnContact_Enter.Add(this, &Puzzle_ObjectPlugin_Collision::OnContact_Enter);
    _collider2D->OnContact_Stay.Add(this, &Puzzle_ObjectPlugin_Collision::OnContact_Stay);
    _collider2D->OnContact_Exit.Add(this, &Puzzle_ObjectPlugin_Collision::OnContact_Exit);
}

void Puzzle_ObjectPlugin_Collision::SetActive(bool flag) {
    _collider2D->SetEnabled(flag);
}

Markers Puzzle_ObjectPlugin_Collision::GetTags(const std::vector<std::string>& objectTags) const {
    Markers markers;
    for (Puzzle_ObjectCollider* marker : _objects) {
        // An entry can read as null, and is then passed over. The order of entry is kept, and an
        // eater relies on it to take the food that came first.
        if (marker && marker->HasTagIn(objectTags)) markers.push_back(marker);
    }
    return markers;
}

bool Puzzle_ObjectPlugin_Collision::RaycastCheck(Vec3 worldPos, int maxCount) const {
    const std::vector<Collider2D*> hits = Physics::CollidersAt(worldPos);
    const auto own = std::ranges::find(hits, _collider2D.Get());
    // The value of `maxCount` is not a real count: 1 and 3 ask for the same thing, that the sensor
    // is the first hit.
    return own != hits.end() && (maxCount <= 0 || own == hits.begin());
}

void Puzzle_ObjectPlugin_Collision::OnContact_Enter(Collider2D* other) {
    auto* marker = other->GetComponent<Puzzle_ObjectCollider>();
    // A repeated Enter for a marker that is already inside neither adds it twice nor raises a
    // second event.
    if (!marker || IsInside(marker)) return;
    // The list is changed before the event, so a listener that calls GetTags finds the new marker
    // in it.
    _objects.emplace_back(marker);
    OnPluginCollision_Enter2D(this, marker);
}

void Puzzle_ObjectPlugin_Collision::OnContact_Stay(Collider2D* other) {
    auto* marker = other->GetComponent<Puzzle_ObjectCollider>();
    if (marker && IsInside(marker)) OnPluginCollision_Stay2D(this, marker);
}

void Puzzle_ObjectPlugin_Collision::OnContact_Exit(Collider2D* other) {
    auto* marker = other->GetComponent<Puzzle_ObjectCollider>();
    // A marker that was never listed leaves silently, so an exit event has an enter event before
    // it.
    if (marker && std::erase(_objects, marker) > 0) OnPluginCollision_Exit2D(this, marker);
}

}  // namespace hayloft
