#pragma once

#include "motion/ObjectAnimation.h"
#include "scenes/bee/Bee_Host.h"

namespace hayloft {

class Bee_PotHoney;
class ExtPaticleSystem;
class ObjectAnimator;
class ObjectAnimator_Path;

// The pot's lid, which is shut while it counts as shown.
class Bee_PotCap : public Component {
public:
    static void Describe(Type<Bee_PotCap>& type);

    void Init() { _objectAnimation->Init(); }
    void Open() { _objectAnimation->Hide(); }
    void Close(ObjectAnimation::actionObjectAnimation onActionComplete) {
        _objectAnimation->Show(std::move(onActionComplete));
    }

private:
    Ref<ObjectAnimation> _objectAnimation;
};

// Four pours fill it. Then it makes its trip, sparkles, vanishes in steam and comes back empty.
class Bee_Pot : public Bee_Host {
public:
    static void Describe(Type<Bee_Pot>& type);

    // Whether it stands in its place and has room.
    bool CheckAddHoney() const;
    bool CheckBeeConnect() const override { return CheckAddHoney(); }
    // One pour, with the lid open for as long.
    void AddHoney(float time);
    // Vanishes, if both the sparkles and the honey's wobble are over.
    void SetSteam();
    // Comes back after a pause.
    void SetShow();

protected:
    void init() override;
    void setCollect_Complete() override { _objectAnimation->Init(); }
    void onTouch_Down(const Touches& touches) override;

private:
    void Clink();
    void OnHoney_AddComplete();
    void OnCap_CloseComplete();
    void OnPot_AnimatorComplete();
    void OnPot_ParticlesComplete();
    void OnPot_JellyHoneyComplete();
    Routine OnShow_Delay();
    void OnPot_ShowComplete() { Clink(); }

    Ref<ObjectAnimation> _objectAnimation;
    Ref<Bee_PotCap> _cap;
    Ref<Bee_PotHoney> _honey;
    Ref<ExtPaticleSystem> _extPaticleStars;
    Ref<ExtPaticleSystem> _extPaticleSteam;
    Ref<Object_Jelly> _jellyHoney;
    Ref<ObjectAnimator> _animator;
    Ref<ObjectAnimator_Path> _animatorPath;
    bool _isHoneyJellyComplete = false;
    bool _isHoneyParticlesComplete = false;
};

}  // namespace hayloft
