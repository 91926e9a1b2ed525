/*
 * Anchors a rect to the safe area or the whole screen and can lift its bottom edge by the banner
 * height. Start applies the anchors once and subscribes AdjustScreen to the events that call for
 * another pass; OnDestroy unsubscribes it. Each pass reads the screen, banner and canvas size
 * anew, so the canvas reference is the only thing carried over.
 */
#include "game/framework/AdjustRectTransformForSafeArea.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"
#include "game/framework/SafeAreaBanner.h"

namespace zentu {

void AdjustRectTransformForSafeArea::Start() {
    AdjustScreen();
    OnForceUpdateSafeArea.Add(this, &AdjustRectTransformForSafeArea::AdjustScreen);
    // The flag decides about these subscriptions only here. Setting it after Start changes the
    // next pass but does not subscribe to the banner events.
    if (adjustForBannerAd) {
        SafeAreaBanner::OnBannerShow.Add(this, &AdjustRectTransformForSafeArea::AdjustScreen);
        SafeAreaBanner::OnBannerHide.Add(this, &AdjustRectTransformForSafeArea::AdjustScreen);
        SafeAreaBanner::OnAdsRemoved.Add(this, &AdjustRectTransformForSafeArea::AdjustScreen);
    }
}

void AdjustRectTransformForSafeArea::OnDestroy() {
    // Does not consult adjustForBannerAd, which may have changed since Start.
    OnForceUpdateSafeArea.RemoveAll(this);
    SafeAreaBanner::OnBannerShow.RemoveAll(this);
    SafeAreaBanner::OnBannerHide.RemoveAll(this);
    SafeAreaBanner::OnAdsRemoved.RemoveAll(this);
}

void AdjustRectTransformForSafeArea::AdjustScreen() {
    ApplyBannerOffset(GetRectTransform());
}

void AdjustRectTransformForSafeArea::ApplyBannerOffset(engine::RectTransform* t) {
    if (t == nullptr) return;
    const engine::Rect area = adjustForSafeArea
                                  ? engine::Screen::safeArea()
                                  : engine::Rect(0.0f, 0.0f, static_cast<float>(engine::Screen::width()),
                                                 static_cast<float>(engine::Screen::height()));
    float bottom = area.y;
    if (adjustForBannerAd) {
        if (SafeAreaBanner* banner = SafeAreaBanner::Current()) bottom += banner->GetBannerHeight();
    }
    engine::Canvas* c = GetCanvas();
    if (c == nullptr) return;
    const engine::UiRect pixels = c->PixelRect();
    const float w = pixels.Width();
    const float h = pixels.Height();
    // A canvas without size (minimised window, not laid out yet) would give infinite anchors.
    if (!(w > 0.0f) || !(h > 0.0f)) return;
    // Anchors are fractions of the canvas. On a 1000 by 2000 pixel canvas, a safe area starting at
    // y 50 and a 150 pixel banner give a lower anchor of 200 / 2000 = 0.1. The banner does not
    // move the top edge.
    t->SetAnchorMin({area.x / w, bottom / h});
    t->SetAnchorMax({(area.x + area.width) / w, (area.y + area.height) / h});
}

engine::Canvas* AdjustRectTransformForSafeArea::GetCanvas() {
    // The lookup by name runs only when the reference yields nothing, and its result is kept for
    // later passes.
    if (engine::Canvas* c = canvas.Get()) return c;
    if (engine::GameObject* go = engine::GameObject::Find("Canvas")) {
        canvas = go->GetComponent<engine::Canvas>();
        if (engine::Canvas* c = canvas.Get()) return c;
    }
    engine::Log::Error("FAILED TO GET CANVAS;");
    return nullptr;
}

}  // namespace zentu
