/*
 * Puts the ads manager and its helpers on an object, connects it to the start-up seams and builds
 * the ad interface in code. Build finds or makes the RewardedAdsLink, hands it to the popups and
 * screens already under the canvas, then adds the banner, the full-screen ad and the consent
 * dialog, switched off, with their parts stored in AdScreens. The hand-over is a single search, so
 * popups and screens that need the link must exist before Build runs. AddRewardButtons stands
 * apart and adds two rewarded buttons to a popup.
 */
#include "scenes/ads/AdsScene.h"

#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/ads/Ads_Applovin.h"
#include "game/ads/MobileAdsManager.h"
#include "game/ads/RewardAdButton.h"
#include "game/ads/RewardAdGrantedPopup.h"
#include "game/ads/RewardedAdsLink.h"
#include "game/daily/DailyrewardPopup.h"
#include "game/daily/Screen_DailyPuzzle.h"
#include "game/framework/PopupManager.h"
#include "game/framework/Screen.h"
#include "game/puzzle/ChapterRewardPopup.h"
#include "game/startup/StartupSeams.h"
#include "scenes/ads/AdScreens.h"
#include "scenes/ads/AdsShowcase.h"
#include "scenes/common/Captions.h"
#include "scenes/common/MenuWidgets.h"
#include "scenes/common/PlayScreenStyle.h"
#include "scenes/common/RewardCoins.h"
#include "scenes/common/UiBuilder.h"

namespace scenes {

namespace {

using engine::Color;

/// The ads manager as the start-up order sees it: started through its seam, answered by its events.
class AdsStartupLinks : public engine::Behaviour {
protected:
    // Fills the three seams and passes two of the manager's events on to the start-up code.
    // `initializeAds` alone decides whether the seams count as filled.
    void Awake() override {
        Tovo::StartupSeams& seams = Tovo::StartupSeams::Current();
        // A seam filled already (a test's stand-in) is kept.
        if (seams.initializeAds) return;
        // Recorded so that OnDestroy clears only what this object set.
        owner_ = true;
        // The seams are global and can outlast the manager, so the lambdas keep a Ref and test it
        // at each call.
        engine::Ref<zentu::MobileAdsManager> ads = gameObject()->GetComponent<zentu::MobileAdsManager>();
        seams.initializeAds = [ads] {
            if (ads) ads->Initialize();
        };
        // Both the manager and the AppLovin layer must report ready; one without the other still
        // answers false.
        seams.adsInitialized = [] {
            return zentu::MobileAdsManager::S().hasStarted &&
                   Tovo::Advertisement::Ads_Applovin::IsInitialized();
        };
        // With the manager gone, consent reads as not given.
        seams.adsUserConsent = [ads] { return ads && ads->GetUserConsent(); };
        zentu::MobileAdsManager::Shared& shared = zentu::MobileAdsManager::S();
        // `this` is the key under which both listeners are registered, and the one OnDestroy gives
        // to RemoveAll.
        shared.OnInitializeComplete.Add(this,
                                        [] { Tovo::StartupSeams::Current().adsInitializeComplete.Invoke(); });
        shared.TotalAdRevenueUpdated.Add(this, [](const std::string& format, double revenue, double total) {
            Tovo::StartupSeams::Current().totalAdRevenueUpdated.Invoke(format, revenue, total);
        });
    }
    void OnDestroy() override {
        // An object that found the seams filled registered nothing, and clearing here would take
        // away someone else's functions.
        if (!owner_) return;
        Tovo::StartupSeams& seams = Tovo::StartupSeams::Current();
        seams.initializeAds = nullptr;
        seams.adsInitialized = nullptr;
        seams.adsUserConsent = nullptr;
        zentu::MobileAdsManager::S().OnInitializeComplete.RemoveAll(this);
        zentu::MobileAdsManager::S().TotalAdRevenueUpdated.RemoveAll(this);
    }

private:
    bool owner_ = false;
};

// Builds the full-screen test ad: an opaque layer that takes presses so they don't reach the game,
// a frame with the texts, and the close button. The countdown has no text yet; it and the button
// are stored in `screens`, which gives them their behaviour.
void BuildFullScreenAd(const UiBuilder& ui, const PlayScreenStyle& style, engine::RectTransform* root,
                       AdScreens& screens) {
    const MenuWidgets w(ui, style);
    engine::RectTransform* rt = ui.Stretch("TestAd", root);
    ui.Panel(*rt->gameObject(), Color{0.10f, 0.11f, 0.20f, 1.0f}, 0.0f, Presses::Taken);
    engine::RectTransform* frame = ui.Rect("frame", rt, {0.0f, 60.0f}, {900.0f, 1300.0f});
    ui.Panel(*frame->gameObject(), Color{1.0f, 1.0f, 1.0f, 0.08f}, 48.0f);
    screens.title = ui.Label("title", frame,
                             {.text = "TEST AD",
                              .size = 64.0f,
                              .color = style.gold,
                              .position = {0.0f, 460.0f},
                              .rectSize = {860.0f, 100.0f},
                              .bold = true});
    ui.Label("note", frame,
             {.text = "This is a test advertisement.\nNo real ad network is used.",
              .size = 40.0f,
              .color = style.textSoft,
              .position = {0.0f, 120.0f},
              .rectSize = {820.0f, 200.0f}});
    screens.countdown = ui.Label("countdown", frame,
                                 {.size = 56.0f,
                                  .color = style.text,
                                  .position = {0.0f, -220.0f},
                                  .rectSize = {820.0f, 90.0f},
                                  .bold = true});
    screens.close = w.Pill("CloseButton", rt,
                           {.position = {0.0f, -760.0f},
                            .size = {460.0f, 130.0f},
                            .color = style.chapterColors.front(),
                            .text = captions::Close,
                            .fontSize = 52.0f});
    // The object is stored before it is switched off, so the stored reference is how it is brought
    // back.
    screens.fullScreen = rt->gameObject();
    rt->gameObject()->SetActive(false);
}

// Builds the consent dialog on a dim layer that takes presses, so the game can't be played past
// the question. The answers don't touch: accept spans y -210 to -90 on the card and reject -345 to
// -235, which leaves 25 units between them.
void BuildConsentDialog(const UiBuilder& ui, const PlayScreenStyle& style, engine::RectTransform* root,
                        AdScreens& screens) {
    const MenuWidgets w(ui, style);
    engine::RectTransform* rt = ui.Stretch("ConsentDialog", root);
    ui.Panel(*rt->gameObject(), style.dim, 0.0f, Presses::Taken);
    engine::RectTransform* card = ui.Rect("card", rt, {0.0f, 0.0f}, {900.0f, 760.0f});
    ui.Panel(*card->gameObject(), style.wheelDisc, 56.0f);
    ui.Label("title", card,
             {.text = captions::AdsYourPrivacy,
              .size = 60.0f,
              .color = style.ink,
              .position = {0.0f, 260.0f},
              .rectSize = {820.0f, 90.0f},
              .bold = true});
    ui.Label("text", card,
             {.text = "May our ad partners use data from this device\nto show ads that suit you?",
              .size = 38.0f,
              .color = style.ink.WithAlpha(0.75f),
              .position = {0.0f, 60.0f},
              .rectSize = {820.0f, 200.0f}});
    screens.accept = w.Pill("AcceptButton", card,
                            {.position = {0.0f, -150.0f},
                             .size = {560.0f, 120.0f},
                             .color = style.chapterColors.front(),
                             .text = captions::AdsAccept,
                             .fontSize = 48.0f});
    screens.reject = w.Pill("RejectButton", card,
                            {.position = {0.0f, -290.0f},
                             .size = {560.0f, 110.0f},
                             .color = style.ink.WithAlpha(0.55f),
                             .text = captions::AdsNoThanks,
                             .fontSize = 42.0f});
    screens.consent = rt->gameObject();
    rt->gameObject()->SetActive(false);
}

// Builds the strip along the bottom edge. Unlike the other two, it is stored as its rect and not
// as its object.
void BuildBanner(const UiBuilder& ui, const PlayScreenStyle& style, engine::RectTransform* root,
                 AdScreens& screens) {
    engine::RectTransform* rt = ui.Rect("Banner", root, {0.0f, 0.0f}, {0.0f, 150.0f}, {0.5f, 0.0f});
    // Anchors from x 0 to 1 with a width of 0 make the strip as wide as its parent. Both y anchors
    // and the pivot lie at 0, so its 150 units rise from the bottom edge.
    rt->SetAnchorMin({0.0f, 0.0f});
    rt->SetAnchorMax({1.0f, 0.0f});
    rt->SetPivot({0.5f, 0.0f});
    // Set again after the anchors and pivot have changed, since the position is measured from
    // them.
    rt->SetAnchoredPosition({0.0f, 0.0f});
    ui.Panel(*rt->gameObject(), Color{0.93f, 0.93f, 0.96f, 1.0f}, 0.0f, Presses::Taken);
    engine::RectTransform* label = ui.Stretch("label", rt);
    ui.Label("text", label,
             {.text = "TEST BANNER AD",
              .size = 40.0f,
              .color = style.ink,
              .position = {0.0f, 0.0f},
              .rectSize = {900.0f, 80.0f},
              .bold = true});
    screens.banner = rt;
    rt->gameObject()->SetActive(false);
}

// Builds the popup for granted coins and lists it with the popup manager under its Id.
// `parts.popups` must be set, which Build checks. Without a popup manager the popup is still
// built, but no manager knows it.
void BuildGrantedPopup(const UiBuilder& ui, const PlayScreenStyle& style, const AdsScene::Parts& parts) {
    const MenuWidgets w(ui, style);
    engine::RectTransform* rt = ui.Stretch(Glyphor::RewardAdGrantedPopup::Id, parts.popups);
    ui.Panel(*rt->gameObject(), style.dim, 0.0f, Presses::Taken);
    auto* popup = rt->gameObject()->AddComponent<Glyphor::RewardAdGrantedPopup>();
    popup->canAndroidBackClosePopup = true;
    popup->animDuration = style.popupFade;
    popup->coins = parts.coins;
    engine::RectTransform* card = ui.Rect("card", rt, {0.0f, 40.0f}, {820.0f, 640.0f});
    ui.Panel(*card->gameObject(), style.wheelDisc, 64.0f);
    ui.Label("title", card,
             {.text = captions::AdsRewardGranted,
              .size = 60.0f,
              .color = style.ink,
              .position = {0.0f, 220.0f},
              .rectSize = {760.0f, 80.0f},
              .bold = true});
    popup->coinMarker = ui.Coin("coin", card, {-110.0f, 40.0f}, 150.0f, style.gold, style.goldRim);
    // The popup keeps this label, so "x 0" is only the text it starts with.
    popup->coinsRewardedText = ui.Label("amount", card,
                                        {.text = "x 0",
                                         .size = 72.0f,
                                         .color = style.ink,
                                         .position = {90.0f, 40.0f},
                                         .rectSize = {260.0f, 110.0f},
                                         .bold = true});
    engine::Button* claim = w.Pill("ClaimButton", card,
                                   {.position = {0.0f, -190.0f},
                                    .size = {420.0f, 130.0f},
                                    .color = style.chapterColors.front(),
                                    .text = captions::Claim,
                                    .fontSize = 56.0f});
    // The listener can run long after this function returns, so it holds a Ref and does nothing
    // once the popup is gone.
    claim->onClick.AddListener(popup, [p = engine::Ref<Glyphor::RewardAdGrantedPopup>(popup)] {
        if (p) p->OnClaimButtonClicked();
    });
    if (parts.popupManager != nullptr)
        parts.popupManager->popupInfos.push_back({Glyphor::RewardAdGrantedPopup::Id, popup});
}

}  // namespace

void AdsScene::AddManager(engine::GameObject& go) {
    // AdsStartupLinks looks the manager up on this same object in its Awake, so the manager has to
    // be there before the links are added.
    go.AddComponent<zentu::MobileAdsManager>();
    go.AddComponent<Glyphor::RewardedAdsLink>();
    go.AddComponent<AdsStartupLinks>();
#if GLYPHOR_DEV_BUILD
    // An unset variable adds no showcase. `view` is a string, so the text from the environment is
    // copied.
    if (const char* view = std::getenv("GLYPHOR_ADS_SHOWCASE")) go.AddComponent<AdsShowcase>()->view = view;
#endif
}

// Each step runs only if the parts it needs are set. `style` is read wherever `ui` is, so the two
// must be given together.
void AdsScene::Build(const Parts& parts) {
    // The start-up scenes made the manager for the run; a game scene loaded on its own makes one.
    Glyphor::RewardedAdsLink* rewarded = engine::FindObjectOfType<Glyphor::RewardedAdsLink>(true);
    if (rewarded == nullptr) {
        engine::GameObject* go = engine::GameObject::Create("Ads");
        AddManager(*go);
        // AddManager returns nothing, so the link is read back from the new object.
        rewarded = go->GetComponent<Glyphor::RewardedAdsLink>();
    }

    if (parts.gameScreen != nullptr) parts.gameScreen->adjustForBannerAd = true;
    // Needs no canvas, so it comes before the early return below.
    if (parts.popups != nullptr && parts.ui != nullptr) BuildGrantedPopup(*parts.ui, *parts.style, parts);

    if (parts.canvas != nullptr) {
        // The three loops give out the same link. The `true` also takes in inactive objects, which
        // matters for popups that are closed while the scene is built.
        engine::GameObject* canvasObject = parts.canvas->gameObject();
        for (auto* popup : canvasObject->GetComponentsInChildren<DoubleRewardsPopup>(true))
            popup->rewardedAds = rewarded;
        for (auto* screen : canvasObject->GetComponentsInChildren<Glyphor::Screen_DailyPuzzle>(true))
            screen->ads = rewarded;
        for (auto* popup : canvasObject->GetComponentsInChildren<Glyphor::DailyrewardPopup>(true))
            popup->ads = rewarded;
    }
    // Comes after the linking, so the popups get their link even when there is no builder to draw
    // the ad screens.
    if (parts.ui == nullptr || parts.canvas == nullptr) return;
    engine::RectTransform* root = parts.ui->Stretch("AdScreens", parts.canvas);
    auto* screens = root->gameObject()->AddComponent<AdScreens>();
    screens->canvas = parts.canvas->gameObject()->GetComponent<engine::Canvas>();
    // Later siblings draw over earlier ones: the banner lies lowest, the full-screen ad covers it
    // and the consent dialog covers both.
    BuildBanner(*parts.ui, *parts.style, root, *screens);
    BuildFullScreenAd(*parts.ui, *parts.style, root, *screens);
    BuildConsentDialog(*parts.ui, *parts.style, root, *screens);
}

// Adds the hint button at y -420 and the coins button at -580; at 130 high each, that leaves 30
// units between them.
void AdsScene::AddRewardButtons(const UiBuilder& ui, const PlayScreenStyle& style,
                                engine::RectTransform* parent, zentu::Popup* popup) {
    const MenuWidgets w(ui, style);
    const auto add = [&](const char* name, float y, bool useHint, Caption caption) {
        engine::Text* label = nullptr;
        engine::Button* button = w.Pill(name, parent,
                                        {.position = {0.0f, y},
                                         .size = {620.0f, 130.0f},
                                         .color = style.goldRim,
                                         .text = caption,
                                         .fontSize = 46.0f},
                                        nullptr, &label);
        // The popup closes first, so the ad and what it pays show over the game.
        button->onClick.AddListener(button, [p = engine::Ref<zentu::Popup>(popup)] {
            // The listener outlives this call and so holds its own Ref by value. `add` may capture
            // by reference because it is only called below, before the function returns.
            if (p) p->HideWithAction("ad");
        });
        auto* reward = button->gameObject()->AddComponent<Glyphor::RewardAdButton>();
        reward->useHint = useHint;
        // Only the coins button shows an amount. The pill is 620 wide, so its right edge is at
        // 310: the amount is centred at 150, and the coin at 250 ends at 285.
        if (!useHint) {
            // The caption leaves room on the right for the amount and a coin.
            label->GetComponent<engine::RectTransform>()->SetAnchoredPosition({-70.0f, 2.0f});
            // Looked up by name: the pill's child must go on being called "face" for the amount
            // and the coin to hang on it.
            auto* face = button->transform()->Find("face");
            reward->_coinsText = ui.Label("amount", face,
                                          {.size = 46.0f,
                                           .color = style.text,
                                           .position = {150.0f, 2.0f},
                                           .rectSize = {140.0f, 110.0f},
                                           .bold = true});
            ui.Coin("coin", face, {250.0f, 0.0f}, 70.0f, style.gold, style.goldRim);
        }
    };
    add("RewardedHintButton", -420.0f, true, captions::AdsFreeHint);
    add("RewardedCoinsButton", -580.0f, false, captions::AdsCoinsFor);
}

}  // namespace scenes
