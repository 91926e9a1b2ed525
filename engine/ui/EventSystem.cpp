/*
 * Queues pointer, wheel, key and text input and delivers it once per frame, in the input phase,
 * after the root canvases are sized and laid out. Each pointer keeps its own state between events:
 * the hovered chain, the pressed object, the object that owns the drag and whether a click is
 * still possible. A raycast finds the object under the pointer, and the event climbs from there to
 * the nearest object with a running handler of its kind. Objects are remembered through weak
 * references and looked up again between steps, because handlers may destroy them.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiContext.h"
#include "engine/ui/Utf8.h"

namespace engine {
namespace {

EventSystem*& CurrentSlot() { return UiContext::Current().eventSystem; }

template <typename I>
bool HasHandler(GameObject& go) {
    // Scratch list reused between calls; nothing runs a handler while it is in use.
    thread_local std::vector<I*> found;
    found.clear();
    ui::RunningComponentsWith(go, found);
    return !found.empty();
}

// The object itself or its nearest ancestor with a running component taking events of kind I.
template <typename I>
GameObject* HandlerObject(GameObject* go) {
    for (RectTransform* rt = go ? ui::RectOf(*go) : nullptr; rt; rt = ui::ParentRect(*rt)) {
        GameObject& o = ui::Go(*rt);
        if (HasHandler<I>(o)) return &o;
    }
    return nullptr;
}

template <typename I, typename F>
void Execute(GameObject* go, F&& call) {
    if (!go) return;
    // A local list, unlike the one in HasHandler, because a handler can lead back into Execute for
    // the same kind of event.
    std::vector<I*> handlers;
    ui::RunningComponentsWith(*go, handlers);
    for (I* h : handlers) call(*h);
}

template <typename I, typename F>
GameObject* ExecuteHierarchy(GameObject* go, F&& call) {
    // Returns the object that took the event, or null when nothing up the chain handles it.
    GameObject* target = HandlerObject<I>(go);
    Execute<I>(target, call);
    return target;
}

void WithCamera(PointerEvent& e, GameObject* target) {
    const Canvas* c = target ? Canvas::Of(*target) : nullptr;
    e.camera = c ? c->EventCamera() : nullptr;
}

}  // namespace

EventSystem* EventSystem::Current() { return CurrentSlot(); }

void EventSystem::OnEnable() {
    // The system enabled last becomes the current one.
    CurrentSlot() = this;
    // Input is handled in the input phase, before any Update sees the frame, on laid-out canvases.
    Ref<EventSystem> self(this);
    // The hook holds a weak reference, so a call after the system is gone does nothing.
    inputHook_ = Engine::Current().AddFrameHook(FramePhase::Input, [self] {
        if (EventSystem* es = self.Get()) es->RunInputPhase();
    });
}

void EventSystem::OnDisable() {
    // Clears the slot only if it is still ours: when A and then B were enabled, disabling A leaves
    // B current.
    if (CurrentSlot() == this) CurrentSlot() = nullptr;
    if (inputHook_) Engine::Current().RemoveFrameHook(inputHook_);
    inputHook_ = 0;
}

// Raycasts do no layout themselves, so sizes and layouts are refreshed first and input meets this
// frame's rects.
void EventSystem::RunInputPhase() {
    for (Canvas* c : Canvas::RootCanvases()) {
        c->UpdateScaling();
        c->RebuildLayout();
    }
    ProcessInput();
}

// These calls only add to the queue; no handler runs until ProcessInput.
void EventSystem::PointerDown(int id, Vector2 pos) { queue_.push_back({InputKind::Down, id, pos, {}, UiKey::Other, {}}); }
void EventSystem::PointerMove(int id, Vector2 pos) { queue_.push_back({InputKind::Move, id, pos, {}, UiKey::Other, {}}); }
void EventSystem::PointerUp(int id, Vector2 pos) { queue_.push_back({InputKind::Up, id, pos, {}, UiKey::Other, {}}); }
void EventSystem::Scroll(Vector2 pos, Vector2 delta) { queue_.push_back({InputKind::Scroll, -1, pos, delta, UiKey::Other, {}}); }
void EventSystem::KeyDown(UiKey key) { queue_.push_back({InputKind::Key, 0, {}, {}, key, {}}); }
void EventSystem::TextInput(std::string utf8) { queue_.push_back({InputKind::Text, 0, {}, {}, UiKey::Other, std::move(utf8)}); }

bool EventSystem::KeyPressedThisFrame(UiKey key) const {
    // The list is refilled by each ProcessInput, so a key counts as pressed from the moment it is
    // processed until the next pass begins.
    return std::find(keysThisFrame_.begin(), keysThisFrame_.end(), key) != keysThisFrame_.end();
}

GameObject* EventSystem::Focused() const { return focused_.Get(); }

void EventSystem::SetFocus(GameObject* go) {
    GameObject* old = focused_.Get();
    if (old == go) return;
    // The new focus is stored before the old object is told, so its OnFocusLost already sees the
    // change through Focused().
    focused_ = ui::WeakObject(go);
    Execute<FocusHandler>(old, [](FocusHandler& h) { h.OnFocusLost(); });
}

GameObject* EventSystem::RaycastObject(Vector2 pos) const {
    std::vector<Canvas*> canvases = Canvas::RootCanvases();
    // The canvas drawn last is on top.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        if (Graphic* g = (*it)->Raycast(pos)) return &g->Owner();
    }
    return nullptr;
}

bool EventSystem::IsPointerDown(int id) const {
    for (const Pointer& p : pointers_) {
        if (p.id == id) return p.down;
    }
    return false;
}

EventSystem::Pointer& EventSystem::PointerFor(int id) {
    for (Pointer& p : pointers_) {
        if (p.id == id) return p;
    }
    Pointer& p = pointers_.emplace_back();
    p.id = id;
    p.data.pointerId = id;
    // Ids -2 and -3 are the right and middle buttons; every other id, fingers from 0 up included,
    // acts as the left one.
    p.data.button = id == -2 ? PointerButton::Right : id == -3 ? PointerButton::Middle : PointerButton::Left;
    return p;
}

// Refreshes the raw pointers in the event data from the weak references and clears the used mark.
// It runs before a dispatch to a new target, so handlers see the current objects and the camera of
// the target's canvas.
void EventSystem::Prepare(Pointer& p, GameObject* target) {
    p.data.used = false;
    p.data.pointerPress = p.press.Get();
    p.data.pointerDrag = p.drag.Get();
    p.data.pointerEnter = p.hovered.empty() ? nullptr : p.hovered.front().Get();
    WithCamera(p.data, target);
}

void EventSystem::ProcessInput() {
    keysThisFrame_.clear();
    // Handlers may queue more input; it waits for the next pass.
    std::vector<Input> batch;
    batch.swap(queue_);
    for (Input& in : batch) {
        switch (in.kind) {
            case InputKind::Down: HandleDown(PointerFor(in.pointerId), in.position); break;
            case InputKind::Move: HandleMove(PointerFor(in.pointerId), in.position); break;
            case InputKind::Up: HandleUp(PointerFor(in.pointerId), in.position); break;
            case InputKind::Scroll: {
                Pointer& p = PointerFor(in.pointerId);
                p.data.position = in.position;
                p.data.scrollDelta = in.delta;
                GameObject* over = RaycastObject(in.position);
                Prepare(p, over);
                ExecuteHierarchy<ScrollHandler>(over, [&](ScrollHandler& h) { h.OnScroll(p.data); });
                // Reset so that later events of this pointer do not carry an old wheel movement.
                p.data.scrollDelta = {};
                break;
            }
            case InputKind::Key: {
                keysThisFrame_.push_back(in.key);
                KeyEvent e{in.key, false};
                // The focus is looked up for each input, so a key handler that moves it sends the
                // following text to the new object.
                Execute<FocusHandler>(focused_.Get(), [&](FocusHandler& h) { h.OnKey(e); });
                break;
            }
            case InputKind::Text:
                Execute<FocusHandler>(focused_.Get(), [&](FocusHandler& h) { h.OnTextInput(in.text); });
                break;
        }
    }
}

// Compares the old and new chains from the hit object up to the root and tells only the objects
// that differ. Moving from C in B in A to D in A, C and then B get an exit, D gets an enter, and A
// hears nothing. Exits run from the child up, enters from the parent down.
void EventSystem::UpdateHover(Pointer& p, GameObject* over) {
    std::vector<GameObject*> chain;
    for (RectTransform* rt = over ? ui::RectOf(*over) : nullptr; rt; rt = ui::ParentRect(*rt)) chain.push_back(&ui::Go(*rt));
    std::vector<GameObject*> old;
    for (const ui::WeakObject& w : p.hovered) {
        if (GameObject* g = w.Get()) old.push_back(g);
    }
    // The new chain is stored before any handler runs, so pointerEnter already names the new
    // object during the exits.
    p.hovered.clear();
    for (GameObject* g : chain) p.hovered.emplace_back(g);
    Prepare(p, over);
    for (GameObject* g : old) {
        if (std::find(chain.begin(), chain.end(), g) == chain.end())
            Execute<PointerExitHandler>(g, [&](PointerExitHandler& h) { h.OnPointerExit(p.data); });
    }
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (std::find(old.begin(), old.end(), *it) == old.end())
            Execute<PointerEnterHandler>(*it, [&](PointerEnterHandler& h) { h.OnPointerEnter(p.data); });
    }
}

void EventSystem::HandleDown(Pointer& p, Vector2 pos) {
    if (p.down) HandleUp(p, p.data.position);  // a lost release: end the old press first
    p.down = true;
    p.data.position = pos;
    p.data.pressPosition = pos;
    p.data.delta = {};
    p.data.dragging = false;
    p.data.eligibleForClick = true;
    p.data.clickCount = 1;
    GameObject* over = RaycastObject(pos);
    UpdateHover(p, over);
    // Pressing anything that does not take the focus takes it away from the focused field.
    if (GameObject* f = focused_.Get(); f && HandlerObject<FocusHandler>(over) != f) SetFocus(nullptr);
    p.data.pressRaycast = over;
    Prepare(p, over);
    // Without a press handler, the nearest click handler becomes the pressed object, so a
    // component that takes only clicks still gets them.
    GameObject* press = ExecuteHierarchy<PointerDownHandler>(over, [&](PointerDownHandler& h) { h.OnPointerDown(p.data); });
    if (!press) press = HandlerObject<PointerClickHandler>(over);
    p.press = ui::WeakObject(press);
    // Press and drag targets are found separately: for a button inside a scroll view, the button
    // can hold the press while the view is ready to take the drag.
    GameObject* drag = HandlerObject<DragHandler>(over);
    p.drag = ui::WeakObject(drag);
    if (drag) {
        Prepare(p, drag);
        Execute<InitializeDragHandler>(drag, [&](InitializeDragHandler& h) { h.OnInitializeDrag(p.data); });
    }
}

void EventSystem::HandleMove(Pointer& p, Vector2 pos) {
    // Must come before the position is overwritten, as the delta is measured from the previous
    // one.
    p.data.delta = pos - p.data.position;
    p.data.position = pos;
    UpdateHover(p, RaycastObject(pos));
    if (!p.down) return;
    GameObject* drag = p.drag.Get();
    if (!drag) return;
    if (!p.data.dragging) {
        const Vector2 moved = pos - p.data.pressPosition;
        // Measures the whole distance from the press point, not the last step, in squares to avoid
        // a root. With a threshold of 10, a move of (6, 8) gives 100 against 100 and starts the
        // drag.
        if (moved.x * moved.x + moved.y * moved.y < dragThreshold * dragThreshold) return;
        p.data.dragging = true;
        p.data.eligibleForClick = false;
        Prepare(p, drag);
        Execute<BeginDragHandler>(drag, [&](BeginDragHandler& h) { h.OnBeginDrag(p.data); });
        // The drag belongs to another object than the press: the press ends here, without a click.
        GameObject* press = p.press.Get();
        if (press && press != drag) {
            Execute<PointerUpHandler>(press, [&](PointerUpHandler& h) { h.OnPointerUp(p.data); });
            // Forgotten here so that HandleUp does not send a second release.
            p.press = ui::WeakObject(nullptr);
        }
    }
    // Looked up again because OnBeginDrag may have destroyed the object. The move that starts a
    // drag also delivers its first OnDrag.
    if (GameObject* d = p.drag.Get()) {
        Prepare(p, d);
        Execute<DragHandler>(d, [&](DragHandler& h) { h.OnDrag(p.data); });
    }
}

void EventSystem::HandleUp(Pointer& p, Vector2 pos) {
    if (!p.down) return;
    // A release at a new place counts as a move first, which can still start a drag and so cancel
    // the click.
    if (!(pos == p.data.position)) HandleMove(p, pos);
    p.down = false;
    GameObject* over = RaycastObject(pos);
    GameObject* press = p.press.Get();
    Prepare(p, press);
    Execute<PointerUpHandler>(press, [&](PointerUpHandler& h) { h.OnPointerUp(p.data); });
    // The click needs the nearest click handler under the release to be the pressed object itself.
    // Releasing over a label inside a button still counts, but if a child without a click handler
    // took the press, its clickable parent gets no click.
    if (press && p.data.eligibleForClick && HandlerObject<PointerClickHandler>(over) == press) {
        Execute<PointerClickHandler>(press, [&](PointerClickHandler& h) { h.OnPointerClick(p.data); });
    }
    // A drag that never passed the threshold gets no end event.
    if (GameObject* d = p.drag.Get(); d && p.data.dragging) {
        Prepare(p, d);
        Execute<EndDragHandler>(d, [&](EndDragHandler& h) { h.OnEndDrag(p.data); });
    }
    // Cleared only after the handlers have run, so they could still read the press and drag
    // objects.
    p.press = ui::WeakObject(nullptr);
    p.drag = ui::WeakObject(nullptr);
    p.data.dragging = false;
    p.data.pressRaycast = nullptr;
    // A lifted finger hovers nothing; the mouse stays where it is.
    if (p.id >= 0) UpdateHover(p, nullptr);
}

}  // namespace engine
