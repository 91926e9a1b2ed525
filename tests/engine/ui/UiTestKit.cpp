/*
 * Builds a canvas and an event system on a headless host and turns gestures into pointer events
 * with frames run between them. Tests add rects and widgets under the root, drive them by taps and
 * drags, then read widget state or the draw list.
 */
#include "tests/engine/ui/UiTestKit.h"

#include "engine/backend/headless/TestHost.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"

namespace engine::testing_ui {

struct UiKit::Impl {
    TestHost host;
};

// The host is constructed first, before any object is created, and the screen size is set before
// the canvas works out its scaling from it.
UiKit::UiKit(Vector2 screen) : impl_(std::make_unique<Impl>()) {
    Screen::SetSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
    GameObject* es = GameObject::Create("EventSystem");
    events_ = es->AddComponent<EventSystem>();
    GameObject* c = GameObject::Create("Canvas");
    c->AddComponent<RectTransform>();
    canvas_ = c->AddComponent<Canvas>();
    canvas_->UpdateScaling();
}

// Defined here because Impl is an incomplete type in the header.
UiKit::~UiKit() = default;

RectTransform& UiKit::root() { return *canvas_->GetRectTransform(); }

RectTransform& UiKit::Rect(const std::string& name, RectTransform& parent, const Place& p) {
    GameObject* go = GameObject::Create(name, &parent);
    RectTransform* rt = go->AddComponent<RectTransform>();
    rt->SetAnchorMin(p.anchorMin);
    rt->SetAnchorMax(p.anchorMax);
    rt->SetPivot(p.pivot);
    rt->SetAnchoredPosition(p.position);
    rt->SetSizeDelta(p.size);
    return *rt;
}

void UiKit::Frame(float dt) { impl_->host.RunFrame(dt); }

void UiKit::Tap(Vector2 screen, int pointerId) {
    events_->PointerDown(pointerId, screen);
    Frame();
    events_->PointerUp(pointerId, screen);
    Frame();
}

void UiKit::Drag(Vector2 from, Vector2 to, int steps, int pointerId) {
    events_->PointerDown(pointerId, from);
    Frame();
    for (int i = 1; i <= steps; ++i) {
        // The last step has t = 1, so the pointer reaches the end point before the release.
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        events_->PointerMove(pointerId, Vector2::LerpUnclamped(from, to, t));
        Frame();
    }
    events_->PointerUp(pointerId, to);
    Frame();
}

const DrawList& UiKit::Draw() {
    Canvas::BuildFrame(list_);
    // The same list is refilled on each call, so an earlier returned reference shows the newer
    // frame.
    return list_;
}

Vector2 UiKit::CenterOf(const RectTransform& rt) const { return ScreenRectOf(rt).Center(); }

}  // namespace engine::testing_ui
