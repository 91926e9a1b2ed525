/*
 * Runs the star rating popup. The slider value is rounded to a star count, which drives the star
 * colours and the submit button. Submitting compares the count with a remote threshold: at or
 * above it the popup closes and the store page opens, below it a thank-you shows for a second
 * before the popup closes. AppRateComponent stores the outcome in both cases.
 */
#include "game/startup/RateAppPopup.h"

#include <algorithm>
#include <string>

#include "engine/data/Rounding.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/services/AnalyticsController.h"
#include "game/services/Firebase_RemoteConfig.h"
#include "game/startup/AppRateComponent.h"

namespace Tovo {

int RateAppPopup::StarsFor(float value) {
    // Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4, and 0.5 gives 0, which is no star
    // yet.
    return engine::RoundHalfEvenToInt(value);
}

void RateAppPopup::Start() {
    zentu::Popup::Start();
    // The callbacks test this captured reference before calling, so they do nothing once the popup
    // is gone.
    engine::Ref<RateAppPopup> self = this;
    if (engine::Button* b = cancelButton.Get())
        b->onClick.AddListener(this, [self] {
            if (self) self->ClickCancel();
        });
    if (engine::Button* b = submitButton.Get())
        b->onClick.AddListener(this, [self] {
            if (self) self->ClickSubmit();
        });
    if (engine::Slider* s = starSlider.Get())
        s->onValueChanged.AddListener(this, [self](float v) {
            if (self) self->UpdateStarSlider(v);
        });
}

void RateAppPopup::OnShowing(const zentu::PopupData& inData) {
    zentu::Popup::OnShowing(inData);
    if (engine::Slider* s = starSlider.Get()) s->SetValue(0.0f);
    // Called directly so that the stars are reset whether or not SetValue raises the change event.
    UpdateStarSlider(0.0f);
    if (engine::CanvasGroup* stars = starListCanvasGroup.Get()) stars->SetAlpha(1.0f);
    if (engine::CanvasGroup* thanks = thanksCanvasGroup.Get()) {
        thanks->SetAlpha(0.0f);
        thanks->blocksRaycasts = false;
    }
    if (engine::Slider* s = starSlider.Get()) s->SetInteractable(true);
    if (engine::Button* b = cancelButton.Get()) b->SetInteractable(true);
    if (engine::Button* b = submitButton.Get()) b->SetInteractable(true);
}

void RateAppPopup::UpdateStarSlider(float value) {
    const int n = StarsFor(value);
    if (engine::Text* label = submitText.Get()) {
        engine::Color c = label->GetColor();
        label->SetColor(c.WithAlpha(n <= 0 ? 0.25f : 1.0f));
    }
    if (engine::Button* b = submitButton.Get()) b->SetInteractable(n > 0);
    SetStarAmount(n);
}

void RateAppPopup::SetStarAmount(int amount) {
    for (std::size_t i = 0; i < starList.size(); ++i) {
        // An amount of 3 lights indexes 0 to 2; an amount beyond the list simply lights every
        // star.
        if (engine::Image* star = starList[i].Get())
            star->SetColor(static_cast<int>(i) < amount ? starOnColor : starOffColor);
    }
}

void RateAppPopup::ClickCancel() {
    AnalyticsController::CustomEvent("RATEAPP_CANCEL");
    Close();
}

void RateAppPopup::Close() {
    // Stops the delayed close that ClickSubmit may have left pending. The name must match the one
    // given to Invoke there.
    CancelInvoke("ClickCancel");
    HideWithAction("close");
}

void RateAppPopup::ClickSubmit() {
    engine::Slider* slider = starSlider.Get();
    if (slider == nullptr) return;
    const int n = StarsFor(slider->GetValue());
    // The cap of 5 applies to the event name only; the threshold test below uses the uncapped
    // count.
    AnalyticsController::CustomEvent("RATEAPP_" + std::to_string(std::min(n, 5)));
    // The component may be absent; the popup then still closes or thanks the player, but no rating
    // is stored.
    AppRateComponent* rate = AppRateComponent::Exists() ? AppRateComponent::Instance() : nullptr;
    if (n >= Firebase_RemoteConfig::MinStarsForReview) {
        // A positive rating is not also a cancel: the popup closes without "RATEAPP_CANCEL".
        Close();
        if (rate != nullptr) rate->OnClickRatePopup();
        return;
    }
    if (rate != nullptr) rate->OnClickRateBelowMin();
    if (engine::CanvasGroup* thanks = thanksCanvasGroup.Get()) {
        thanks->SetAlpha(1.0f);
        thanks->blocksRaycasts = false;
    }
    if (engine::CanvasGroup* stars = starListCanvasGroup.Get()) stars->SetAlpha(0.0f);
    if (engine::Button* b = cancelButton.Get()) b->SetInteractable(false);
    if (engine::Button* b = submitButton.Get()) b->SetInteractable(false);
    // The delayed close goes through ClickCancel, so a low rating sends "RATEAPP_CANCEL" after its
    // star event. Both buttons are disabled meanwhile to prevent a second submit.
    Invoke("ClickCancel", 1.0f, [this] { ClickCancel(); });
}

}  // namespace Tovo
