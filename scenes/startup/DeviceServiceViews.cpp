/*
 * Builds the rate popup under the popups' parent and, if there is a home screen, the version
 * label, update button and update notice on it. The code here lays out widgets and stores them in
 * the fields of components such as RateAppPopup and VersionCompareComponent, which are left to
 * drive them. The rate popup joins the PopupManager's list once its fields are filled, under the
 * same id its object is named by.
 */
#include "scenes/startup/DeviceServiceViews.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/framework/PopupManager.h"
#include "game/startup/AppRateComponent.h"
#include "game/startup/RateAppPopup.h"
#include "game/startup/VersionCompareComponent.h"
#include "scenes/common/Captions.h"
#include "scenes/common/MenuWidgets.h"
#include "scenes/common/PopupFrame.h"
#include "scenes/common/UiBuilder.h"
#include "scenes/menus/MenuScene.h"

namespace scenes {
namespace {

using engine::Vector2;

void BuildRatePopup(const MenuWidgets& w, const MenuSceneParts& parts) {
    const PlayScreenStyle& s = w.style;
    engine::RectTransform* rt = w.ui.Stretch(Tovo::AppRateComponent::PopupId, parts.popups);
    // The dimmed panel covers the whole area and takes presses, so they do not reach the menu
    // behind while the popup is open.
    w.ui.Panel(*rt->gameObject(), s.dim, 0.0f, Presses::Taken);
    auto* popup = rt->gameObject()->AddComponent<Tovo::RateAppPopup>();
    popup->canAndroidBackClosePopup = true;
    engine::RectTransform* card = PopupFrame::Card(w, *popup, {820.0f, 760.0f});
    PopupFrame::Title(w, card, 320.0f, captions::RateUs);
    w.ui.Label("question", card,
               {.text = captions::RateQuestion,
                .size = 46.0f,
                .color = s.ink,
                .position = {0.0f, 190.0f},
                .rectSize = {760.0f, 70.0f},
                .bold = true});

    engine::RectTransform* stars = w.ui.Rect("stars", card, {0.0f, 60.0f}, {700.0f, 130.0f});
    popup->starListCanvasGroup = stars->gameObject()->AddComponent<engine::CanvasGroup>();
    // Five discs 104 wide at steps of 130: the centres run -260, -130, 0, 130, 260 with gaps of
    // 26. They enter starList from left to right, so index 0 is the leftmost star.
    for (int i = 0; i < 5; ++i) {
        engine::RectTransform* star =
            w.ui.Rect("star", stars, {-260.0f + 130.0f * static_cast<float>(i), 0.0f}, {104.0f, 104.0f});
        popup->starList.emplace_back(w.ui.Panel(*star->gameObject(), popup->starOffColor, 52.0f));
    }
    // Has the same place and size as the stars row. Both have a CanvasGroup of their own, so one
    // can be shown in place of the other.
    engine::RectTransform* thanks = w.ui.Rect("thanks", card, {0.0f, 60.0f}, {700.0f, 130.0f});
    popup->thanksCanvasGroup = thanks->gameObject()->AddComponent<engine::CanvasGroup>();
    w.ui.Label("text", thanks,
               {.text = captions::RateThanks,
                .size = 56.0f,
                .color = s.ink,
                .position = {0.0f, 0.0f},
                .rectSize = {700.0f, 100.0f},
                .bold = true});

    engine::RectTransform* track = w.ui.Rect("StarSlider", card, {0.0f, -70.0f}, {620.0f, 60.0f});
    w.ui.Panel(*track->gameObject(), s.ink.WithAlpha(0.12f), 30.0f, Presses::Taken);
    auto* slider = track->gameObject()->AddComponent<engine::Slider>();
    // The maximum matches the five stars, and the 620 wide track spans nearly the same width as
    // the row above it, whose discs reach from -312 to 312. Changing the number of stars means
    // changing this value too.
    slider->SetMaxValue(5.0f);
    engine::RectTransform* fill = w.ui.Stretch("fill", track);
    w.ui.Panel(*fill->gameObject(), s.gold, 30.0f);
    slider->fillRect = fill;
    popup->starSlider = slider;

    engine::Text* label = nullptr;
    popup->submitButton = w.Pill("RateSubmitButton", card,
                                 {.position = {150.0f, -240.0f},
                                  .size = {300.0f, 130.0f},
                                  .color = s.chapterColors.front(),
                                  .text = captions::Rate,
                                  .fontSize = 50.0f},
                                 nullptr, &label);
    popup->submitText = label;
    // No listener is attached to the two buttons here; the popup receives them and has to react to
    // the presses itself.
    popup->cancelButton = w.Pill("RateCancelButton", card,
                                 {.position = {-170.0f, -240.0f},
                                  .size = {260.0f, 130.0f},
                                  .color = s.ink.WithAlpha(0.35f),
                                  .text = captions::RateLater,
                                  .fontSize = 44.0f});
    parts.popupManager->popupInfos.push_back({Tovo::AppRateComponent::PopupId, popup});
}

void BuildVersion(const MenuWidgets& w, engine::RectTransform* home) {
    const PlayScreenStyle& s = w.style;
    engine::GameObject* go = engine::GameObject::Create("Version", home->transform());
    go->AddComponent<engine::RectTransform>();
    auto* label = go->AddComponent<Tovo::VersionTextSetterComponent>();
    // Created without text; the component gets the label to write the version into.
    label->_text = w.ui.Label("VersionLabel", home,
                              {.size = 30.0f,
                               .color = s.text.WithAlpha(0.55f),
                               .position = {-400.0f, -900.0f},
                               .rectSize = {220.0f, 44.0f},
                               .alignment = engine::TextAnchor::MiddleLeft});
    auto* check = go->AddComponent<Tovo::VersionCompareComponent>();
    engine::Button* update = w.Pill("UpdateButton", home,
                                    {.position = {380.0f, -890.0f},
                                     .size = {240.0f, 90.0f},
                                     .color = s.gold,
                                     .text = captions::Update,
                                     .fontSize = 36.0f});
    check->_updateButton = update->gameObject();
    // The handler holds a Ref and tests it, because the button could outlive the component; a
    // plain pointer would then dangle.
    update->onClick.AddListener(update, [c = engine::Ref<Tovo::VersionCompareComponent>(check)] {
        if (c) c->OnClickUpdate();
    });
    engine::RectTransform* notice = w.ui.Rect("UpdateNotice", home, {0.0f, -770.0f}, {860.0f, 110.0f});
    w.ui.Panel(*notice->gameObject(), s.ink.WithAlpha(0.85f), 55.0f);
    w.ui.Label("text", notice,
               {.text = captions::UpdateNotice,
                .size = 34.0f,
                .color = s.text,
                .position = {0.0f, 0.0f},
                .rectSize = {720.0f, 90.0f}});
    // One CanvasGroup on the plate lets it and its text fade together.
    check->_updatePopup = notice->gameObject()->AddComponent<engine::CanvasGroup>();
}

}  // namespace

void DeviceServiceViews::Build(const MenuWidgets& w, const MenuSceneParts& parts,
                               engine::RectTransform* home) {
    BuildRatePopup(w, parts);
    // Without a home screen there is no place for the version widgets, so the rate popup is all
    // that gets made.
    if (home != nullptr) BuildVersion(w, home);
}

}  // namespace scenes
