/*
 * Runs particles from birth to removal and turns them into sprites to draw. While a system is
 * enabled, a service advances it in the animation phase: particles in flight move, new ones are
 * emitted, and the outlived ones are erased. A run may end before its last particle does, so
 * running and playing are separate states, and the stop event waits for both. Sway, growth and
 * fading are not stored but worked out from a particle's age when it is drawn or measured.
 */
#include "platform/particles/ParticleSystem.h"

#include "platform/content/ContentCheck.h"
#include "platform/reflect/Type.h"
#include "platform/render/DrawList.h"
#include "platform/scene/Random.h"
#include "platform/scene/Roster.h"
#include "platform/scene/Time.h"

namespace hayloft {
namespace {

// Keeps a child who taps without end from slowing the game.
constexpr std::size_t kMostParticles = 256;
constexpr float kSwaysPerSecond = 0.9f;
// Without a curve of its own a particle fades over this last share of its life.
constexpr float kFadeShare = 0.3f;

}  // namespace

// Advances the live particle systems.
class ParticleService : public Service {
public:
    void Step(FramePhase phase) override {
        if (phase == FramePhase::Animation)
            systems.ForEach([](ParticleSystem& system) { system.Advance(Time::Delta()); });
    }

    Roster<ParticleSystem> systems;
};

void ParticleSystem::Describe(Type<ParticleSystem>& type) {
    type.Base<Renderer>();
    type.Field("sprites", &ParticleSystem::_sprites).Required();
    type.Field("colors", &ParticleSystem::_colors);
    type.Field("space", &ParticleSystem::_space);
    type.Field("playOnEnable", &ParticleSystem::_playsOnEnable);
    type.Field("loop", &ParticleSystem::_isLooping);
    type.Field("emission", &ParticleSystem::_isEmitting);
    type.Field("duration", &ParticleSystem::_duration);
    type.Field("burst", &ParticleSystem::_burst);
    type.Field("rate", &ParticleSystem::_rate);
    type.Field("area", &ParticleSystem::_area);
    type.Field("lifetime", &ParticleSystem::_lifetime);
    type.Field("direction", &ParticleSystem::_direction);
    type.Field("speed", &ParticleSystem::_speed);
    type.Field("gravity", &ParticleSystem::_gravity);
    type.Field("drag", &ParticleSystem::_drag);
    type.Field("sway", &ParticleSystem::_sway);
    type.Field("angle", &ParticleSystem::_angle);
    type.Field("spin", &ParticleSystem::_spin);
    type.Field("faceMotion", &ParticleSystem::_facesMotion);
    type.Field("scale", &ParticleSystem::_scale);
    type.Field("scaleOverLife", &ParticleSystem::_scaleOverLife);
    type.Field("alphaOverLife", &ParticleSystem::_alphaOverLife);
}

// A rate alone is not enough: with no loop and a duration of 0, Emit counts 0 seconds of flow and
// the run ends in its first step.
void ParticleSystem::Check(ContentCheck& check) const {
    const bool flows = _rate > 0 && (_isLooping || _duration > 0);
    check.Require(_burst > 0 || flows, "burst", "without a burst it needs a rate, and a duration or a loop");
}

void ParticleSystem::Play() {
    // Not IsLive: a parent that wakes may ask before this component has heard of it.
    if (!IsEnabled() || !Object().IsActive()) return;
    _isPlaying = _isRunning = _isBurstDue = true;
    _runTime = 0;
}

void ParticleSystem::OnEnable() {
    World::Get<ParticleService>().systems.Add(this);
    if (_playsOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    World::Get<ParticleService>().systems.Remove(this);
    _particles.clear();
    _isPlaying = _isRunning = false;
}

// Old particles move before Emit adds new ones, because Emit already moves each new one by its own
// age. Erasing comes after both, so a particle born past its lifetime is never drawn.
void ParticleSystem::Advance(float seconds) {
    if (!_isPlaying) return;
    for (Particle& particle : _particles) Move(particle, seconds);
    if (_isRunning) Emit(seconds);
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (_isRunning || !_particles.empty()) return;
    // Cleared before the event, so that a listener can call Play without having the new run
    // switched off again.
    _isPlaying = false;
    OnStopped();
}

// The stream adds rate times seconds to _owed and gives one particle for each whole unit. At a
// rate of 10 and a step of 0.25 s, 2.5 are owed: the first is born 0.15 s old, the second 0.05 s,
// and 0.5 waits for the next step. The last step of a run that does not loop counts only the time
// left in its duration.
void ParticleSystem::Emit(float seconds) {
    const auto add = [this](float age, Vec2 directions) {
        // NewParticle picks from _sprites, so it must not be empty here. Particles refused while
        // emission is off or the limit is reached are lost, not postponed.
        if (_isEmitting && !_sprites.empty() && _particles.size() < kMostParticles) {
            Move(_particles.emplace_back(NewParticle(directions)), age);
        }
    };
    if (std::exchange(_isBurstDue, false)) {
        // Each takes its own sector, so that a burst is never lopsided.
        const float sector = (_direction.y - _direction.x) / static_cast<float>(std::max(_burst, 1));
        // With directions from 0 to 360 and a burst of 4 a sector is 90 degrees, so the second
        // particle draws from 90 to 180.
        for (int i = 0; i < _burst; ++i) add(0, _direction.x + Vec2(i, i + 1) * sector);
    }
    // Each has the age that it would have at any frame rate, so a stream is even and not a row of clumps.
    _owed += _rate * (_isLooping ? seconds : std::min(seconds, _duration - _runTime));
    while (_owed >= 1) add(--_owed / _rate, _direction);

    _runTime += seconds;
    if (_runTime < _duration) return;
    // The excess is carried over, so loops keep their beat: at a duration of 2, a time of 2.1
    // becomes 0.1.
    _runTime -= _duration;
    _isRunning = _isLooping;
    // A loop with a duration of 0 gets here in every step; the second condition keeps it from
    // bursting each time.
    _isBurstDue = _isLooping && _duration > 0;
}

ParticleSystem::Particle ParticleSystem::NewParticle(Vec2 directions) const {
    const auto onCircle = [](float degrees) { return Vec2(std::cos(Radians(degrees)), std::sin(Radians(degrees))); };
    Particle particle;
    particle.sprite = _sprites[Random::Index(_sprites.size())].get();
    particle.color = _colors.empty() ? Color() : _colors[Random::Index(_colors.size())];
    particle.position = onCircle(Random::Range(0.0f, 360.0f)) * _area / 2.0f;
    // The root spreads particles evenly over the ellipse, whose full width and height are _area. A
    // quarter of the draws are below 0.25 and land within half the radius, which is a quarter of
    // the surface. Without it they would crowd the centre.
    particle.position *= std::sqrt(Random::Range(0.0f, 1.0f));
    particle.velocity = onCircle(Random::Range(directions));
    particle.velocity *= Random::Range(_speed);
    particle.angle = Random::Range(_angle);
    particle.spin = Random::Range(_spin);
    particle.scale = Random::Range(_scale);
    particle.swayPhase = Random::Range(0.0f, 1.0f);
    particle.lifetime = Random::Range(_lifetime);
    // The object's pose is applied once, at birth, so its later moves do not reach the particle.
    // In local space PoseOf applies it at each use instead.
    if (_space == ParticleSpace::world) {
        const Affine& toWorld = GetTransform().ToWorld();
        particle.position = toWorld.Point(particle.position);
        particle.velocity = toWorld.Vector(particle.velocity);
        // A particle has one scale, so an uneven one is averaged by area: 2 by 8 gives 4. A
        // mirrored object has a negative determinant, hence the abs.
        particle.scale *= std::sqrt(std::abs(toWorld.Determinant()));
    }
    return particle;
}

// Moves by the mean of the old and new velocity, which is exact when there is no drag. From rest
// with a gravity of 10, half a second gives a velocity of -5 and a fall of 1.25. The exponential
// makes drag slow a particle equally however the time is cut into steps.
void ParticleSystem::Move(Particle& particle, float seconds) const {
    const Vec2 before = particle.velocity;
    particle.velocity = before * std::exp(-_drag * seconds) - Vec2(0, _gravity * seconds);
    particle.position += (before + particle.velocity) / 2.0f * seconds;
    particle.age += seconds;
}

Affine ParticleSystem::PoseOf(const Particle& particle) const {
    const auto swayAt = [&](float age) {
        return _sway * std::sin(2 * kPi * (particle.swayPhase + age * kSwaysPerSecond));
    };
    // Taking off the sway at age 0 lets each particle start exactly where it was born, whatever
    // its phase.
    const Vec2 position = particle.position + Vec2(swayAt(particle.age) - swayAt(0), 0);
    const float heading = _facesMotion ? Degrees(std::atan2(particle.velocity.y, particle.velocity.x)) : 0;
    // Advance has erased whatever reached its lifetime, so the lifetime is above 0 here and the
    // quotient below 1.
    const float growth = _scaleOverLife.IsEmpty() ? 1 : _scaleOverLife.Evaluate(particle.age / particle.lifetime);
    // A growth curve that dips below 0 would turn the sprite over, so it is held at 0.
    const Affine pose = Affine::From(position, heading + particle.angle + particle.spin * particle.age,
                                     Vec2(particle.scale * std::max(growth, 0.0f)));
    return _space == ParticleSpace::world ? pose : GetTransform().ToWorld() * pose;
}

Rect ParticleSystem::Bounds() const {
    // The object's own position is always included, so a system without particles still has a
    // place.
    Rect bounds = Rect::Around(GetTransform().Position(), Vec2(0));
    for (const Particle& particle : _particles) {
        if (particle.sprite) bounds = bounds.Joined(PoseOf(particle).Bounds(particle.sprite->rect));
    }
    return bounds;
}

void ParticleSystem::Draw(DrawList& list) const {
    for (const Particle& particle : _particles) {
        if (!particle.sprite) continue;
        const float life = particle.age / particle.lifetime;
        // Without a curve, alpha stays at 1 until 0.7 of the life; at 0.85 it is 0.15 / 0.3 = 0.5.
        const float alpha = Clamp01(_alphaOverLife.IsEmpty() ? (1 - life) / kFadeShare : _alphaOverLife.Evaluate(life));
        list.Add(*particle.sprite, PoseOf(particle), GetColor() * particle.color * Color().WithAlpha(alpha));
    }
}

}  // namespace hayloft
