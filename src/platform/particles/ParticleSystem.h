#pragma once

#include <vector>

#include "platform/content/Bundle.h"
#include "platform/core/Curve.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

namespace hayloft {

// In `world` a particle leaves its object behind; in `local` it moves, turns and scales with it.
NAMED_ENUM(ParticleSpace, world, local);

// Throws out small sprites that fly, fall, spin and fade. A Vec2 that is not a place or a size is a range, from which
// each particle draws its own value. docs/templates.md explains the fields.
class ParticleSystem : public Renderer {
public:
    static void Describe(Type<ParticleSystem>& type);

    // Starts a run from its beginning, burst included; particles in flight stay. Does nothing unless it is live.
    void Play();
    // Ends the run. It has stopped once the particles in flight are gone.
    void Stop() { _isRunning = false; }
    bool IsPlaying() const { return _isPlaying; }

    // A run goes on while emission is off, but gives no particles.
    bool IsEmissionEnabled() const { return _isEmitting; }
    void SetEmissionEnabled(bool isEmitting) { _isEmitting = isEmitting; }

    std::size_t ParticleCount() const { return _particles.size(); }

    Rect Bounds() const override;
    void Draw(DrawList& list) const override;
    void Check(ContentCheck& check) const override;

    // The run is over and its last particle gone. A system that stops being live is cleared without a word.
    Event<void()> OnStopped;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ParticleService;

    struct Particle {
        const Sprite* sprite;
        Color color;
        Vec2 position;
        Vec2 velocity;
        float angle;
        float spin;
        float scale;
        float swayPhase;
        float lifetime;
        float age = 0;
    };

    void Advance(float seconds);
    void Emit(float seconds);
    Particle NewParticle(Vec2 directions) const;
    void Move(Particle& particle, float seconds) const;
    Affine PoseOf(const Particle& particle) const;

    std::vector<Asset<Sprite>> _sprites;
    std::vector<Color> _colors;
    ParticleSpace _space = ParticleSpace::world;
    bool _playsOnEnable = false;
    bool _isLooping = false;
    bool _isEmitting = true;
    float _duration = 0;
    int _burst = 0;
    float _rate = 0;
    Vec2 _area{0};
    Vec2 _lifetime{1};
    Vec2 _direction{0, 360};
    Vec2 _speed{0.5f};
    float _gravity = 0;
    float _drag = 0;
    float _sway = 0;
    Vec2 _angle{0};
    Vec2 _spin{0};
    bool _facesMotion = false;
    Vec2 _scale{1};
    Curve _scaleOverLife;
    Curve _alphaOverLife;

    std::vector<Particle> _particles;
    bool _isPlaying = false;
    bool _isRunning = false;
    bool _isBurstDue = false;
    float _runTime = 0;
    // The part of a particle that the rate has earned and not yet given.
    float _owed = 0;
};

}  // namespace hayloft
