#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/ui/UiEvent.h"
#include "game/puzzle/PuzzleViews.h"

namespace engine {
class Image;
class Rigidbody2D;
class Text;
class Transform;
}  // namespace engine

namespace Glyphor {
class IRewardCoins;
}

namespace Gizmoria {

class RewardWindow;

/// The daily reward's draw: a glass of physics balls shaken a few times, a prize chosen by weight
/// that drops into view, its coins credited and flown to the counter, and the reward window.
class SlotMachine : public engine::Behaviour {
public:
    /// One prize.
    struct Option {
        int32_t Reward = 40;
        int32_t Weight = 100;
        /// "x" and the amount.
        engine::Ref<engine::Text> RewardText;
        /// The prize object that drops and goes to the reward window.
        engine::Ref<engine::Transform> Visuals;
    };

    /// Raised with the coins when a prize has dropped.
    engine::Event<int32_t> RewardGiven;
    engine::UiEvent<> onRewardDroppedOff;
    std::vector<Option> options;
    int32_t shufflesCount = 5;
    float shufflesInterval = 0.2f;
    float minShuffleSpeed = 0.0f;
    float maxShuffleSpeed = 0.0f;
    /// Impulse factor over the shake's progress (0 to 1).
    engine::AnimationCurve powerOverIteration = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 1.0f);
    /// Drop progress over time.
    engine::AnimationCurve dropAnimationCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    /// Time factor of shakes and drop: 1 normal, 10 fast forward.
    float dropSpeed = 1.0f;
    engine::Ref<engine::Transform> startDropPosition;
    engine::Ref<engine::Transform> endDropPosition;
    engine::Ref<engine::Image> shadow;
    engine::AnimationCurve shadowAlphaOverDrop = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    engine::Ref<RewardWindow> rewardWindow;
    /// Plays the shake sound once at that pitch; may be empty.
    std::function<void(float pitch)> playHitSound;
    float minShuffleInterval = 0.15f;
    float maxShuffleInterval = 0.25f;
    float minShufflePitch = 0.8f;
    float maxShufflePitch = 1.1f;
    engine::Ref<engine::Transform> coinSpawnStart;
    /// The counter the coins fly to; unset: the scene's.
    Glyphor::ViewLink<Glyphor::IRewardCoins> coins;
    /// The balls, collected at start from the machine's children.
    std::vector<engine::Ref<engine::Rigidbody2D>> balls;

    /// Starts a draw when none runs; answers whether it started.
    bool Engage();
    /// Shakes and drop run ten times faster.
    void FastForward() { dropSpeed = 10.0f; }
    bool IsDrawing() const { return engine::Tasks::IsRunning(draw_); }
    /// The option the draw picks: by weight, the first when no weight is above 0; null without options.
    Option* GetWeightedOption();
    void OverrideCoinRewards();
    void OverrideCoinWeights();
    void HideShadow();
    void GiveReward() {}
    /// The option of the last draw, or -1.
    int LastOptionIndex() const { return lastOption_; }

    /// Applies a remote comma list to the options: entry i (or the last) per option, negatives as 0.
    /// A list without a number, or (for weights) one that leaves every weight at 0, changes nothing.
    static bool ApplyList(std::vector<Option>& options, const std::string& list, bool weights);
    /// The option at which the running sum of the weights first exceeds `r`; the first option when
    /// none does; -1 without options.
    static int PickWeighted(const std::vector<Option>& options, int r);
    /// Coins flown for a prize: 4 up to 50, 6 up to 100, else 10.
    static int CoinFlights(int reward) { return reward <= 50 ? 4 : reward <= 100 ? 6 : 10; }

protected:
    void Awake() override;

private:
    engine::Routine Draw();
    engine::Routine PlayShuffleSounds();
    Glyphor::IRewardCoins* Coins() const;

    engine::RoutineHandle draw_;
    engine::RoutineHandle sounds_;
    std::unordered_map<const engine::Rigidbody2D*, float> gravityByBody;
    int lastOption_ = -1;
};

}  // namespace Gizmoria
