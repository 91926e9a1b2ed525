#pragma once

#include <memory>

#include "game/menus/ScreenIds.h"
#include "scenes/common/PlayScreenStyle.h"
#include "scenes/common/UiBuilder.h"
#include "scenes/eco/EcoStyle.h"

namespace engine {
class Font;
class Localization;
class RectTransform;
}  // namespace engine

namespace zentu {
class PopupManager;
class Screen;
}  // namespace zentu

namespace Glyphor {
class WordBoardGrid;
}

namespace scenes {

/// The parts of the game scene the eco event is built into.
struct EcoSceneParts {
    const UiBuilder* ui = nullptr;
    const PlayScreenStyle* style = nullptr;
    engine::RectTransform* gameScreenRect = nullptr;
    zentu::Screen* gameScreen = nullptr;
    engine::RectTransform* popups = nullptr;
    zentu::PopupManager* popupManager = nullptr;
    /// The board whose levels carry the event's item.
    Glyphor::WordBoardGrid* board = nullptr;
    EcoStyle eco;
};

/// The eco-impact event in the game scene: its manager, the HUD button on the play screen, the
/// intro, event, thanks, form and inbox popups, the board items; and the additive scene
/// "CertificateDisplay" that requests and reveals a certificate.
class EcoScene {
public:
    static constexpr const char* HudButtonName = "VuzoEcoButton";
    /// The list of earned certificates, opened from the event popup.
    static constexpr const char* InboxPopupId = Glyphor::PopupIds::EcoInbox;

    static void Build(const EcoSceneParts& parts);
    /// Registers "CertificateDisplay" under the current engine context.
    static void RegisterCertificateScene(std::shared_ptr<const engine::Font> font,
                                         const PlayScreenStyle& style, const EcoStyle& eco = {},
                                         engine::Localization* localization = nullptr);
};

}  // namespace scenes
