#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/eco/CertificateDetails.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Slider;
class Text;
}  // namespace engine

/// One certificate: its id, holder and impact, hidden until the player drags the reveal slider
/// past 0.9, with share and open-in-browser buttons. The slider never goes back below the highest
/// value it reached.
class CertificateDisplayFullScreen : public engine::Behaviour {
public:
    engine::Ref<engine::Text> certificateIdText;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> impactAmountText;
    std::vector<engine::Ref<engine::Image>> sliderImageList;
    engine::Ref<engine::Slider> revealSlider;
    engine::Ref<engine::CanvasGroup> unrevealedLocationGroup;
    engine::Ref<engine::CanvasGroup> revealedLocationGroup;
    engine::Ref<engine::Button> returnToGameButton;
    engine::Ref<engine::Button> openInBrowserButton;
    engine::Ref<engine::Button> backButton;
    /// Shows the certificate's picture when the service links one this game may open.
    engine::Ref<engine::Image> picture;
    float minValue = 0.0f;
    CertificateDetails myCertificate;
    bool ShowAsComplete = false;

    void ShowScreen(const CertificateDetails& certificate, bool showHidden);
    /// Whether the certificate is revealed (buttons enabled).
    bool IsRevealed() const { return revealed_; }
    /// Share and open, as the buttons do.
    void Share();
    void OpenInBrowser();

protected:
    void Start() override;

private:
    void OnSliderChanged(float value);
    void UpdateFills();
    void SetButtonsEnabled(bool enabled);
    void ShowPicture();

    bool revealed_ = false;
    bool soundPlayed_ = false;
};
