#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/framework/Popup.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Slider;
class Text;
}  // namespace engine

namespace Tovo {

/// The rate prompt: one to five stars picked with a slider. A rating at or above
/// `MinStarsForReview` leads to the store page; a lower one shows a thank-you and closes 1 s later.
class RateAppPopup : public zentu::Popup {
public:
    engine::Ref<engine::Button> cancelButton;
    engine::Ref<engine::Button> submitButton;
    engine::Ref<engine::Text> submitText;
    engine::Ref<engine::Slider> starSlider;
    std::vector<engine::Ref<engine::Image>> starList;
    engine::Color starOnColor{1.0f, 0.8f, 0.2f, 1.0f};
    engine::Color starOffColor{1.0f, 1.0f, 1.0f, 0.25f};
    engine::Ref<engine::CanvasGroup> starListCanvasGroup;
    engine::Ref<engine::CanvasGroup> thanksCanvasGroup;

    /// Stars for a slider value: rounded to the nearest whole number, halves to even.
    static int StarsFor(float value);
    void UpdateStarSlider(float value);
    void SetStarAmount(int amount);
    void ClickCancel();
    void ClickSubmit();

protected:
    void Start() override;
    void OnShowing(const zentu::PopupData& inData) override;

private:
    void Close();
};

}  // namespace Tovo
