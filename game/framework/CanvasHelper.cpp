/*
 * Fits a child rect to the device's safe area and notices screen changes by comparing stored
 * values every frame. Awake registers a helper in the context's shared Watch, Start anchors it for
 * the first time, and Update lets the front helper in the list compare the screen with the values
 * in Watch. A difference goes to one of the change methods, which stores the new values before it
 * raises its event or re-anchors the helpers. OnDestroy takes the helper off the list, so the next
 * in line takes over the polling.
 */
#include "game/framework/CanvasHelper.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/ContextState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/data/NumberText.h"

namespace {

engine::Vector2 SafeAreaSize() {
    const engine::Rect area = engine::Screen::safeArea();
    return {area.width, area.height};
}

// Left squared to spare the root: the 1e-10 limit applied to it below stands for a distance of
// 0.00001.
float SquaredDistance(engine::Vector2 a, engine::Vector2 b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return dx * dx + dy * dy;
}

// What the helpers of one engine context share: who polls, and the last screen seen.
struct Watch {
    bool isLandscape_ = false;
    std::vector<engine::Ref<CanvasHelper>> helpers;
    bool screenChangeVarsInitialized = false;
    engine::ScreenOrientation lastOrientation = engine::ScreenOrientation::Portrait;
    engine::Vector2 lastResolution;
    engine::Vector2 lastSafeArea;
};
Watch& W() {
    return engine::ContextState<Watch>();
}

}  // namespace

bool CanvasHelper::isLandscape() {
    return W().isLandscape_;
}

engine::Vector2 CanvasHelper::GetCanvasSize() {
    for (const auto& ref : W().helpers) {
        if (CanvasHelper* helper = ref.Get()) {
            if (engine::RectTransform* rt = helper->rectTransform.Get()) return rt->rect().size();
        }
    }
    return {};
}

engine::Vector2 CanvasHelper::GetSafeAreaSize() {
    for (const auto& ref : W().helpers) {
        if (CanvasHelper* helper = ref.Get()) {
            if (engine::RectTransform* rt = helper->safeAreaTransform.Get()) return rt->rect().size();
        }
    }
    return GetCanvasSize();
}

void CanvasHelper::Awake() {
    if (std::find(W().helpers.begin(), W().helpers.end(), engine::Ref<CanvasHelper>(this)) ==
        W().helpers.end())
        W().helpers.emplace_back(this);
    canvas = gameObject()->GetComponent<engine::Canvas>();
    rectTransform = GetRectTransform();
    // Without such a child, or when its transform is not a RectTransform, safeAreaTransform stays
    // empty and ApplySafeArea does nothing.
    if (engine::Transform* child = transform()->Find("SafeArea"))
        safeAreaTransform = dynamic_cast<engine::RectTransform*>(child);
    // Only the first helper records the screen; a later one overwriting these values could hide a
    // change the polling helper has not handled yet.
    if (!W().screenChangeVarsInitialized) {
        W().lastOrientation = engine::Screen::orientation();
        W().lastResolution = {static_cast<float>(engine::Screen::width()),
                              static_cast<float>(engine::Screen::height())};
        W().lastSafeArea = SafeAreaSize();
        W().screenChangeVarsInitialized = true;
    }
}

void CanvasHelper::Start() {
    ApplySafeArea();
}

void CanvasHelper::Update() {
    // Dead entries go first, since a dead one at the front would keep every live helper from
    // polling.
    std::erase_if(W().helpers, [](const engine::Ref<CanvasHelper>& h) { return h.Get() == nullptr; });
    if (W().helpers.empty() || W().helpers.front().Get() != this) return;
    if (BannerHeight != lastBannerHeight) {
        lastBannerHeight = BannerHeight;
        ApplySafeArea();
    }
    if (engine::Application::isMobilePlatform()) {
        if (engine::Screen::orientation() != W().lastOrientation) OrientationChanged();
        if (SquaredDistance(SafeAreaSize(), W().lastSafeArea) >= 1e-10f) SafeAreaChanged();
    } else if (engine::Screen::width() != static_cast<int>(W().lastResolution.x) ||
               engine::Screen::height() != static_cast<int>(W().lastResolution.y)) {
        ResolutionChanged();
    }
}

void CanvasHelper::OnDestroy() {
    std::erase_if(W().helpers, [this](const engine::Ref<CanvasHelper>& h) {
        return h.Get() == nullptr || h.Get() == this;
    });
    // With no helper left nothing polls; the next helper takes the screen values afresh.
    if (W().helpers.empty()) W().screenChangeVarsInitialized = false;
}

void CanvasHelper::OrientationChanged() {
    // Stored before the event, so listeners read the new state from isLandscape and the next
    // Update does not raise the event again.
    W().lastOrientation = engine::Screen::orientation();
    W().lastResolution = {static_cast<float>(engine::Screen::width()),
                          static_cast<float>(engine::Screen::height())};
    W().isLandscape_ = W().lastOrientation == engine::ScreenOrientation::LandscapeLeft ||
                       W().lastOrientation == engine::ScreenOrientation::LandscapeRight;
    onOrientationChange.Invoke();
}

void CanvasHelper::SafeAreaChanged() {
    const engine::Vector2 size = SafeAreaSize();
    if (SquaredDistance(size, W().lastSafeArea) < 1e-10f) return;
    W().lastSafeArea = size;
    // Copied: a helper's re-anchoring must not be disturbed by helpers coming or going meanwhile.
    const auto live = W().helpers;
    for (const auto& ref : live)
        if (CanvasHelper* helper = ref.Get()) helper->ApplySafeArea();
}

void CanvasHelper::ResolutionChanged() {
    const int w = engine::Screen::width();
    const int h = engine::Screen::height();
    if (w == static_cast<int>(W().lastResolution.x) && h == static_cast<int>(W().lastResolution.y)) return;
    W().lastResolution = {static_cast<float>(w), static_cast<float>(h)};
    // A square screen counts as not landscape: 1920 x 1080 gives true, 1080 x 1080 false.
    W().isLandscape_ = w > h;
    onResolutionChange.Invoke();
}

void CanvasHelper::ApplySafeArea() {
    engine::RectTransform* target = safeAreaTransform.Get();
    if (target == nullptr) return;
    engine::Canvas* c = canvas.Get();
    if (c == nullptr) return;
    const engine::UiRect pixels = c->PixelRect();
    const float w = pixels.Width();
    const float h = pixels.Height();
    // Negated tests turn away NaN along with zero and negative sizes, ahead of the divisions
    // below.
    if (!(w > 0.0f) || !(h > 0.0f)) return;
    const engine::Rect area = engine::Screen::safeArea();
    // Anchors are fractions of the canvas's pixel size, and the banner lifts only the bottom edge.
    // With a 1000 x 2000 canvas, a safe area at (0, 100) sized 1000 x 1800 and a BannerHeight of
    // 200, the minimum is (0, 0.15) and the maximum (1, 0.95).
    target->SetAnchorMin({area.x / w, (area.y + BannerHeight) / h});
    target->SetAnchorMax({(area.x + area.width) / w, (area.y + area.height) / h});
    engine::Log::Info("Tovo.CanvasHelper.ApplyBannerOffset BannerHeight: " +
                      engine::NumberText::Format(BannerHeight));
}
