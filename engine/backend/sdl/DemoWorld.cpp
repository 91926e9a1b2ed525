/*
 * Builds a glass of box colliders, fills it with physics balls, kicks them on request and reports
 * their state as plain numbers. Build appends each ball's body to balls_ and its radius to radii_
 * in the same pass, so one index serves both lists. Shake and Balls check each Ref before use and
 * pass over those that give null.
 */
#include "engine/backend/sdl/DemoWorld.h"

#include <algorithm>
#include <random>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

void DemoWorld::Build(float x0, float y0, float width, float height, int balls, std::uint32_t seed) {
    GameObject* glass = GameObject::Create("Glass");
    auto wall = [&](const char* name, float cx, float cy, float w, float h) {
        GameObject* go = GameObject::Create(name, glass->transform());
        go->transform()->SetPosition(Vector3(cx, cy, 0.0f));
        go->AddComponent<BoxCollider2D>()->SetSize({w, h});
    };
    // The walls lie outside the given rectangle: each centre is pushed out by t / 2, so the inner
    // faces fall exactly on x0, x0 + width and y0. The sides run from y0 to y0 + 2 * height, twice
    // the stated height.
    const float t = 20.0f;
    wall("Floor", x0 + width * 0.5f, y0 - t * 0.5f, width + 2 * t, t);
    wall("Left", x0 - t * 0.5f, y0 + height, t, height * 2.0f);
    wall("Right", x0 + width + t * 0.5f, y0 + height, t, height * 2.0f);

    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> jitter(-8.0f, 8.0f);
    std::uniform_real_distribution<float> size(13.0f, 20.0f);
    constexpr int kPerRow = 7;
    const float step = (width - 60.0f) / (kPerRow - 1);
    for (int i = 0; i < balls; ++i) {
        GameObject* go = GameObject::Create("Ball", glass->transform());
        const float r = size(rng);
        const int row = i / kPerRow, col = i % kPerRow;
        // Rows start in the upper half of the glass, staggered so they tumble as they land.
        const float x = x0 + 30.0f + step * col + (row % 2 ? step * 0.5f : 0.0f) + jitter(rng);
        // The cap holds a staggered last column inside the right wall. With width 480, column 6 of
        // an odd row comes to 30 + 420 + 35 = 485 before jitter and is cut to 455, which leaves
        // room for the largest radius of 20.
        go->transform()->SetPosition(Vector3(std::min(x, x0 + width - 25.0f), y0 + height * 0.62f + 44.0f * row, 0.0f));
        auto* rb = go->AddComponent<Rigidbody2D>();
        auto* collider = go->AddComponent<CircleCollider2D>();
        collider->SetRadius(r);
        collider->SetBounciness(0.35f);
        collider->SetFriction(0.2f);
        balls_.emplace_back(rb);
        radii_.push_back(r);
    }
}

void DemoWorld::Shake(std::uint32_t seed) {
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> side(-260.0f, 260.0f);
    std::uniform_real_distribution<float> up(350.0f, 700.0f);
    for (const auto& ball : balls_)
        if (Rigidbody2D* rb = ball.Get()) rb->SetVelocity(rb->velocity() + Vector2{side(rng), up(rng)});
}

std::vector<DemoBall> DemoWorld::Balls() const {
    std::vector<DemoBall> out;
    for (std::size_t i = 0; i < balls_.size(); ++i) {
        Rigidbody2D* rb = balls_[i].Get();
        if (!rb) continue;
        const Vector3 p = rb->transform()->position();
        // The index is the ball's place in balls_, not in the result, so colours stay put when an
        // earlier ball is skipped.
        out.push_back({p.x, p.y, radii_[i], rb->transform()->eulerAngles().z, static_cast<int>(i)});
    }
    return out;
}

}  // namespace engine
