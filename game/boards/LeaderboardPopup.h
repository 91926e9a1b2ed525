#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class CanvasGroup;
class Localization;
class Text;
}  // namespace engine

namespace Glyphor {

class LeaderboardScrollerController;
class UISelfLocationSetter;

/// The weekly ranks popup: the board of the player's class with the marker, the class title, the
/// star rewards of the first three places and of every other place, and an info panel.
class LeaderboardPopup : public engine::Behaviour {
public:
    engine::Ref<LeaderboardScrollerController> leaderboardScrollerController;
    engine::Ref<engine::CanvasGroup> globalScoresCanvasGroup;
    engine::Ref<engine::CanvasGroup> localScoresCanvasGroup;
    engine::Ref<engine::CanvasGroup> loadingScoresCanvasGroup;
    engine::Ref<engine::CanvasGroup> offlineCanvasGroup;
    engine::Ref<engine::CanvasGroup> infoGlobalCanvasGroup;
    engine::Ref<engine::CanvasGroup> infoWeeklyCanvasGroup;
    engine::Ref<engine::Text> swapScoresText;
    engine::Ref<engine::Text> headerText;
    engine::Ref<engine::Text> tierText;
    engine::Ref<engine::Text> rewardAText, rewardBText, rewardCText, rewardDText;
    /// Shown instead of a number when a reward is 0 or less.
    engine::Ref<engine::Text> rewardALocalize, rewardBLocalize, rewardCLocalize, rewardDLocalize;
    engine::Ref<engine::Button> swapScoresbutton;
    engine::Ref<UISelfLocationSetter> _locationSetter;
    bool ShowingInfo = false;
    bool bHasInit = false;
    /// Translations and the language-change event; may be null.
    engine::Localization* localization = nullptr;

    void InitPoup();
    void OnShow();
    void OnShowWeekly() { OnShow(); }
    void OnShowGlobal() { OnShow(); }
    void UpdateUI();
    void OnLocalize() { UpdateUI(); }
    void ShowInfoPopup();
    void HideInfoPopups();
    void ShowLoadingScores();
    void HideLoadingScores();
    void ShowInternetOffline();
    void HideInternetOffline();
    void OnSwapBoardsButton() {}
    void OnHide() {}
    /// Roman numeral text; empty for 0 and below.
    static std::string int_to_Roman(int n);

protected:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace Glyphor
