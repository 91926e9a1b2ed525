#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/ui/Graphic.h"

namespace engine {

struct Sprite;

/// Where live particles are kept: moving the emitter drags local ones along and leaves world ones behind.
enum class ParticleSpace { Local, World };

/// A number of particles released at a time after the emitter starts.
struct ParticleBurst {
    float time = 0.0f;
    int count = 10;
};

/// Particles drawn on a canvas: released in bursts and at a rate, each with a lifetime, a speed in a
/// cone, a size and a colour that follow curves over its life. Units are the rect's (canvas units).
class ParticleEmitter : public Graphic {
public:
    ParticleEmitter();

    /// Seconds of one emission cycle; bursts repeat each cycle while looping.
    float duration = 1.0f;
    bool looping = true;
    bool playOnAwake = true;
    bool unscaledTime = false;
    ParticleSpace simulationSpace = ParticleSpace::Local;
    int maxParticles = 500;

    /// Particles per second while playing.
    float rateOverTime = 10.0f;
    std::vector<ParticleBurst> bursts;

    float minLifetime = 1.0f, maxLifetime = 1.0f;
    float minSpeed = 100.0f, maxSpeed = 100.0f;
    float minSize = 10.0f, maxSize = 10.0f;
    /// Direction of travel in degrees (90 is up) and the full width of the cone around it.
    float direction = 90.0f;
    float spread = 360.0f;
    /// Particles start anywhere in a disc of this radius around the emitter.
    float radius = 0.0f;
    /// Units per second squared.
    Vector2 gravity;
    /// Multiplies the size over the particle's life (0..1); no keys keeps it.
    AnimationCurve sizeOverLifetime;
    /// The colour at birth and at death, blended over the life; multiplied by the graphic's colour.
    Color startColor = Color::white();
    Color endColor = Color::white();
    /// Drawn on each particle; none draws flat squares.
    std::shared_ptr<const Sprite> sprite;

    /// Starts (or restarts) emitting, here and in emitters below when `withChildren`.
    void Play(bool withChildren = true);
    /// Stops emitting; live particles run out unless `clear`.
    void Stop(bool withChildren = true, bool clear = false);
    /// Removes every live particle.
    void Clear(bool withChildren = true);
    /// Releases `count` particles now, playing or not.
    void Emit(int count);
    /// Sets the random seed (the sequence restarts).
    void SetSeed(std::uint32_t seed) { rng_.seed(seed); }

    /// True while emitting or while particles are alive.
    bool isPlaying() const { return emitting_ || !particles_.empty(); }
    bool isEmitting() const { return emitting_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }

    void Draw(DrawContext& ctx) override;

protected:
    void Awake() override;
    void Update() override;

private:
    struct Particle {
        Vector2 position;
        Vector2 velocity;
        float age = 0.0f;
        float lifetime = 1.0f;
        float size = 1.0f;
    };
    float Range(float a, float b);
    void Step(float dt);
    std::vector<ParticleEmitter*> Family(bool withChildren);

    std::vector<Particle> particles_;
    std::mt19937 rng_;
    bool emitting_ = false;
    float cycleTime_ = 0.0f;
    int ratedInCycle_ = 0;
    std::size_t nextBurst_ = 0;
};

}  // namespace engine
