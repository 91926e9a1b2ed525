#pragma once

#include "engine/core/Behaviour.h"
#include "game/puzzle/PuzzleServices.h"

namespace scenes {

/// What the game controller tells the features: level starts, the play button's label and the
/// target-hint look go to the menus' controller; a language change to the daily challenge; cheating is
/// the development aid's word. There are no ads or attribution in this scene.
class MenuFeatures : public engine::Behaviour, public Glyphor::IPuzzleFeatures {
public:
    void OnNewLevelStarted() override;
    void UpdateUI() override;
    void UpdatePlayerSelectingHint() override;
    bool IsInterstitialAvailable() override { return false; }
    void ShowInterstitialAd() override {}
    void LevelCompleted(int) override {}
    void DailyLocalizationChanged() override;
    bool IsCheating() override;
};

}  // namespace scenes
