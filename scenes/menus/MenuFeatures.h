#pragma once

#include "engine/core/Behaviour.h"
#include "game/puzzle/PuzzleServices.h"

namespace scenes {

/// What the game controller tells the features: level starts, the play button's label and the
/// target-hint look go to the menus' controller; a language change to the daily challenge; cheating is
/// the development aid's word; interstitials and rewarded completions are the ads manager's.
class MenuFeatures : public engine::Behaviour, public Glyphor::IPuzzleFeatures {
public:
    void OnNewLevelStarted() override;
    void UpdateUI() override;
    void UpdatePlayerSelectingHint() override;
    bool IsInterstitialAvailable() override;
    void ShowInterstitialAd() override;
    void LevelCompleted(int) override {}
    void DailyLocalizationChanged() override;
    bool IsCheating() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace scenes
