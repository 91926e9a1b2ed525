#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/framework/Popup.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class UIBottleComponent;

/// The event popup "dotsecoEvent": the five bottles with their percentages, the current bottle's
/// progress, and the claim button, open once every bottle is full.
class VuzoEcoPopup : public zentu::Popup {
public:
    std::vector<engine::Ref<engine::Text>> bottleListPercentText;
    std::vector<engine::Ref<UIBottleComponent>> UIBottleList;
    engine::Ref<engine::Text> elementProgressText;
    engine::Ref<engine::Image> elementProgressImageFill;
    engine::Ref<engine::Image> elementProgressImageBg;
    engine::Ref<engine::Button> claimButton;
    /// Large bottle graphics, one shown at a time.
    std::vector<engine::Ref<UIBottleComponent>> bottleFillImageList;

    void UpdateUI();
    void UpdateProgressBars();
    void UpdateProgressBottleSprite();

protected:
    void Start() override;
    void OnShowing(const zentu::PopupData& inData) override;
};

/// The thanks popup "vuzoThanks" after a certificate: its claim gives the next round a head start.
class VuzoEcoThanksRewardPopup : public zentu::Popup {
public:
    engine::Ref<engine::Button> claimButton;

    /// 10 units in the first bottle, 5 in each other, then a refresh, then closes.
    void Claim();

protected:
    void Start() override;
};
