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
#include "scenes/main/UiBuilder.h"
#include "scenes/menus/MenuScene.h"
#include "scenes/menus/MenuWidgets.h"

namespace scenes {
namespace {

using engine::Vector2;

void BuildRatePopup(const MenuWidgets& w, const MenuSceneParts& parts) {
    const PlayScreenStyle& s = w.style;
    engine::RectTransform* rt = w.ui.Stretch(Tovo::AppRateComponent::PopupId, parts.popups);
    w.ui.Panel(*rt->gameObject(), s.dim, 0.0f, true);
    auto* popup = rt->gameObject()->AddComponent<Tovo::RateAppPopup>();
    popup->canAndroidBackClosePopup = true;
    engine::RectTransform* card = w.PopupCard(*popup, {820.0f, 760.0f});
    w.Ribbon(card, 320.0f, "RATE US");
    w.ui.Label("question", card, "Enjoying the puzzles?", 46.0f, s.ink, {0.0f, 190.0f}, {760.0f, 70.0f},
               true);

    engine::RectTransform* stars = w.ui.Rect("stars", card, {0.0f, 60.0f}, {700.0f, 130.0f});
    popup->starListCanvasGroup = stars->gameObject()->AddComponent<engine::CanvasGroup>();
    for (int i = 0; i < 5; ++i) {
        engine::RectTransform* star =
            w.ui.Rect("star", stars, {-260.0f + 130.0f * static_cast<float>(i), 0.0f}, {104.0f, 104.0f});
        popup->starList.emplace_back(w.ui.Panel(*star->gameObject(), popup->starOffColor, 52.0f));
    }
    engine::RectTransform* thanks = w.ui.Rect("thanks", card, {0.0f, 60.0f}, {700.0f, 130.0f});
    popup->thanksCanvasGroup = thanks->gameObject()->AddComponent<engine::CanvasGroup>();
    w.ui.Label("text", thanks, "Thank you!", 56.0f, s.ink, {0.0f, 0.0f}, {700.0f, 100.0f}, true);

    engine::RectTransform* track = w.ui.Rect("StarSlider", card, {0.0f, -70.0f}, {620.0f, 60.0f});
    w.ui.Panel(*track->gameObject(), s.ink.WithAlpha(0.12f), 30.0f, true);
    auto* slider = track->gameObject()->AddComponent<engine::Slider>();
    slider->SetMaxValue(5.0f);
    engine::RectTransform* fill = w.ui.Stretch("fill", track);
    w.ui.Panel(*fill->gameObject(), s.gold, 30.0f);
    slider->fillRect = fill;
    popup->starSlider = slider;

    engine::Text* label = nullptr;
    popup->submitButton = w.Pill("RateSubmitButton", card, {150.0f, -240.0f}, {300.0f, 130.0f},
                                 s.chapterColors.front(), "RATE", 50.0f, nullptr, &label);
    popup->submitText = label;
    popup->cancelButton = w.Pill("RateCancelButton", card, {-170.0f, -240.0f}, {260.0f, 130.0f},
                                 s.ink.WithAlpha(0.35f), "LATER", 44.0f);
    parts.popupManager->popupInfos.push_back({Tovo::AppRateComponent::PopupId, popup});
}

void BuildVersion(const MenuWidgets& w, engine::RectTransform* home) {
    const PlayScreenStyle& s = w.style;
    engine::GameObject* go = engine::GameObject::Create("Version", home->transform());
    go->SetActive(false);
    go->AddComponent<engine::RectTransform>();
    auto* label = go->AddComponent<Tovo::VersionTextSetterComponent>();
    label->_text = w.ui.Label("VersionLabel", home, "", 30.0f, s.text.WithAlpha(0.55f), {-400.0f, -900.0f},
                              {220.0f, 44.0f}, false, engine::TextAnchor::MiddleLeft);
    auto* check = go->AddComponent<Tovo::VersionCompareComponent>();
    engine::Button* update =
        w.Pill("UpdateButton", home, {380.0f, -890.0f}, {240.0f, 90.0f}, s.gold, "UPDATE", 36.0f);
    check->_updateButton = update->gameObject();
    update->onClick.AddListener(update, [c = engine::Ref<Tovo::VersionCompareComponent>(check)] {
        if (c) c->OnClickUpdate();
    });
    engine::RectTransform* notice = w.ui.Rect("UpdateNotice", home, {0.0f, -770.0f}, {860.0f, 110.0f});
    w.ui.Panel(*notice->gameObject(), s.ink.WithAlpha(0.85f), 55.0f);
    w.ui.Label("text", notice, "A new version is out: update for the latest puzzles", 34.0f, s.text,
               {0.0f, 0.0f}, {720.0f, 90.0f});
    check->_updatePopup = notice->gameObject()->AddComponent<engine::CanvasGroup>();
    go->SetActive(true);
}

}  // namespace

void DeviceServiceViews::Build(const MenuWidgets& w, const MenuSceneParts& parts,
                               engine::RectTransform* home) {
    BuildRatePopup(w, parts);
    if (home != nullptr) BuildVersion(w, home);
}

}  // namespace scenes
