#pragma once

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace zentu {
class Popup;
class PopupManager;
class Screen;
}  // namespace zentu

namespace scenes {

class RewardCoins;
class UiBuilder;
struct PlayScreenStyle;

/// The game scene's advertising: the ads manager, the rewarded ads the popups and daily screens
/// ask for, and what the ad network shows in the window.
class AdsScene {
public:
    struct Parts {
        const UiBuilder* ui = nullptr;
        const PlayScreenStyle* style = nullptr;
        engine::RectTransform* canvas = nullptr;
        /// The play screen, which makes room for the banner.
        zentu::Screen* gameScreen = nullptr;
        /// Where the granted popup goes, and its manager.
        engine::RectTransform* popups = nullptr;
        zentu::PopupManager* popupManager = nullptr;
        /// The coin counter the granted coins fly to.
        RewardCoins* coins = nullptr;
    };

    /// Puts the ads manager, the rewarded ads it serves and its start-up links on `go` (an object
    /// that lives for the run).
    static void AddManager(engine::GameObject& go);
    /// Builds the manager (unless one lives already) and the ad screens (drawn above everything built so far), and links every
    /// rewarded button under the canvas to the manager.
    static void Build(const Parts& parts);
    /// The buttons that pay for a refused hint or for coins with a rewarded ad, under `parent`
    /// (the not-enough-coins popup, which closes as the ad starts).
    static void AddRewardButtons(const UiBuilder& ui, const PlayScreenStyle& style,
                                 engine::RectTransform* parent, zentu::Popup* popup);
};

}  // namespace scenes
