/*
 * Shows one certificate behind a reveal slider. `ShowScreen` stores the certificate and sets the
 * starting state, either hidden or already revealed; after that `OnSliderChanged` drives the
 * fills, the unlock sound and the buttons. `SetButtonsEnabled` is the single place that switches
 * between the two states, so the buttons, both location groups and `revealed_` change together.
 */
#include "game/eco/CertificateDisplayFullScreen.h"

#include <algorithm>
#include <fstream>
#include <memory>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/eco/CertificateService.h"
#include "game/framework/SoundManager.h"
#include "kits/ImpactCertificates.h"

namespace {

// Visibility and raycast blocking are set together; `OnSliderChanged` relies on this when it reads
// `blocksRaycasts` to learn whether the revealed group is showing.
void SetGroup(engine::CanvasGroup* group, bool shown) {
    if (group == nullptr) return;
    group->SetAlpha(shown ? 1.0f : 0.0f);
    group->blocksRaycasts = shown;
}

// Width and height from a PNG's header; zero when it is not one.
engine::Rect PngSize(const std::string& path) {
    // A PNG opens with an 8-byte signature, followed by the length and type of the header chunk,
    // which puts the width at byte 16 and the height at byte 20. A file shorter than 24 bytes
    // fails the read and gives an empty rect.
    std::ifstream in(path, std::ios::binary);
    unsigned char h[24] = {};
    if (!in.read(reinterpret_cast<char*>(h), sizeof h) || h[1] != 'P' || h[2] != 'N' || h[3] != 'G')
        return {};
    auto u32 = [&](int at) {
        // PNG integers are big-endian: the bytes 0, 0, 2, 0 give 512.
        return static_cast<float>((h[at] << 24) | (h[at + 1] << 16) | (h[at + 2] << 8) | h[at + 3]);
    };
    return {0.0f, 0.0f, u32(16), u32(20)};
}

}  // namespace

void CertificateDisplayFullScreen::Start() {
    // The listeners capture this ref and test it before calling in, so an event that arrives when
    // it is empty does nothing.
    engine::Ref<CertificateDisplayFullScreen> self = this;
    if (engine::Slider* slider = revealSlider.Get()) {
        slider->onValueChanged.AddListener(this, [self](float v) {
            if (self) self->OnSliderChanged(v);
        });
    }
    if (engine::Button* b = returnToGameButton.Get())
        b->onClick.AddListener(this, [self] {
            if (self) self->Share();
        });
    if (engine::Button* b = openInBrowserButton.Get())
        b->onClick.AddListener(this, [self] {
            if (self) self->OpenInBrowser();
        });
}

// With `showHidden` the slider starts at 0 and the buttons are off; without it the slider and its
// floor start at 1 and everything is enabled. The slider is set without notifying, so
// `UpdateFills` has to be called here, after the value is final.
void CertificateDisplayFullScreen::ShowScreen(const CertificateDetails& certificate, bool showHidden) {
    myCertificate = certificate;
    ShowAsComplete = !showHidden;
    minValue = 0.0f;
    soundPlayed_ = false;
    if (engine::Slider* slider = revealSlider.Get()) slider->SetValueWithoutNotify(0.0f);
    SetButtonsEnabled(false);
    if (!showHidden) {
        if (engine::Slider* slider = revealSlider.Get()) slider->SetValueWithoutNotify(1.0f);
        minValue = 1.0f;
        SetButtonsEnabled(true);
    }
    UpdateFills();
    if (engine::Text* t = certificateIdText.Get())
        t->SetText("Certificate Id: " + certificate.certificate_id);
    if (engine::Text* t = nameText.Get()) t->SetText("Thank you " + certificate.name_on_certificate);
    if (engine::Text* t = impactAmountText.Get())
        t->SetText("For saving " + std::to_string(certificate.impact_qty) + " turtle hatchling.");
    ShowPicture();
}

void CertificateDisplayFullScreen::OnSliderChanged(float value) {
    engine::Slider* slider = revealSlider.Get();
    // The highest value reached is the floor: the reveal never slides back.
    minValue = std::max(minValue, value);
    if (slider != nullptr && slider->GetValue() < minValue) slider->SetValueWithoutNotify(minValue);
    // Read back after the correction above: if 0.7 was reached and the player drags to 0.4, the
    // slider returns to 0.7 and the fills use 0.7. As this value does not fall, a reveal past 0.9
    // lasts until the next `ShowScreen`.
    const float v = slider != nullptr ? slider->GetValue() : value;
    UpdateFills();
    const bool enabled = v > 0.9f;
    engine::CanvasGroup* revealedGroup = revealedLocationGroup.Get();
    // Must be read before `SetButtonsEnabled` below switches the group, or the sound would not
    // play on the first crossing. Without a revealed group, `soundPlayed_` does the same job.
    const bool alreadyShown = revealedGroup != nullptr ? revealedGroup->blocksRaycasts : soundPlayed_;
    if (enabled && !ShowAsComplete && !alreadyShown && zentu::SoundManager::Exists()) {
        zentu::SoundManager::Instance()->Play("certunlock");
        soundPlayed_ = true;
    }
    SetButtonsEnabled(enabled);
}

void CertificateDisplayFullScreen::UpdateFills() {
    const float v = revealSlider ? revealSlider->GetValue() : 0.0f;
    for (const auto& image : sliderImageList)
        if (image) image->SetFillAmount(v);
}

void CertificateDisplayFullScreen::SetButtonsEnabled(bool e) {
    revealed_ = e;
    if (engine::Button* b = returnToGameButton.Get()) b->SetInteractable(e);
    if (engine::Button* b = openInBrowserButton.Get()) b->SetInteractable(e);
    SetGroup(unrevealedLocationGroup.Get(), !e);
    SetGroup(revealedLocationGroup.Get(), e);
}

void CertificateDisplayFullScreen::ShowPicture() {
    engine::Image* image = picture.Get();
    if (image == nullptr) return;
    const std::string& url = myCertificate.certificate_image_url.empty()
                                 ? myCertificate.certificate_url
                                 : myCertificate.certificate_image_url;
    constexpr std::string_view file = "file://";
    if (!url.starts_with(file) || !CertificateService::Kit().IsOpenableLink(url)) {
        image->SetSprite(nullptr);
        return;
    }
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = myCertificate.certificate_id;
    sprite->texturePath = url.substr(file.size());
    sprite->rect = PngSize(sprite->texturePath);
    // A width of 0 means the header was not readable as a PNG, and the picture stays empty.
    image->SetSprite(sprite.get() != nullptr && sprite->rect.width > 0 ? sprite : nullptr);
}

void CertificateDisplayFullScreen::Share() {
    engine::Log::Info("Tovo.VUZO share sheet: Impact Certificate");
}

void CertificateDisplayFullScreen::OpenInBrowser() {
    const std::string& url = myCertificate.certificate_url;
    // A refused link is logged and nothing opens.
    if (!CertificateService::Kit().IsOpenableLink(url)) {
        engine::Log::Warning("Tovo.VUZO refusing to open a certificate link that is not https");
        return;
    }
    engine::Application::OpenURL(url);
}
