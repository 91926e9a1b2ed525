/*
 * Assembles the menus' buttons and popup cards out of panels and labels from UiBuilder. Pill and
 * Round share one layering: a transparent root that carries the Button, a shadow child, then a
 * face child with the colour and the text on top. PopupCard does not create the popup; it adds a
 * card to an existing one and sets its zoom animation.
 */
#include "scenes/menus/MenuWidgets.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/Popup.h"

namespace scenes {

engine::Button* MenuWidgets::Pill(const std::string& name, engine::Transform* parent,
                                  engine::Vector2 position, engine::Vector2 size, engine::Color color,
                                  const std::string& text, float fontSize, engine::Image** face,
                                  engine::Text** label) const {
    // Half the height as corner radius gives fully round ends; a size of 680 by 200 gets a radius
    // of 100.
    const float r = size.y * 0.5f;
    engine::RectTransform* rt = ui.Rect(name, parent, position, size);
    engine::RectTransform* shadow = ui.Rect("shadow", rt, {0.0f, -10.0f}, size);
    ui.Panel(*shadow->gameObject(), {0.0f, 0.0f, 0.0f, 0.25f}, r);
    ui.Panel(*rt->gameObject(), color.WithAlpha(0.0f), r, true);
    // The shadow is a child drawn first, so the face needs its own child above it.
    engine::RectTransform* faceRect = ui.Stretch("face", rt);
    engine::Image* faceImage = ui.Panel(*faceRect->gameObject(), color, r);
    auto* button = rt->gameObject()->AddComponent<engine::Button>();
    // The button's colour changes act on its target graphic, so this has to be the visible face;
    // the root's own panel has zero alpha.
    button->targetGraphic = faceImage;
    engine::Text* t =
        ui.Label("label", faceRect, text, fontSize, style.text, {0.0f, 2.0f}, {size.x - 40.0f, size.y}, true);
    if (face != nullptr) *face = faceImage;
    if (label != nullptr) *label = t;
    return button;
}

engine::Button* MenuWidgets::Round(const std::string& name, engine::Transform* parent,
                                   engine::Vector2 position, float edge, engine::Color color,
                                   const std::string& glyph, engine::Color glyphColor) const {
    engine::RectTransform* rt = ui.Rect(name, parent, position, {edge, edge});
    engine::RectTransform* shadow = ui.Rect("shadow", rt, {0.0f, -8.0f}, {edge, edge});
    ui.Panel(*shadow->gameObject(), {0.0f, 0.0f, 0.0f, 0.28f}, edge * 0.5f);
    ui.Panel(*rt->gameObject(), color.WithAlpha(0.0f), edge * 0.5f, true);
    engine::RectTransform* faceRect = ui.Stretch("face", rt);
    engine::Image* face = ui.Panel(*faceRect->gameObject(), color, edge * 0.5f);
    auto* button = rt->gameObject()->AddComponent<engine::Button>();
    button->targetGraphic = face;
    // Glyph size follows the disc: an edge of 170 gives 81.6.
    ui.Label("glyph", faceRect, glyph, edge * 0.48f, glyphColor, {0.0f, 4.0f}, {edge, edge}, true);
    return button;
}

engine::RectTransform* MenuWidgets::PopupCard(zentu::Popup& popup, engine::Vector2 size) const {
    engine::RectTransform* card = ui.Rect("card", popup.transform(), {0.0f, 20.0f}, size);
    ui.Panel(*card->gameObject(), style.wheelDisc, 64.0f, true);
    // The zoom works on the card alone, so the popup's own object keeps its size. The curve below
    // goes from 0.6 through 1.05 at time 0.7 to 1: a card 800 wide starts at 480, swells to 840
    // and ends at 800.
    popup.animContainer = card;
    popup.animDuration = style.popupFade;
    popup.animType = zentu::Popup::AnimType::Zoom;
    // A zoom that overshoots a little before it settles, as the play screen's popups do.
    popup.animCurve = engine::AnimationCurve(
        {{0.0f, 0.6f, 0.0f, 2.2f}, {0.7f, 1.05f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
    return card;
}

engine::Text* MenuWidgets::Ribbon(engine::Transform* card, float y, const std::string& title) const {
    return ui.Title("ribbon", card, y, title, style.ink, style.chapterColors.front());
}

}  // namespace scenes
