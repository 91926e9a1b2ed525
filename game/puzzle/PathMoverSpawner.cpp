/*
 * Keeps a list of reusable coins and launches bursts from it as a timed routine. Inactive coins
 * count as free: a launch activates one, and the coin deactivates itself on landing, so no
 * separate bookkeeping is needed. Landings come back through the event that all coins share, and
 * each one restarts the icon punch, the effect and the sound.
 */
#include "game/puzzle/PathMoverSpawner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/fx/ParticleEmitter.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/puzzle/PathMoverComponent.h"

void PathMoverSpawner::Start() {
    PathMoverComponent::OnCoinFinishedPath.Add(this, &PathMoverSpawner::OnCoinLanded);
}

void PathMoverSpawner::Update() {
    // Destroyed coins are dropped before counting, so the pool refills after losing some. Coins in
    // flight stay in the list and count towards its size.
    std::erase_if(spawnedItems, [](const engine::Ref<PathMoverComponent>& c) { return c.Get() == nullptr; });
    if (static_cast<int>(spawnedItems.size()) < kPooledCoins) {
        // Switched off at once, which marks the new coin as free for LaunchCoin.
        if (PathMoverComponent* coin = CreateCoin()) coin->gameObject()->SetActive(false);
    }
}

PathMoverComponent* PathMoverSpawner::CreateCoin() {
    PathMoverComponent* coin = engine::Instantiate<PathMoverComponent>(_moverTemplate, transform());
    if (coin != nullptr) spawnedItems.emplace_back(coin);
    return coin;
}

void PathMoverSpawner::BurstSpawnTimed(const std::vector<engine::Vector3>& origin, engine::Vector3 target,
                                       int amountCoins, float timeTravel, float scale) {
    if (origin.empty() || amountCoins <= 0) return;
    StartRoutine(Burst(origin, target, amountCoins, timeTravel, scale));
}

// The origins are taken by value because the routine outlives the call that started it; a
// reference could dangle after the first wait.
engine::Routine PathMoverSpawner::Burst(std::vector<engine::Vector3> origin, engine::Vector3 target,
                                        int amountCoins, float timeTravel, float scale) {
    if (engine::ParticleEmitter* vfx = _spawnVFX.Get()) {
        // The effect's parent is moved, not the effect itself, so the effect keeps its local
        // offset.
        if (engine::Transform* holder = vfx->transform()->parent()) holder->SetPosition(origin.front());
        Replay(vfx);
    }
    for (int i = 0; i < amountCoins; ++i) {
        // The index relies on the integer range leaving out its upper end.
        engine::Vector3 at =
            origin[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(origin.size())))];
        at.x += engine::Random::Range(-_spawnOffset.x, _spawnOffset.x);
        at.y += engine::Random::Range(-_spawnOffset.y, _spawnOffset.y);
        at.z = 0.0f;
        LaunchCoin(at, target, timeTravel, scale);
        // The wait follows each launch, so the first coin leaves at once: three coins at 0.5
        // seconds start at 0, 0.5 and 1.
        co_await engine::WaitForSeconds{spawnInterval};
    }
}

void PathMoverSpawner::LaunchCoin(engine::Vector3 at, engine::Vector3 target, float timeTravel, float scale) {
    PathMoverComponent* coin = nullptr;
    for (const auto& ref : spawnedItems) {
        PathMoverComponent* c = ref.Get();
        if (c != nullptr && !c->gameObject()->activeSelf()) {
            coin = c;
            break;
        }
    }
    // When every coin is flying a new one joins the list, so the pool can grow beyond
    // kPooledCoins.
    if (coin == nullptr) coin = CreateCoin();
    if (coin == nullptr) return;
    // The position is set before activation, so the coin doesn't show at its last landing spot,
    // and before MoveToTarget, which reads it as the start.
    coin->transform()->SetPosition(at);
    coin->gameObject()->SetActive(true);
    coin->time = timeTravel;
    coin->ease = ease;
    coin->pathType = pathType;
    coin->MoveToTarget(target, scale);
}

void PathMoverSpawner::OnCoinLanded(engine::Vector2) {
    if (engine::Transform* icon = _coinIcon.Get()) {
        engine::Tweens::Kill(icon);
        // A punch cut short leaves the icon at an in-between scale; resetting it keeps quick
        // landings from adding up.
        icon->SetLocalScale(engine::Vector3::one());
        // One vibration over the whole punch.
        const float vibrato = punchTime > 0.0f ? 1.0f / punchTime : 1.0f;
        engine::TweenPunchScale(*icon, {punchScale, punchScale, punchScale}, punchTime, vibrato, 1.0f)
            .SetEase(punchEase);
    }
    Replay(_coinVFX.Get());
    if (!_coinImpactSound.empty()) Glyphor::PlayViewSound(playSound, _coinImpactSound);
}

void PathMoverSpawner::Replay(engine::ParticleEmitter* effect) {
    if (effect == nullptr) return;
    // Stopping first makes an effect that is still running start over when coins land close
    // together.
    effect->Stop(true);
    effect->Play(true);
}
