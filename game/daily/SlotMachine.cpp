/*
 * Runs a weighted coin draw as a frame-by-frame routine. `Awake` lets remote lists replace the
 * prizes and weights and collects the balls; `Engage` then starts `Draw` unless one is running.
 * `Draw` shakes the balls without gravity, picks an option, drops its visuals, raises the events,
 * credits the coins and waits for the reward window. `dropSpeed` is shared state: shake and drop
 * read it per frame, so `FastForward` acts on a draw already under way.
 */
#include "game/daily/SlotMachine.h"

#include <algorithm>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/BundleJsonParser.h"
#include "game/daily/DailyRandom.h"
#include "game/daily/RewardWindow.h"
#include "game/puzzle/LevelCompletePopupViews.h"
#include "game/saves/PlayerProfile.h"
#include "game/services/Firebase_RemoteConfig.h"

namespace Gizmoria {

using Glyphor::DailyRandom;

void SlotMachine::Awake() {
    OverrideCoinRewards();
    OverrideCoinWeights();
    balls.clear();
    for (engine::Rigidbody2D* body : gameObject()->GetComponentsInChildren<engine::Rigidbody2D>(true))
        balls.emplace_back(body);
    for (Option& o : options)
        if (o.Visuals) o.Visuals->gameObject()->SetActive(false);
    HideShadow();
}

// Builds the new values in `applied` first, so a rejected list leaves the options untouched. A
// short list repeats its last number and surplus numbers are ignored: "10,20" over three options
// gives 10, 20, 20.
bool SlotMachine::ApplyList(std::vector<Option>& options, const std::string& list, bool weights) {
    const std::vector<int32_t> values = Glyphor::BundleJsonParser::GetListFromString(list);
    if (values.empty() || options.empty()) return false;
    std::vector<int32_t> applied;
    for (std::size_t i = 0; i < options.size(); ++i)
        applied.push_back(std::max<int32_t>(0, values[std::min(i, values.size() - 1)]));
    if (weights && std::all_of(applied.begin(), applied.end(), [](int32_t w) { return w == 0; }))
        return false;
    for (std::size_t i = 0; i < options.size(); ++i)
        (weights ? options[i].Weight : options[i].Reward) = applied[i];
    return true;
}

void SlotMachine::OverrideCoinRewards() {
    // `ApplyList` also answers false for a machine without options, so that case is kept out of
    // the warning.
    if (!ApplyList(options, Tovo::Firebase_RemoteConfig::DailyBall_Rewards, false) && !options.empty())
        engine::Log::Warning("Tovo.Daily. DailyBall_Rewards holds no number; the machine keeps its prizes");
}

void SlotMachine::OverrideCoinWeights() {
    if (!ApplyList(options, Tovo::Firebase_RemoteConfig::DailyBall_Chances, true) && !options.empty())
        engine::Log::Warning(
            "Tovo.Daily. DailyBall_Chances gives no usable weight; the machine keeps its own");
}

// Weights 10, 0, 30 give running sums 10, 10, 40: `r` from 0 to 9 picks index 0, 10 to 39 picks
// index 2, and 40 falls through to index 0. The strict comparison is what keeps the zero weight in
// the middle from being picked.
int SlotMachine::PickWeighted(const std::vector<Option>& options, int r) {
    if (options.empty()) return -1;
    int64_t sum = 0;
    for (std::size_t i = 0; i < options.size(); ++i) {
        sum += std::max<int32_t>(0, options[i].Weight);
        if (sum > r) return static_cast<int>(i);
    }
    return 0;
}

SlotMachine::Option* SlotMachine::GetWeightedOption() {
    int64_t total = 0;
    for (const Option& o : options) total += std::max<int32_t>(0, o.Weight);
    // The total is summed in 64 bits because several large weights can exceed int32, and is capped
    // before the cast. With a total of 0 no random number is drawn, and `PickWeighted` falls back
    // to the first option.
    const int r =
        total > 0 ? DailyRandom::Range(0, static_cast<int>(std::min<int64_t>(total, INT32_MAX))) : 0;
    const int index = PickWeighted(options, r);
    return index >= 0 ? &options[static_cast<std::size_t>(index)] : nullptr;
}

void SlotMachine::HideShadow() {
    if (!shadow) return;
    engine::Color c = shadow->GetColor();
    c.a = 0.0f;
    shadow->SetColor(c);
}

bool SlotMachine::Engage() {
    if (IsDrawing() || options.empty()) return false;
    // Reset before the routine starts, or a `FastForward` from the previous draw would speed up
    // this one as well.
    dropSpeed = 1.0f;
    draw_ = StartRoutine(Draw());
    return true;
}

Glyphor::IRewardCoins* SlotMachine::Coins() const {
    if (Glyphor::IRewardCoins* c = coins.Get()) return c;
    return Glyphor::SceneRewardCoins();
}

// Has no end of its own; `Draw` stops it through `sounds_` once the shaking is over.
engine::Routine SlotMachine::PlayShuffleSounds() {
    while (true) {
        const float pitch = DailyRandom::Range(minShufflePitch, maxShufflePitch);
        if (playHitSound) playHitSound(pitch);
        co_await engine::WaitForSeconds{DailyRandom::Range(minShuffleInterval, maxShuffleInterval)};
    }
}

engine::Routine SlotMachine::Draw() {
    HideShadow();
    for (Option& o : options)
        if (o.Visuals) o.Visuals->gameObject()->SetActive(false);
    gravityByBody.clear();
    for (const auto& ball : balls) {
        if (!ball) continue;
        // Each ball's own gravity is remembered before it is zeroed. The pointer serves only as a
        // lookup key, and the restore loop goes through `balls` again, so it is not dereferenced
        // from the map.
        gravityByBody[ball.Get()] = ball->gravityScale();
        ball->SetGravityScale(0.0f);
    }
    sounds_ = StartRoutine(PlayShuffleSounds());

    for (int k = 0; k < shufflesCount; ++k) {
        // The progress passed to the curve starts at 0 and stays below 1: five shakes evaluate it
        // at 0, 0.2, 0.4, 0.6 and 0.8.
        const float power =
            powerOverIteration.Evaluate(static_cast<float>(k) / static_cast<float>(shufflesCount));
        for (const auto& ball : balls) {
            if (!ball || ball->bodyType() == engine::RigidbodyType2D::Static) continue;
            engine::Vector2 d = DailyRandom::insideUnitCircle();
            // A vector of almost no length has no usable direction to normalize, so the push goes
            // straight up instead.
            d = d.sqrMagnitude() > 1e-12f ? d.normalized() : engine::Vector2{0.0f, 1.0f};
            const float s = DailyRandom::Range(minShuffleSpeed, maxShuffleSpeed);
            ball->SetVelocity(ball->velocity() + d * (s * power));
        }
        float timer = 0.0f;
        while (timer < shufflesInterval) {
            // Scaled time: an interval of 0.2 lasts 0.2 seconds at speed 1 and about 0.02 at speed
            // 10.
            timer += engine::Time::deltaTime() * dropSpeed;
            co_await engine::NextFrame{};
        }
    }

    StopRoutine(sounds_);
    Option* option = GetWeightedOption();
    if (option == nullptr) co_return;
    lastOption_ = static_cast<int>(option - options.data());
    // Copied, like the two refs below, so that nothing after the next wait goes through `option`,
    // an address that a change to `options` could invalidate.
    const int32_t reward = option->Reward;
    if (option->RewardText) {
        // Appended: GCC 12 takes `"x" + std::to_string(...)` for an overlapping copy in release builds.
        std::string text = "x";
        text += std::to_string(reward);
        option->RewardText->SetText(text);
        option->RewardText->transform()->SetLocalScale(engine::Vector3::zero());
    }
    engine::Ref<engine::Transform> visuals = option->Visuals;
    engine::Ref<engine::Text> rewardText = option->RewardText;
    engine::Vector3 rememberedLocal;
    if (visuals) {
        visuals->gameObject()->SetActive(true);
        // Taken before the drop moves the object, and put back at the end so the next draw finds
        // it in its usual place.
        rememberedLocal = visuals->localPosition();
    }
    for (const auto& ball : balls) {
        if (!ball) continue;
        const auto it = gravityByBody.find(ball.Get());
        if (it != gravityByBody.end()) ball->SetGravityScale(it->second);
    }

    float ratio = 0.0f;
    // The test comes after the step, so the curves are evaluated once at a ratio of 1 or more
    // before the loop ends.
    do {
        ratio += engine::Time::deltaTime() * dropSpeed;
        const float b = dropAnimationCurve.Evaluate(ratio);
        if (visuals && startDropPosition && endDropPosition) {
            const engine::Vector3 a = startDropPosition->position();
            visuals->SetPosition(a + (endDropPosition->position() - a) * std::clamp(b, 0.0f, 1.0f));
        }
        if (shadow) {
            engine::Color c = shadow->GetColor();
            c.a = shadowAlphaOverDrop.Evaluate(b);
            shadow->SetColor(c);
        }
        co_await engine::NextFrame{};
    } while (ratio < 1.0f);

    HideShadow();
    // Both events are raised ahead of `CreditCoins`, so their listeners run before the credit.
    onRewardDroppedOff.Invoke();
    RewardGiven.Invoke(reward);
    Glyphor::CreditCoins(reward);
    const int flights = CoinFlights(reward);
    const engine::Vector3 origin = coinSpawnStart ? coinSpawnStart->position() : engine::Vector3{};
    // Held by the window's callback too, which may outlive a stopped draw.
    auto closed = std::make_shared<bool>(false);
    bool flown = false;
    // Runs at most once, after the credit, so the old balance is the total less the prize: with a
    // prize of 40 and a total of 140, the counter runs from 100 to 140 with 4 coins.
    auto fly = [&] {
        if (flown) return;
        flown = true;
        const int total = PlayerProfile::Coins();
        if (Glyphor::IRewardCoins* c = Coins())
            c->AnimateCoins(total - reward, total, origin, flights, 1.5f, 2.0f);
    };
    if (rewardWindow && visuals) {
        rewardWindow->ShowReward(visuals.Get(), [closed] { *closed = true; });
    } else {
        *closed = true;
    }
    float delay = 1.5f;
    // The coins fly when 1.5 unscaled seconds have passed or when the window closes, whichever
    // comes first. Only the timer brings the reward text back to full size. After the timer the
    // loop keeps waiting for the window to close.
    while (true) {
        if (*closed) {
            if (delay > 0.0f) fly();
            break;
        }
        if (delay > 0.0f) {
            delay -= engine::Time::deltaTime();
            if (delay <= 0.0f) {
                if (rewardText) rewardText->transform()->SetLocalScale(engine::Vector3::one());
                fly();
            }
        }
        co_await engine::NextFrame{};
    }
    engine::Vector3 scale = engine::Vector3::one();
    if (visuals) {
        scale = visuals->localScale();
        // Shrunk to nothing for one frame, then given its scale back while being deactivated, so
        // the next draw does not start with an invisible prize.
        visuals->SetLocalScale(engine::Vector3::zero());
    }
    co_await engine::NextFrame{};
    if (visuals) {
        visuals->SetLocalScale(scale);
        visuals->gameObject()->SetActive(false);
        visuals->SetLocalPosition(rememberedLocal);
    }
    draw_ = {};
}

}  // namespace Gizmoria
