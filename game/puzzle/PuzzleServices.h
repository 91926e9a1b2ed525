#pragma once

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/data/JsonNode.h"
#include "engine/data/JsonTree.h"
#include "game/framework/ISaveable.h"
#include "game/framework/SaveManager.h"

namespace Glyphor {

/// Closes a popup: (cancelled, outData).
using PopupClosed = std::function<void(bool, const std::vector<std::any>&)>;

/// The framework the game controller talks to: popups, sounds, screens and the JSON save file.
class IPuzzleFramework {
public:
    virtual ~IPuzzleFramework() = default;
    virtual void PlaySound(const std::string& id) = 0;
    virtual void ShowPopup(const std::string& id, std::vector<std::any> inData, PopupClosed onClosed) = 0;
    /// Adds a word to the list of the "extrawords" popup, when there is one.
    virtual void AddExtraWordToPopup(const std::string& word) = 0;
    virtual void ScreenBack() = 0;
    virtual void ScreenHome() = 0;
    /// Adds a node to the JSON save file, written with the file.
    virtual void RegisterSaveable(zentu::ISaveable& saveable) = 0;
    /// The file's node under that id, if it holds one.
    virtual std::optional<engine::JsonNode> LoadSave(const std::string& saveId) = 0;
    /// How the file as read stands against the key/value store.
    virtual zentu::SaveFileStanding SaveStanding() { return zentu::SaveFileStanding::Unknown; }
    /// Tells the file that the key/value store has taken in what it held.
    virtual void MarkSaveAbsorbed() {}
};

/// The framework of the loaded scenes: the popup, screen, save and sound managers, each skipped
/// when the scene has none.
class ScenePuzzleFramework : public IPuzzleFramework {
public:
    void PlaySound(const std::string& id) override;
    void ShowPopup(const std::string& id, std::vector<std::any> inData, PopupClosed onClosed) override;
    void AddExtraWordToPopup(const std::string& word) override;
    void ScreenBack() override;
    void ScreenHome() override;
    void RegisterSaveable(zentu::ISaveable& saveable) override;
    std::optional<engine::JsonNode> LoadSave(const std::string& saveId) override;
    zentu::SaveFileStanding SaveStanding() override;
    void MarkSaveAbsorbed() override;
};

/// Features that hear of play from the controller: menus, ads, attribution, the daily challenge,
/// the development aids. Each is optional.
class IPuzzleFeatures {
public:
    virtual ~IPuzzleFeatures() = default;
    virtual void OnNewLevelStarted() = 0;
    virtual void UpdateUI() = 0;
    virtual void UpdatePlayerSelectingHint() = 0;
    virtual bool IsInterstitialAvailable() = 0;
    virtual void ShowInterstitialAd() = 0;
    virtual void LevelCompleted(int gameLevelNumber) = 0;
    virtual void DailyLocalizationChanged() = 0;
    virtual bool IsCheating() = 0;
    /// Raised with whether a rewarded ad granted its reward; stays subscribed for the run.
    engine::Event<bool> OnRewardedCompleted;
};

}  // namespace Glyphor
