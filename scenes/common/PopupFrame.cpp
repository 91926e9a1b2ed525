#include "scenes/common/PopupFrame.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/Popup.h"
#include "scenes/common/MenuWidgets.h"

namespace scenes {

engine::RectTransform* PopupFrame::Root(const MenuWidgets& w, engine::Transform* popups,
                                        const std::string& id) {
    return Root(w, popups, id, w.style.dim);
}

engine::RectTransform* PopupFrame::Root(const MenuWidgets& w, engine::Transform* popups,
                                        const std::string& id, engine::Color dim) {
    engine::RectTransform* rt = w.ui.Stretch(id, popups);
    w.ui.Panel(*rt->gameObject(), dim, 0.0f, Presses::Taken);
    return rt;
}

engine::RectTransform* PopupFrame::Card(const MenuWidgets& w, zentu::Popup& popup, engine::Vector2 size,
                                        float y) {
    engine::RectTransform* card = w.ui.Rect("card", popup.transform(), {0.0f, y}, size);
    w.ui.Panel(*card->gameObject(), w.style.wheelDisc, 64.0f, Presses::Taken);
    popup.animContainer = card;
    popup.animDuration = w.style.popupFade;
    popup.animType = zentu::Popup::AnimType::Zoom;
    // A zoom that overshoots a little before it settles.
    popup.animCurve = engine::AnimationCurve(
        {{0.0f, 0.6f, 0.0f, 2.2f}, {0.7f, 1.05f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
    return card;
}

engine::Text* PopupFrame::Title(const MenuWidgets& w, engine::Transform* card, float y, const LabelText& text,
                                engine::Image** accent) {
    engine::RectTransform* rt = w.ui.Rect("ribbon", card, {0.0f, y}, {700.0f, 120.0f});
    engine::RectTransform* bar = w.ui.Rect("accent", rt, {0.0f, -56.0f}, {140.0f, 12.0f});
    engine::Image* barImage = w.ui.Panel(*bar->gameObject(), w.style.chapterColors.front(), 6.0f);
    if (accent != nullptr) *accent = barImage;
    return w.ui.Label("title", rt,
                      {.text = text,
                       .size = 64.0f,
                       .color = w.style.ink,
                       .position = {0.0f, 6.0f},
                       .rectSize = {700.0f, 96.0f},
                       .bold = true});
}

engine::Button* PopupFrame::CloseCross(const MenuWidgets& w, engine::RectTransform* card,
                                       const std::string& name, zentu::Popup& popup) {
    const engine::Vector2 size = card->sizeDelta();
    engine::Button* b = w.Round(name, card,
                                {.position = {size.x * 0.5f - 70.0f, size.y * 0.5f - 70.0f},
                                 .edge = 100.0f,
                                 .color = {0.93f, 0.94f, 0.97f, 1.0f},
                                 .glyph = "\xE2\x9C\x95",
                                 .glyphColor = w.style.ink});
    b->onClick.AddListener(&popup, [p = engine::Ref<zentu::Popup>(&popup)] {
        if (p) p->Hide(true);
    });
    return b;
}

}  // namespace scenes
