/*
 * A tap on the girl feeds each listed animal, and events in her animation switch the grain on and
 * off. The list holds plain puzzle objects, which are cast to IChicken_Girl when they are fed.
 */
#include "scenes/chicken/Chicken_Girl.h"

#include "platform/content/ContentCheck.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/reflect/Type.h"

namespace hayloft {

void Chicken_Girl::Describe(Type<Chicken_Girl>& type) {
    type.Base<Puzzle_Object>();
    type.Field("_particleSystem", &Chicken_Girl::_particleSystem).Required();
    type.Field("_feedings", &Chicken_Girl::_feedings);
}

void Chicken_Girl::Check(ContentCheck& check) const {
    Puzzle_Object::Check(check);
    for (Puzzle_Object* animal : _feedings) {
        // The tap casts to a reference, which throws on an object of another kind, so the list is
        // checked for that here.
        check.Require(dynamic_cast<IChicken_Girl*>(animal) != nullptr, "_feedings", "lists what cannot be fed");
    }
}

void Chicken_Girl::init() {
    _pluginSkeleton->OnSkeletonAnim_TouchDown = {this, &Chicken_Girl::OnSkeletonAnim_TouchDown};
    _pluginSkeleton->Skeleton().CustomEvent.Add(this, &Chicken_Girl::OnSkeletonAnim_Event);
}

std::optional<AnimKeys> Chicken_Girl::OnSkeletonAnim_TouchDown(AnimKeys defAnims) {
    // A tap during any other animation feeds nobody, so one throw is counted once.
    if (_pluginSkeleton->GetPlayKey() != "idle") return std::nullopt;
    for (const Ref<Puzzle_Object>& animal : _feedings) dynamic_cast<IChicken_Girl&>(*animal).SetFeed();
    return defAnims;
}

void Chicken_Girl::OnSkeletonAnim_Event(const TrackEntryPtr&, const AnimationEvent& event) {
    // Any event but "feed_start" ends the grain, whatever its name.
    _particleSystem->SetEmissionEnabled(event.name == "feed_start");
}

}  // namespace hayloft
