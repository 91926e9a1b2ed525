/*
 * Simulates 2D bodies in a headless host and checks where they end up, and in the last test steps
 * a physics world directly. Most tests create a ball with a body and a circle collider, let frames
 * run and read the position back from the transform, which the simulation writes. They cover
 * resting contact, gravity scale, body types, moves made by code, mass, and the hand-over of a
 * collider to a body added later.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/backend/headless/TestHost.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

using engine::GameObject;
using engine::Rigidbody2D;
using engine::RigidbodyType2D;
using engine::Vector2;
using engine::Vector3;

// The position is set before the body is added, and the body and its type before the collider, so
// the collider joins an existing body from the start.
Rigidbody2D* Ball(Vector2 at, float radius, RigidbodyType2D type = RigidbodyType2D::Dynamic) {
    GameObject* go = GameObject::Create("ball");
    go->transform()->SetPosition(Vector3(at.x, at.y, 0.0f));
    auto* rb = go->AddComponent<Rigidbody2D>();
    rb->SetBodyType(type);
    go->AddComponent<engine::CircleCollider2D>()->SetRadius(radius);
    return rb;
}

/// Walls of a 400 x 400 glass from (0, 0): a box for the floor and an edge chain for the sides.
void Glass() {
    GameObject* floor = GameObject::Create("floor");
    // A 440 x 20 box centred at (200, -10) has its top face at y = 0 and reaches 20 units past
    // each side wall.
    floor->transform()->SetPosition(Vector3(200.0f, -10.0f, 0.0f));
    floor->AddComponent<engine::BoxCollider2D>()->SetSize({440.0f, 20.0f});
    GameObject* sides = GameObject::Create("sides");
    // The chain runs down the left side, along the floor at y = 0 and up the right side, with
    // walls 600 high, above the highest starting ball.
    sides->AddComponent<engine::EdgeCollider2D>()->SetPoints({{0, 600}, {0, 0}, {400, 0}, {400, 600}});
}

Vector2 Position(const Rigidbody2D* rb) { return rb->transform()->position().xy(); }

TEST(Physics, BallsUnderGravityComeToRestInsideAStaticGlass) {
    engine::TestHost host;
    Glass();
    std::vector<Rigidbody2D*> balls;
    // Centres are 30 apart with a diameter of 28, so no balls overlap at the start. They span x =
    // 40 to 370, and the heights cycle through 300, 325 and 350.
    for (int i = 0; i < 12; ++i) balls.push_back(Ball({40.0f + 30.0f * i, 300.0f + 25.0f * (i % 3)}, 14.0f));
    balls[0]->SetVelocity({800.0f, 400.0f});  // thrown at the wall; it must stay inside
    host.RunFor(8.0f);
    for (Rigidbody2D* rb : balls) {
        const Vector2 p = Position(rb);
        // A ball's centre can come no closer to a wall than its radius; the extra unit allows for
        // slight overlap in contacts.
        EXPECT_GT(p.x, 14.0f - 1.0f);
        EXPECT_LT(p.x, 400.0f - 14.0f + 1.0f);
        EXPECT_GT(p.y, 14.0f - 1.0f);
        EXPECT_LT(p.y, 120.0f) << "balls settle on the floor, at most a few layers high";
        EXPECT_LT(rb->velocity().magnitude(), 5.0f);
    }
}

TEST(Physics, ZeroGravityScaleStopsTheFall) {
    engine::TestHost host;
    Rigidbody2D* falling = Ball({0.0f, 500.0f}, 10.0f);
    Rigidbody2D* floating = Ball({100.0f, 500.0f}, 10.0f);
    floating->SetGravityScale(0.0f);
    host.RunFor(0.5f);
    // Dropping more than 100 units in 0.5 s from rest needs an acceleration above 800 units per
    // second squared, so the default gravity is scaled to scene units of this size.
    EXPECT_LT(Position(falling).y, 400.0f);
    EXPECT_FLOAT_EQ(Position(floating).y, 500.0f);

    // Switched off mid-fall and halted, a ball hangs where it is; switched back on it falls again.
    falling->SetGravityScale(0.0f);
    // Removing gravity only stops the acceleration; without this the ball would go on falling at
    // the speed it had reached.
    falling->SetVelocity({0.0f, 0.0f});
    const float held = Position(falling).y;
    host.RunFor(0.5f);
    EXPECT_NEAR(Position(falling).y, held, 1e-3f);
    falling->SetGravityScale(1.0f);
    host.RunFor(0.2f);
    EXPECT_LT(Position(falling).y, held - 5.0f);
}

TEST(Physics, AVelocityChangeMovesDynamicAndKinematicBodiesButNotStaticOnes) {
    struct Case {
        RigidbodyType2D type;
        bool moves;
    };
    for (const Case c : {Case{RigidbodyType2D::Dynamic, true}, Case{RigidbodyType2D::Kinematic, true},
                         Case{RigidbodyType2D::Static, false}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // Created inside the loop so that each body type starts with a new host.
        engine::TestHost host;
        // With gravity off, the velocity set below is the only source of motion.
        engine::Physics2D::SetGravity({0.0f, 0.0f});
        Rigidbody2D* rb = Ball({0.0f, 0.0f}, 10.0f, c.type);
        host.RunFrame();
        rb->SetVelocity({100.0f, 0.0f});
        host.RunFor(1.0f);
        // 100 units per second for 1 s gives 100; the tolerance absorbs a few fixed steps more or
        // less at 2 units each.
        if (c.moves) EXPECT_NEAR(Position(rb).x, 100.0f, 5.0f);
        else EXPECT_FLOAT_EQ(Position(rb).x, 0.0f);
    }
}

TEST(Physics, MovingTheTransformByCodeMovesTheBody) {
    engine::TestHost host;
    Rigidbody2D* rb = Ball({0.0f, 0.0f}, 10.0f);
    rb->SetGravityScale(0.0f);
    host.RunFrames(3);
    // The body has already been simulated for three frames, so this write must reach it; otherwise
    // the next frames would put the old position back.
    rb->transform()->SetPosition(Vector3(250.0f, 40.0f, 3.0f));
    host.RunFrames(3);
    EXPECT_NEAR(Position(rb).x, 250.0f, 1e-3f);
    EXPECT_NEAR(Position(rb).y, 40.0f, 1e-3f);
    EXPECT_FLOAT_EQ(rb->transform()->position().z, 3.0f) << "depth is the transform's own";
}

TEST(Physics, SetMassOverridesDensityAndDestroyedBodiesLeaveTheWorld) {
    engine::TestHost host;
    Rigidbody2D* rb = Ball({0.0f, 0.0f}, 10.0f);
    const float fromDensity = rb->mass();
    EXPECT_GT(fromDensity, 0.0f);
    rb->SetMass(5.0f);
    EXPECT_FLOAT_EQ(rb->mass(), 5.0f);
    rb->GetComponent<engine::CircleCollider2D>()->SetRadius(20.0f);  // rebuilt shape keeps the set mass
    EXPECT_FLOAT_EQ(rb->mass(), 5.0f);

    engine::Destroy(rb->gameObject());
    // The count is read after two frames rather than straight after Destroy, which leaves room for
    // removal at the end of a frame.
    host.RunFrames(2);
    EXPECT_EQ(engine::Physics2D::World().bodyCount(), 0);
}

TEST(Physics, ABodyAddedAfterItsColliderTakesTheColliderOver) {
    engine::TestHost host;
    GameObject* go = GameObject::Create("late");
    go->transform()->SetPosition(Vector3(0.0f, 100.0f, 0.0f));
    go->AddComponent<engine::CircleCollider2D>()->SetRadius(10.0f);
    // A collider without a Rigidbody2D gets a body of its own. Adding one later must replace that
    // body, so the count stays at 1 instead of growing to 2.
    EXPECT_EQ(engine::Physics2D::World().bodyCount(), 1) << "a static obstacle of its own";
    auto* rb = go->AddComponent<Rigidbody2D>();
    EXPECT_EQ(engine::Physics2D::World().bodyCount(), 1) << "the stand-alone body is gone";
    EXPECT_GT(rb->mass(), 0.0f) << "the collider shapes the new body";
    host.RunFor(0.5f);
    // A fall from 100 to below 50 shows that the collider now moves with the dynamic body and no
    // longer stands as an obstacle.
    EXPECT_LT(Position(rb).y, 50.0f);
}

TEST(PhysicsWorld2D, StepsAtTheFixedRateAndDropsTimeAfterAStall) {
    engine::PhysicsWorld2D world;
    EXPECT_EQ(world.Advance(0.015f), 0);
    // The two calls add up to 0.03 s: one step of 0.02 s runs and 0.01 s stays pending.
    EXPECT_EQ(world.Advance(0.015f), 1);
    EXPECT_NEAR(world.pendingTime(), 0.01f, 1e-5f);
    // About 5.01 s would be 250 steps; after 8 the remaining time is dropped, not carried into the
    // next call, so at most one step stays pending.
    EXPECT_EQ(world.Advance(5.0f), 8) << "a stall runs at most the step cap";
    EXPECT_LE(world.pendingTime(), 0.02f);
}

}  // namespace
