#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenPath.h"
#include "game/framework/SingletonComponent.h"
#include "game/puzzle/ViewSound.h"

namespace engine {
class ParticleEmitter;
class Transform;
}  // namespace engine

class PathMoverComponent;

/// Launches flying coins one after another from a small pool, and plays the landing effects.
class PathMoverSpawner : public zentu::SingletonComponent<PathMoverSpawner> {
public:
    /// How many coins the pool makes ahead, one per frame.
    static constexpr int kPooledCoins = 10;

    /// Template of a flying coin (an object with a `PathMoverComponent`).
    engine::Prefab _moverTemplate;
    /// Random scatter around a start point, each way.
    engine::Vector2 _spawnOffset;
    /// Seconds between two coins of a burst.
    float spawnInterval = 0.5f;
    std::vector<engine::Ref<PathMoverComponent>> spawnedItems;
    engine::Ease ease = engine::Ease::InQuint;
    engine::PathType pathType = engine::PathType::CatmullRom;
    /// The counter's icon, punched when a coin lands.
    engine::Ref<engine::Transform> _coinIcon;
    /// Played when a coin lands, and (moved to the first start position) when a burst starts.
    engine::Ref<engine::ParticleEmitter> _coinVFX;
    engine::Ref<engine::ParticleEmitter> _spawnVFX;
    float punchScale = 1.15f;
    float punchTime = 0.5f;
    engine::Ease punchEase = engine::Ease::InQuint;
    /// Sound id played when a coin lands; empty plays nothing.
    std::string _coinImpactSound;
    /// Plays a sound by id; unset goes through the sound manager.
    Glyphor::SoundHook playSound;

    /// Launches `amountCoins` coins, `spawnInterval` apart, each from a random one of `origin`
    /// (world positions) to `target`, flying `timeTravel` seconds at take-off scale `scale`.
    void BurstSpawnTimed(const std::vector<engine::Vector3>& origin, engine::Vector3 target, int amountCoins,
                         float timeTravel, float scale);

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine Burst(std::vector<engine::Vector3> origin, engine::Vector3 target, int amountCoins,
                          float timeTravel, float scale);
    void LaunchCoin(engine::Vector3 at, engine::Vector3 target, float timeTravel, float scale);
    PathMoverComponent* CreateCoin();
    void OnCoinLanded(engine::Vector2 at);
    static void Replay(engine::ParticleEmitter* effect);
};
