#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/backend/headless/TestHost.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "game/daily/DailyPuzzleManager.h"
#include "game/daily/DailyRandom.h"
#include "game/puzzle/GameplayEvents.h"
#include "game/puzzle/LevelCompletePopupViews.h"
#include "tests/game/saves/SaveFixture.h"

/// A scripted random source: integer draws come from a queue (the lower bound when it runs dry),
/// floats are the middle of their range, points inside the circle point up.
struct ScriptedDraws {
    std::deque<int> ints;
    std::vector<std::pair<int, int>> asked;

    Glyphor::DailyRandom::Script Script() {
        Glyphor::DailyRandom::Script s;
        s.rangeInt = [this](int min, int max) {
            asked.emplace_back(min, max);
            if (ints.empty()) return min;
            const int v = ints.front();
            ints.pop_front();
            return v;
        };
        s.rangeFloat = [](float min, float max) { return (min + max) * 0.5f; };
        s.insideUnitCircle = [] { return engine::Vector2{0.0f, 0.5f}; };
        return s;
    }
};

/// The coin counter as a spy: what was credited and flown.
class CoinSpy : public engine::Behaviour, public Glyphor::IRewardCoins {
public:
    struct Flight {
        int from, to, count;
        float scale;
    };
    void AnimateCoins(int from, int to, engine::Vector3, int count, float, float scale) override {
        flights.push_back({from, to, count, scale});
    }
    void AwardCoins(int amount, engine::Vector3, int count) override {
        Glyphor::CreditCoins(amount);
        awards.push_back({amount, count});
    }
    void SetCoinsText(int) override {}
    std::vector<Flight> flights;
    std::vector<std::pair<int, int>> awards;
};

/// A store on a fresh folder, a headless engine with a fixed local clock and scripted draws.
class DailyFixture : public SaveFixture {
protected:
    void SetUp() override {
        SaveFixture::SetUp();
        PlayerPrefsTovo::Init(dir_);
        host = NewHost();
        SetNow(2026, 3, 2, 12, 0);
        Glyphor::DailyRandom::SetScript(draws.Script());
        Glyphor::GameplayEventStream::Reset();
    }
    void TearDown() override {
        host.reset();
        Glyphor::GameplayEventStream::Reset();
        SaveFixture::TearDown();
    }
    static void SetNow(int y, int mo, int d, int h, int mi, int s = 0) {
        engine::Clock::SetNow(engine::DateTime::FromParts(y, mo, d, h, mi, s));
    }
    static engine::GameObject* Rect(const std::string& name, engine::Transform* parent = nullptr) {
        engine::GameObject* go = engine::GameObject::Create(name, parent);
        go->AddComponent<engine::RectTransform>();
        return go;
    }
    /// A manager on its own object, started.
    Glyphor::DailyPuzzleManager* MakeManager() {
        engine::GameObject* go = engine::GameObject::Create("DailyPuzzleManager");
        auto* m = go->AddComponent<Glyphor::DailyPuzzleManager>();
        host->RunFrame();
        return m;
    }
    /// What the game controller reports at the end of a daily level.
    static void CompleteDailyLevel() {
        Glyphor::GameplayEventStream::GAMETYPE = Glyphor::GameTypes::DailyChallenge;
        Glyphor::GameplayEventStream::SendGameplayEvent(Glyphor::GameplayEvents::GAME_COMPLETE);
    }

    ScriptedDraws draws;
    std::unique_ptr<engine::TestHost> host;
};
