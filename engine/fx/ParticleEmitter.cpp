/*
 * Simulates particles and draws them as one mesh of squares. On each Update, Step ages and moves
 * the live particles, drops the expired ones, then advances the emission cycle and calls Emit for
 * the bursts and rate that fall due. Draw only reads the result. Play resets the cycle counters
 * that Step relies on, while Stop just ends emission, so Step keeps moving what is alive.
 */
#include "engine/fx/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Sprite.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

// The seed is fixed, so emitters with equal settings and steps produce equal sequences until
// SetSeed is called.
ParticleEmitter::ParticleEmitter() : rng_(0x9E3779B9u) { raycastTarget = false; }

float ParticleEmitter::Range(float a, float b) {
    // An empty or reversed range gives its lower argument and draws no random number, since the
    // distribution needs a <= b.
    if (b <= a) return a;
    return std::uniform_real_distribution<float>(a, b)(rng_);
}

std::vector<ParticleEmitter*> ParticleEmitter::Family(bool withChildren) {
    if (!withChildren) return {this};
    return gameObject()->GetComponentsInChildren<ParticleEmitter>(true);
}

void ParticleEmitter::Awake() {
    if (playOnAwake) Play(false);
}

void ParticleEmitter::Play(bool withChildren) {
    for (ParticleEmitter* e : Family(withChildren)) {
        // Step walks the bursts with one forward index, so they must be in time order; bursts
        // edited later are sorted at the next Play.
        std::stable_sort(e->bursts.begin(), e->bursts.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
        e->emitting_ = true;
        e->cycleTime_ = 0.0f;
        e->ratedInCycle_ = 0;
        e->nextBurst_ = 0;
    }
}

void ParticleEmitter::Stop(bool withChildren, bool clear) {
    for (ParticleEmitter* e : Family(withChildren)) {
        e->emitting_ = false;
        if (clear) e->particles_.clear();
    }
}

void ParticleEmitter::Clear(bool withChildren) {
    for (ParticleEmitter* e : Family(withChildren)) e->particles_.clear();
}

void ParticleEmitter::Emit(int count) {
    const float tau = 6.28318530718f;
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        Particle p;
        // The spread is split evenly around the direction: 90 with a spread of 60 gives angles
        // from 60 to 120 degrees.
        const float angle = (direction + Range(-spread * 0.5f, spread * 0.5f)) * Mathf::Deg2Rad;
        const float speed = Range(minSpeed, maxSpeed);
        p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
        if (radius > 0.0f) {
            const float a = Range(0.0f, tau);
            // The square root spreads particles evenly over the disc's area: a draw of 0.25 gives
            // half the radius, which encloses a quarter of the area.
            const float r = radius * std::sqrt(Range(0.0f, 1.0f));
            p.position = {std::cos(a) * r, std::sin(a) * r};
        }
        if (simulationSpace == ParticleSpace::World) {
            p.position = transform()->TransformPoint(Vector3(p.position.x, p.position.y, 0.0f)).xy();
        }
        // The lower bound keeps the division by lifetime in Draw from dividing by zero.
        p.lifetime = std::max(Range(minLifetime, maxLifetime), 1e-3f);
        p.size = Range(minSize, maxSize);
        particles_.push_back(p);
    }
}

void ParticleEmitter::Step(float dt) {
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
    }
    // Expired particles go before emission so that they free room under maxParticles.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!emitting_) return;

    // A zero duration would give zero-length slices, and the loop below would not end for a
    // looping emitter.
    const float cycle = std::max(duration, 1e-3f);
    float left = dt;
    // Walk the frame through cycle ends so bursts and rate both follow the cycle.
    while (emitting_ && left > 0.0f) {
        // A slice stops at the cycle's end: with a cycle of 1, a cycle time of 0.75 and a step of
        // 0.5, the slices are 0.25 and 0.25.
        const float slice = std::min(left, cycle - cycleTime_);
        const float from = cycleTime_;
        cycleTime_ += slice;
        left -= slice;
        // The index moves past each burst it reaches, so a burst on the border of two slices fires
        // once per cycle.
        for (; nextBurst_ < bursts.size() && bursts[nextBurst_].time <= cycleTime_; ++nextBurst_)
            if (bursts[nextBurst_].time >= from) Emit(bursts[nextBurst_].count);
        // Counted from the cycle's start, so float steps neither lose nor add a particle.
        const auto target = static_cast<int>(std::floor(rateOverTime * cycleTime_ + 1e-3f));
        // At a rate of 10 and a cycle time of 0.25 the target is 2, so one particle is released if
        // one was already counted. Those refused by maxParticles still count and are not made up
        // later.
        Emit(target - ratedInCycle_);
        ratedInCycle_ = target;
        if (cycleTime_ >= cycle) {
            if (!looping) {
                emitting_ = false;
                break;
            }
            cycleTime_ = 0.0f;
            ratedInCycle_ = 0;
            nextBurst_ = 0;
        }
    }
}

void ParticleEmitter::Update() {
    Step(unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void ParticleEmitter::Draw(DrawContext& ctx) {
    if (particles_.empty()) return;
    thread_local std::vector<DrawVertex> verts;
    thread_local std::vector<std::uint32_t> idx;
    verts.clear();
    idx.clear();
    const Color base = ApplyTint(color_, Tint(), ctx.alpha);
    // Screen pixels per rect unit, for sizing squares that stay square under the canvas scale.
    const float scale = std::sqrt(std::fabs(ctx.toScreen.a * ctx.toScreen.d - ctx.toScreen.b * ctx.toScreen.c));
    for (const Particle& p : particles_) {
        const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
        const float size = p.size * (sizeOverLifetime.Empty() ? 1.0f : sizeOverLifetime.Evaluate(t));
        if (size <= 0.0f) continue;
        Vector2 local = p.position;
        // World particles are brought back into the emitter's space, which toScreen expects.
        if (simulationSpace == ParticleSpace::World)
            local = transform()->InverseTransformPoint(Vector3(local.x, local.y, 0.0f)).xy();
        const Vector2 c = ctx.toScreen.Apply(local);
        const Color col = Color::Lerp(startColor, endColor, t) * base;
        if (col.a <= 0.0f) continue;
        const float h = size * scale * 0.5f;
        const auto first = static_cast<std::uint32_t>(verts.size());
        verts.push_back({{c.x - h, c.y - h}, {0, 0}, col});
        verts.push_back({{c.x - h, c.y + h}, {0, 1}, col});
        verts.push_back({{c.x + h, c.y + h}, {1, 1}, col});
        verts.push_back({{c.x + h, c.y - h}, {1, 0}, col});
        // Two triangles share the diagonal from the first to the third corner.
        idx.insert(idx.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    if (verts.empty()) return;
    DrawItem& item = ctx.list->AddMesh(verts, idx);
    item.sprite = sprite;
    item.color = base;
    item.rect = ctx.toScreen.ApplyBounds(ctx.rect);
    item.clipped = ctx.clipped;
    item.clip = ctx.clip;
    item.source = gameObject()->name();
}

}  // namespace engine
