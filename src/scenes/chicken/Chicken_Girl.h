#pragma once

#include "puzzle/Puzzle_Object.h"
#include "puzzle/plugins/Puzzle_ObjectPlugin_SkeletonAnim.h"

namespace hayloft {

class ParticleSystem;

// An animal that the girl feeds.
class IChicken_Girl {
public:
    virtual ~IChicken_Girl() = default;
    virtual void SetFeed() = 0;
};

// Throws grain when she is tapped, which brings the hens running.
class Chicken_Girl : public Puzzle_Object {
public:
    static void Describe(Type<Chicken_Girl>& type);
    void Check(ContentCheck& check) const override;

protected:
    void init() override;

private:
    std::optional<AnimKeys> OnSkeletonAnim_TouchDown(AnimKeys defAnims);
    void OnSkeletonAnim_Event(const TrackEntryPtr& entry, const AnimationEvent& event);

    Ref<ParticleSystem> _particleSystem;
    std::vector<Ref<Puzzle_Object>> _feedings;
};

}  // namespace hayloft
