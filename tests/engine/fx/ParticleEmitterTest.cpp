/*
 * Runs particle emitters in a headless scene and checks how many particles live, how Play and Stop
 * spread to child emitters, and what geometry reaches the draw list. Each Scene starts with a
 * silent, motionless emitter, and a test switches on only what it needs. Time then advances in
 * 0.05 s frames, and the outcome is read from the particle count or from the vertices of the drawn
 * item.
 */
#include <gtest/gtest.h>

#include "engine/backend/headless/TestHost.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"
#include "engine/fx/ParticleEmitter.h"
#include "engine/ui/Canvas.h"

namespace {

using engine::ParticleEmitter;

constexpr float kFrame = 0.05f;

/// A 1000 x 1000 screen with a canvas of the same size and one emitter at its centre.
struct Scene {
    // Declared first, so the host exists before the constructor body creates any object and is
    // destroyed after the other members.
    engine::TestHost host;
    engine::Canvas* canvas = nullptr;
    ParticleEmitter* emitter = nullptr;

    Scene() {
        // Screen and reference resolution match, so one canvas unit comes out as one pixel and the
        // tests can compare vertex positions with particle sizes directly.
        engine::Screen::SetSize(1000, 1000);
        engine::GameObject* c = engine::GameObject::Create("Canvas");
        c->AddComponent<engine::RectTransform>();
        canvas = c->AddComponent<engine::Canvas>();
        canvas->referenceResolution = {1000, 1000};
        emitter = Add("Sparks", c->transform());
    }
    ParticleEmitter* Add(const char* name, engine::Transform* parent) {
        engine::GameObject* go = engine::GameObject::Create(name, parent);
        go->AddComponent<engine::RectTransform>();
        auto* e = go->AddComponent<ParticleEmitter>();
        // With no automatic start, no rate and no speed, a test sees only the particles it asks
        // for, and they stay where they were emitted.
        e->playOnAwake = false;
        e->rateOverTime = 0.0f;
        e->minSpeed = e->maxSpeed = 0.0f;
        return e;
    }
    void Run(float seconds) { host.RunFrames(static_cast<int>(seconds / kFrame + 0.5f), kFrame); }
    // The canvases must be built into the list before the search. The caller supplies the list
    // because the returned item's vertex indices refer to it.
    const engine::DrawItem* Drawn(engine::DrawList& list, const char* name) {
        engine::Canvas::BuildFrame(list);
        return list.Find(name);
    }
};

TEST(ParticleEmitter, BurstsRateAndLifetimeDecideTheCount) {
    struct Case {
        const char* name;
        float rate;
        std::vector<engine::ParticleBurst> bursts;
        float duration;
        bool looping;
        int maxParticles;
        float runFor;
        int expected;
    };
    // Emission adds up as rate * time plus bursts: 20 per second for 0.5 s gives 10. Bursts of 3
    // at 0, 0.5 and 1.0 s fit into 1.2 s and give 9, while a rate of 10 stops after its 0.5 s
    // cycle with 5, although the run lasts 1.5 s.
    const Case cases[] = {
        {"one burst", 0, {{0.0f, 5}}, 1.0f, false, 100, kFrame, 5},
        {"a rate over half a second", 20, {}, 1.0f, true, 100, 0.5f, 10},
        {"a burst every looped cycle", 0, {{0.0f, 3}}, 0.5f, true, 100, 1.2f, 9},
        {"a late burst waits for its time", 0, {{0.4f, 2}}, 1.0f, false, 100, 0.3f, 0},
        {"the cap", 0, {{0.0f, 10}}, 1.0f, false, 4, kFrame, 4},
        {"no emission after a cycle that does not loop", 10, {}, 0.5f, false, 100, 1.5f, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene s;
        s.emitter->rateOverTime = c.rate;
        s.emitter->bursts = c.bursts;
        s.emitter->duration = c.duration;
        s.emitter->looping = c.looping;
        s.emitter->maxParticles = c.maxParticles;
        // Ten seconds outlasts the longest run of 1.5 s, so no particle dies and the live count
        // equals the number emitted.
        s.emitter->minLifetime = s.emitter->maxLifetime = 10.0f;
        s.emitter->Play();
        s.Run(c.runFor);
        EXPECT_EQ(s.emitter->particleCount(), c.expected);
    }
}

TEST(ParticleEmitter, StopLetsParticlesRunOutAndReachesChildren) {
    Scene s;
    ParticleEmitter* child = s.Add("Trail", s.emitter->transform());
    for (ParticleEmitter* e : {s.emitter, child}) {
        e->rateOverTime = 10.0f;
        e->minLifetime = e->maxLifetime = 0.5f;
    }
    s.emitter->Play();
    EXPECT_TRUE(child->isEmitting()) << "play reaches the emitters below";
    s.Run(1.0f);
    EXPECT_GT(child->particleCount(), 0);
    s.emitter->Stop();
    EXPECT_FALSE(child->isEmitting());
    EXPECT_TRUE(s.emitter->isPlaying()) << "live particles still count";
    // Longer than the 0.5 s lifetime, so even a particle emitted just before Stop has expired.
    s.Run(0.6f);
    EXPECT_EQ(s.emitter->particleCount(), 0);
    EXPECT_FALSE(s.emitter->isPlaying());

    // Passing false limits the call to this emitter, so the child stays stopped.
    s.emitter->Play(false);
    EXPECT_FALSE(child->isEmitting());
    s.Run(0.3f);
    s.emitter->Stop(true, true);
    // No frame runs between Stop and this check, and the run of 0.3 s was shorter than the
    // lifetime, so the particles can only have gone through the clear.
    EXPECT_EQ(s.emitter->particleCount(), 0) << "stop with clear";
}

TEST(ParticleEmitter, DrawsOneMeshWithSizeAndColourOverLifetime) {
    Scene s;
    // Equal minimum and maximum values take the randomness out of lifetime and size, which makes
    // the expected vertices exact.
    s.emitter->minLifetime = s.emitter->maxLifetime = 1.0f;
    s.emitter->minSize = s.emitter->maxSize = 20.0f;
    s.emitter->sizeOverLifetime = engine::AnimationCurve::Linear(0, 1, 1, 0);
    s.emitter->startColor = {1, 0, 0, 1};
    s.emitter->endColor = {0, 0, 1, 0};
    // Emits directly, without Play. After 0.5 s of a 1 s life the size is 20 * 0.5 = 10 and the
    // colour is halfway from red to transparent blue: (0.5, 0, 0.5, 0.5).
    s.emitter->Emit(3);
    s.Run(0.5f);

    engine::DrawList list;
    const engine::DrawItem* item = s.Drawn(list, "Sparks");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->kind, engine::DrawKind::Mesh);
    // Three particles at four vertices each, all in a single mesh item.
    EXPECT_EQ(item->vertexCount, 12u);
    const engine::DrawVertex& a = list.Vertices()[item->firstVertex];
    // Vertices 0 and 2 of a quad lie on opposite sides, so their x difference is the full width; a
    // is the left one, half a width from the centre.
    const engine::DrawVertex& b = list.Vertices()[item->firstVertex + 2];
    EXPECT_NEAR(b.position.x - a.position.x, 10.0f, 1e-3f) << "half the size at half the life";
    EXPECT_NEAR(a.position.x + 5.0f, 500.0f, 1e-3f) << "centred on the emitter, at the screen's middle";
    EXPECT_NEAR(a.color.r, 0.5f, 1e-3f);
    EXPECT_NEAR(a.color.b, 0.5f, 1e-3f);
    EXPECT_NEAR(a.color.a, 0.5f, 1e-3f);
}

TEST(ParticleEmitter, WorldParticlesStayBehindAMovingEmitterAndLocalOnesFollow) {
    for (auto space : {engine::ParticleSpace::World, engine::ParticleSpace::Local}) {
        SCOPED_TRACE(space == engine::ParticleSpace::World ? "world" : "local");
        Scene s;
        s.emitter->simulationSpace = space;
        s.emitter->minLifetime = s.emitter->maxLifetime = 5.0f;
        s.emitter->Emit(1);
        s.Run(kFrame);
        // The particle already exists when the emitter moves 200 units: in world space it stays at
        // 500, in local space it is carried to 700.
        s.emitter->GetRectTransform()->SetAnchoredPosition({200, 0});
        s.Run(kFrame);
        engine::DrawList list;
        const engine::DrawItem* item = s.Drawn(list, "Sparks");
        ASSERT_NE(item, nullptr);
        const engine::DrawVertex& v = list.Vertices()[item->firstVertex];
        // No size is set in this test, so the 5 is half of a drawn width of 10 that comes from the
        // emitter's defaults; changing those defaults shifts this result.
        const float centre = v.position.x + 5.0f;
        EXPECT_NEAR(centre, space == engine::ParticleSpace::World ? 500.0f : 700.0f, 1e-2f);
    }
}

}  // namespace
