/*
 * Lets a test drive reward popups while it controls the two services they depend on. Requests for
 * coins end up in RecordingCoins::flights, and an ad request stays open until the test calls
 * ScriptedAds::Answer. SetUp builds the canvas, both services and the landmark, so Rect,
 * MakeManager and Level can be used only after it.
 */
#pragma once

// A popup manager on a headless canvas with a store in a temporary folder, a coin counter and a
// rewarded ad that record what they are asked, and a landmark of levels to complete.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/headless/TestHost.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "game/content/ActiveLevel.h"
#include "game/content/CategoryInfo.h"
#include "game/content/PackInfo.h"
#include "game/framework/PopupManager.h"
#include "game/puzzle/LevelCompletePopupViews.h"
#include "game/services/AnalyticsController.h"
#include "tests/game/saves/SaveFixture.h"

namespace reward_test {

// Holds one request of either kind. AnimateCoins fills from and to and leaves amount at 0;
// AwardCoins fills amount, sets credited and leaves from and to at 0.
struct Flight {
    int from, to, coinCount;
    bool credited;  // AwardCoins
    int amount;
};

/// Records every request; AwardCoins credits like the real counter.
class RecordingCoins : public engine::Behaviour, public Glyphor::IRewardCoins {
public:
    void AnimateCoins(int fromCoins, int toCoins, engine::Vector3, int coinCount, float, float) override {
        flights.push_back({fromCoins, toCoins, coinCount, false, 0});
    }
    void AwardCoins(int amount, engine::Vector3, int coinCount) override {
        // Coins are really credited here, unlike in AnimateCoins, which only records the flight.
        Glyphor::CreditCoins(amount);
        flights.push_back({0, 0, coinCount, true, amount});
    }
    void SetCoinsText(int coins) override { shown = coins; }

    std::vector<Flight> flights;
    // Stays at -1 until a text is set, so a counter set to 0 can be told from one never touched.
    int shown = -1;
};

/// Answers only when the test says so.
class ScriptedAds : public engine::Behaviour, public Glyphor::IRewardedAds {
public:
    void ShowRewardedAd(std::function<void(bool)> onComplete) override {
        ++requests;
        // A second request replaces a callback that is still unanswered, while requests counts
        // both.
        pending = std::move(onComplete);
    }
    void Answer(bool success) {
        // The callback is taken out and the slot emptied before the call, so an ad requested from
        // inside the callback stays pending. With nothing pending, Answer does nothing.
        auto call = std::move(pending);
        pending = nullptr;
        if (call) call(success);
    }

    int requests = 0;
    std::function<void(bool)> pending;
};

class RewardPopupFixture : public SaveFixture {
protected:
    void SetUp() override {
        // The base goes first because the store is opened on its dir_.
        SaveFixture::SetUp();
        PlayerPrefsTovo::Init(dir_);
        host = NewHost();
        engine::Screen::SetSize(1080, 1920);
        engine::GameObject* c = engine::GameObject::Create("Canvas");
        c->AddComponent<engine::RectTransform>();
        canvas = c->AddComponent<engine::Canvas>();
        canvas->UpdateScaling();
        coins = engine::GameObject::Create("Coins")->AddComponent<RecordingCoins>();
        ads = engine::GameObject::Create("Ads")->AddComponent<ScriptedAds>();

        pack.packIndex = 2;
        auto landmark = std::make_unique<Glyphor::CategoryInfo>();
        landmark->index = 4;
        landmark->coinsAwarded = 100;
        // The three numbers start at different values, so a mix-up shows: the first level has
        // index 0, category number 1 and game number 21, the tenth has 9, 10 and 30.
        for (int i = 0; i < 10; ++i) {
            auto level = std::make_unique<Glyphor::LevelData>();
            level->LevelIndex = i;
            level->CategoryLevelNumber = i + 1;
            level->GameLevelNumber = 21 + i;
            landmark->LevelDatas.push_back(std::move(level));
        }
        pack.categoryInfos.push_back(std::move(landmark));
    }
    void TearDown() override {
        // Releases the host before the base's own teardown, the reverse of the order in SetUp.
        host.reset();
        SaveFixture::TearDown();
    }

    /// A rect under the canvas (or under parent).
    engine::GameObject* Rect(const std::string& name, engine::Transform* parent = nullptr) {
        engine::GameObject* go = engine::GameObject::Create(name, parent ? parent : canvas->transform());
        go->AddComponent<engine::RectTransform>();
        return go;
    }

    /// Registers the popups under their ids and wakes the manager.
    zentu::PopupManager* MakeManager(const std::vector<std::pair<std::string, zentu::Popup*>>& popups,
                                     engine::GameObject* holder) {
        auto* manager = holder->AddComponent<zentu::PopupManager>();
        // The holder should arrive inactive, so that the list is complete when SetActive wakes the
        // manager.
        for (const auto& [id, popup] : popups) manager->popupInfos.push_back({id, popup});
        holder->SetActive(true);
        host->RunFrame();
        return manager;
    }

    // Takes the number counted from 1, so Level(10) gives the entry at index 9. The number must
    // lie between 1 and 10, as the index is not checked. The result points into pack and is valid
    // only as long as the fixture.
    Glyphor::ActiveLevel Level(int categoryLevelNumber) {
        Glyphor::ActiveLevel level;
        level.packInfo = &pack;
        level.categoryInfo = pack.categoryInfos.front().get();
        level.levelData =
            level.categoryInfo->LevelDatas[static_cast<std::size_t>(categoryLevelNumber - 1)].get();
        return level;
    }

public:
    std::unique_ptr<engine::TestHost> host;
    engine::Canvas* canvas = nullptr;
    RecordingCoins* coins = nullptr;
    ScriptedAds* ads = nullptr;
    Glyphor::PackInfo pack;
};

}  // namespace reward_test
