#pragma once

#include "scenes/shared/PooledObject.h"

namespace hayloft {

class Chicken_Hay;
class ParticleSystem;
class Puzzle_ObjectPlugin_Jump;
class Puzzle_ObjectPlugin_Move;
class SpriteRenderer;

// A hatching chick. Every hop shakes off a piece of its shell, and after the last it runs out of the yard.
class Chicken_ChickEgg : public PooledObject {
public:
    static void Describe(Type<Chicken_ChickEgg>& type);

    void InitPool(Puzzle_ObjectPool* objectPool) override;
    void Play(Chicken_Hay* hay);

private:
    bool IsOutOfShell() const { return _tapCount >= std::ssize(_spriteRenderers); }
    void EggsUpdate();
    void ParticlesPlay();
    void OnObjectPlugin_JumpStart();
    void OnObjectPlugin_JumpComplete();
    void OnMove_Start();
    void OnMove_Complete();

    std::vector<Ref<ParticleSystem>> _particleSystems;
    // The pieces of shell, in the order they come off.
    std::vector<Ref<SpriteRenderer>> _spriteRenderers;
    // The hatching hop brings it to 0.
    int _tapCount = -1;
    Ref<Chicken_Hay> _hay;
    Ref<Puzzle_ObjectPlugin_Jump> _pluginJump;
    Ref<Puzzle_ObjectPlugin_Move> _pluginMove;
};

}  // namespace hayloft
