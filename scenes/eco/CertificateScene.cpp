/*
 * Builds the certificate scene in code and registers that builder with the scene manager under the
 * name VuzoEcoManager uses. The registered callback owns a copy of the styles, so it can run long
 * after registration, and each run creates a new canvas. A single controller on the canvas root
 * receives the certificate view, the error card and the two overlays through its public fields as
 * they are built. Siblings created later lie above earlier ones, so the order of the build steps
 * is also the layering.
 */
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/eco/CertificateDisplayFullScreen.h"
#include "game/eco/RequestCertificateComponent.h"
#include "game/eco/UIBottleComponent.h"
#include "game/eco/VuzoEcoManager.h"
#include "scenes/common/Captions.h"
#include "scenes/common/MenuWidgets.h"
#include "scenes/common/PopupFrame.h"
#include "scenes/eco/EcoScene.h"
#include "scenes/eco/EcoWidgets.h"

namespace scenes {

namespace {

using engine::Color;
using engine::Vector2;

// What the builder needs once registration has returned. The font is shared and both styles are
// held by value, so they outlive the caller's arguments. The localization is a plain pointer that
// is not owned here and must stay valid for as long as the scene can be loaded.
struct CertificateSceneSettings {
    std::shared_ptr<const engine::Font> font;
    PlayScreenStyle style;
    EcoStyle eco;
    engine::Localization* localization = nullptr;
};

// Returns the group rather than the rect, so the caller can fade the panel and its children
// together. The panel takes presses even when the dim colour is fully transparent, as for the
// certificate view, which keeps them from what lies behind.
engine::CanvasGroup* Overlay(const UiBuilder& ui, engine::Transform* parent, const std::string& name,
                             Color dim) {
    engine::RectTransform* rt = ui.Stretch(name, parent);
    ui.Panel(*rt->gameObject(), dim, 0.0f, Presses::Taken);
    return rt->gameObject()->AddComponent<engine::CanvasGroup>();
}

/// A label whose text wraps inside its rect.
engine::Text* Wrapped(const UiBuilder& ui, engine::Transform* parent, const std::string& name,
                      const LabelDef& def) {
    engine::Text* t = ui.Label(name, parent, def);
    t->SetHorizontalOverflow(engine::HorizontalOverflow::Wrap);
    return t;
}

// Puts the display component on the card, fills its fields with the parts it drives and returns it
// for the controller. No listeners are added here; the buttons and the slider are just handed
// over, so a field left unset means a part the component cannot reach.
CertificateDisplayFullScreen* BuildCertificateView(const MenuWidgets& w, const EcoStyle& eco,
                                                   engine::Transform* view) {
    const UiBuilder& ui = w.ui;
    const PlayScreenStyle& s = w.style;
    // Raised by 60, the card reaches from -690 to 810 around the canvas centre. The close button
    // at 880 with an edge of 110 starts at 825, so it clears the card's top by 15; a taller card
    // would run under it.
    engine::RectTransform* card = ui.Rect("CertificateCard", view, {0.0f, 60.0f}, {960.0f, 1500.0f});
    ui.Panel(*card->gameObject(), eco.card, 56.0f, Presses::Taken);
    auto* screen = card->gameObject()->AddComponent<CertificateDisplayFullScreen>();
    PopupFrame::Title(w, card, 660.0f, captions::EcoCertificate);

    // The certificate: the picture with the holder and the impact, under a cover until revealed.
    engine::RectTransform* frame = ui.Rect("Picture", card, {0.0f, 250.0f}, {860.0f, 591.0f});
    // White is the neutral tint, so a picture set later keeps its own colours.
    screen->picture = ui.Panel(*frame->gameObject(), Color{1.0f, 1.0f, 1.0f, 1.0f}, 0.0f);
    // The negative inset grows the cover by 6 on each side, to 872 by 603 over the 860 by 591
    // picture.
    engine::RectTransform* cover = ui.Stretch("Unrevealed", frame, -6.0f);
    ui.Panel(*cover->gameObject(), eco.sea, 28.0f, Presses::Taken);
    // The bottle and the hint are children of the cover, so fading this one group uncovers the
    // picture and removes them too.
    screen->unrevealedLocationGroup = cover->gameObject()->AddComponent<engine::CanvasGroup>();
    EcoWidgets::Bottle(ui, eco, "bottle", cover, {0.0f, 60.0f}, {150.0f, 230.0f}, eco.bottleColors[0])
        ->setValueOnStart = 1.0f;
    ui.Label("hint", cover,
             {.text = captions::EcoSlideToReveal,
              .size = 44.0f,
              .color = s.text,
              .position = {0.0f, -170.0f},
              .rectSize = {800.0f, 70.0f},
              .bold = true});

    // This label and the next two are created without text. The component keeps pointers to them
    // so the details of a certificate can be filled in later.
    screen->certificateIdText = ui.Label("CertificateId", card,
                                         {.size = 32.0f,
                                          .color = s.ink.WithAlpha(0.6f),
                                          .position = {0.0f, -80.0f},
                                          .rectSize = {860.0f, 50.0f}});
    screen->nameText = ui.Label("Name", card,
                                {.size = 58.0f,
                                 .color = s.ink,
                                 .position = {0.0f, -150.0f},
                                 .rectSize = {860.0f, 80.0f},
                                 .bold = true});
    screen->impactAmountText = Wrapped(ui, card, "Impact",
                                       {.size = 42.0f,
                                        .color = s.ink.WithAlpha(0.8f),
                                        .position = {0.0f, -230.0f},
                                        .rectSize = {860.0f, 70.0f}});

    // The reveal slider: a track with the fill the images follow and a knob to drag.
    engine::RectTransform* track = ui.Rect("RevealSlider", card, {0.0f, -360.0f}, {760.0f, 110.0f});
    // The radius is half the track's height of 110, which makes both ends half circles.
    ui.Panel(*track->gameObject(), s.ink.WithAlpha(0.12f), 55.0f, Presses::Taken);
    engine::RectTransform* fillArea = ui.Stretch("fillArea", track, 10.0f);
    engine::Image* fill = ui.Panel(*fillArea->gameObject(), eco.bottleColors[1], 0.0f);
    // A filled image shows the part of its width given by the fill amount, so the colour can grow
    // from the left without resizing the rect. It begins at 0, matching an untouched slider.
    fill->SetType(engine::ImageType::Filled);
    fill->SetFillMethod(engine::FillMethod::Horizontal);
    fill->SetFillAmount(0.0f);
    screen->sliderImageList.emplace_back(fill);
    // The inset equals the radius of the track's ends and leaves 650 of the 760 units for travel.
    // At either end the knob's centre then sits on the centre of the rounded cap, and the 120 wide
    // knob reaches 5 past the track.
    engine::RectTransform* handleArea = ui.Stretch("handleArea", track, 55.0f);
    engine::RectTransform* knob = ui.Rect("Handle", handleArea, {0.0f, 0.0f}, {120.0f, 120.0f});
    ui.Panel(*knob->gameObject(), s.gold, 60.0f);
    ui.Label("glyph", knob,
             {.text = "\xE2\x96\xB6",
              .size = 48.0f,
              .color = s.ink,
              .position = {4.0f, 2.0f},
              .rectSize = {120.0f, 120.0f},
              .bold = true});
    auto* slider = track->gameObject()->AddComponent<engine::Slider>();
    // The slider is given just the handle. The fill is not attached to it and reaches the display
    // component through sliderImageList instead.
    slider->handleRect = knob;
    screen->revealSlider = slider;

    engine::RectTransform* actions = ui.Rect("Revealed", card, {0.0f, -540.0f}, {900.0f, 160.0f});
    // Draws nothing, but takes presses over the whole strip, including the 60 units between the
    // buttons: their inner edges are at -30 and 30.
    ui.Panel(*actions->gameObject(), Color{0.0f, 0.0f, 0.0f, 0.0f}, 0.0f, Presses::Taken);
    screen->revealedLocationGroup = actions->gameObject()->AddComponent<engine::CanvasGroup>();
    screen->returnToGameButton = w.Pill("ShareButton", actions,
                                        {.position = {-220.0f, 0.0f},
                                         .size = {380.0f, 130.0f},
                                         .color = s.chapterColors[2],
                                         .text = captions::Share,
                                         .fontSize = 50.0f});
    screen->openInBrowserButton = w.Pill("OpenButton", actions,
                                         {.position = {220.0f, 0.0f},
                                          .size = {380.0f, 130.0f},
                                          .color = s.chapterColors.front(),
                                          .text = captions::Open,
                                          .fontSize = 50.0f});
    return screen;
}

// Builds a complete canvas per call and just reads the settings, so the same settings serve each
// later load. Nothing here chooses which panel is visible at the start; that rests with the
// controller, which gets a handle to each of them.
void BuildCertificateScene(const CertificateSceneSettings& settings) {
    const UiBuilder ui(settings.font, settings.localization);
    const MenuWidgets w(ui, settings.style);
    const PlayScreenStyle& s = settings.style;

    engine::GameObject* root = engine::GameObject::Create("CertificateCanvas");
    auto* rootRect = root->AddComponent<engine::RectTransform>();
    auto* canvas = root->AddComponent<engine::Canvas>();
    // Positions and sizes in this scene are in units of this 1080 by 1920 layout. The even match
    // weighs width and height alike: a 540 by 960 window gives a scale of one half by either
    // measure.
    canvas->referenceResolution = {1080.0f, 1920.0f};
    canvas->matchWidthOrHeight = 0.5f;
    canvas->sortingOrder = 20;
    // Called after the three settings above, so the children are laid out under a root that
    // already has its scale.
    canvas->UpdateScaling();
    engine::RectTransform* back = ui.Stretch("Backdrop", rootRect);
    ui.Panel(*back->gameObject(), Color{0.03f, 0.10f, 0.16f, 0.94f}, 0.0f, Presses::Taken);

    auto* controller = root->AddComponent<RequestCertificateComponent>();
    // The same constant the builder is registered under, so the controller and the scene manager
    // mean the same scene.
    controller->sceneName = VuzoEcoManager::CertificateSceneName;
    controller->requestTimeout = settings.eco.requestTimeout;

    engine::CanvasGroup* view = Overlay(ui, rootRect, "CertificateView", Color{0.0f, 0.0f, 0.0f, 0.0f});
    controller->certificateCanvasGroup = view;
    controller->certificateDisplay = BuildCertificateView(w, settings.eco, view->transform());

    // Handed over as a GameObject without a group of its own, unlike the overlays, so it is
    // switched on and off rather than faded.
    engine::RectTransform* error = ui.Rect("UnexpectedError", rootRect, {0.0f, 0.0f}, {860.0f, 700.0f});
    ui.Panel(*error->gameObject(), settings.eco.card, 56.0f, Presses::Taken);
    ui.Label("title", error,
             {.text = captions::EcoSomethingWentWrong,
              .size = 56.0f,
              .color = s.ink,
              .position = {0.0f, 200.0f},
              .rectSize = {780.0f, 80.0f},
              .bold = true});
    Wrapped(ui, error, "text",
            {.text = captions::EcoCertificateFailed,
             .size = 38.0f,
             .color = s.ink.WithAlpha(0.7f),
             .position = {0.0f, 50.0f},
             .rectSize = {760.0f, 160.0f}});
    controller->retryButton = w.Pill("RetryButton", error,
                                     {.position = {0.0f, -170.0f},
                                      .size = {420.0f, 130.0f},
                                      .color = s.chapterColors[2],
                                      .text = captions::TryAgain,
                                      .fontSize = 50.0f});
    controller->unexpectedError = error->gameObject();

    // Being a later sibling, this hides the certificate view and the error card as well. Over the
    // backdrop at 0.94 it lets through 0.06 times 0.04, about 0.2 percent, of what is behind the
    // canvas.
    engine::CanvasGroup* requesting = Overlay(ui, rootRect, "Requesting", Color{0.03f, 0.10f, 0.16f, 0.96f});
    EcoWidgets::Bottle(ui, settings.eco, "bottle", requesting->transform(), {0.0f, 120.0f}, {160.0f, 240.0f},
                       settings.eco.bottleColors[0])
        ->setValueOnStart = 0.5f;
    ui.Label("text", requesting->transform(),
             {.text = captions::EcoMakingCertificate,
              .size = 52.0f,
              .color = s.text,
              .position = {0.0f, -100.0f},
              .rectSize = {900.0f, 80.0f},
              .bold = true});
    controller->requestingCanvasGroup = requesting;

    engine::CanvasGroup* offline = Overlay(ui, rootRect, "NoInternet", Color{0.03f, 0.10f, 0.16f, 0.96f});
    ui.Label("text", offline->transform(),
             {.text = captions::EcoNoInternet,
              .size = 56.0f,
              .color = s.text,
              .position = {0.0f, 120.0f},
              .rectSize = {900.0f, 80.0f},
              .bold = true});
    ui.Label("retry", offline->transform(),
             {.text = captions::EcoTryingAgainIn,
              .size = 40.0f,
              .color = s.textSoft,
              .position = {0.0f, 20.0f},
              .rectSize = {900.0f, 60.0f}});
    // The number has its own label, apart from the caption above it, so the countdown can change
    // without touching the localized text.
    controller->retryInternetText = ui.Label("RetryCountdown", offline->transform(),
                                             {.text = "5",
                                              .size = 96.0f,
                                              .color = s.gold,
                                              .position = {0.0f, -90.0f},
                                              .rectSize = {300.0f, 120.0f},
                                              .bold = true});
    controller->noInternetCanvasGroup = offline;

    // Above every overlay, so the player can always leave.
    engine::Button* close = w.Round("CloseCertificateButton", rootRect,
                                    {.position = {440.0f, 880.0f},
                                     .edge = 110.0f,
                                     .color = Color{0.93f, 0.94f, 0.97f, 1.0f},
                                     .glyph = "\xE2\x9C\x95",
                                     .glyphColor = s.ink});
    // The Ref is tested on each press, so nothing is called on a controller that has already been
    // destroyed.
    close->onClick.AddListener(controller, [c = engine::Ref<RequestCertificateComponent>(controller)] {
        if (c) c->HideWebViewAndUnload();
    });
}

}  // namespace

// Call this before anything loads the scene by name; until then the scene manager has no builder
// for it. Nothing is built here.
void EcoScene::RegisterCertificateScene(std::shared_ptr<const engine::Font> font,
                                        const PlayScreenStyle& style, const EcoStyle& eco,
                                        engine::Localization* localization) {
    // Held through a shared pointer, so copies of the callback share one set of settings instead
    // of copying font and styles again. It is const because each load must start from the same
    // values.
    auto shared = std::make_shared<const CertificateSceneSettings>(
        CertificateSceneSettings{std::move(font), style, eco, localization});
    engine::SceneManager::Register(VuzoEcoManager::CertificateSceneName,
                                   [shared](engine::Scene&) { BuildCertificateScene(*shared); });
}

}  // namespace scenes
