#include "scenes/common/MenuWidgets.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace scenes {

engine::Button* MenuWidgets::Pill(const std::string& name, engine::Transform* parent, const PillDef& def,
                                  engine::Image** face, engine::Text** label) const {
    const float r = def.size.y * 0.5f;
    engine::RectTransform* rt = ui.Rect(name, parent, def.position, def.size);
    engine::RectTransform* shadow = ui.Rect("shadow", rt, {0.0f, -10.0f}, def.size);
    ui.Panel(*shadow->gameObject(), {0.0f, 0.0f, 0.0f, 0.25f}, r);
    ui.Panel(*rt->gameObject(), def.color.WithAlpha(0.0f), r, Presses::Taken);
    // The shadow is a child drawn first, so the face needs its own child above it.
    engine::RectTransform* faceRect = ui.Stretch("face", rt);
    engine::Image* faceImage = ui.Panel(*faceRect->gameObject(), def.color, r);
    auto* button = rt->gameObject()->AddComponent<engine::Button>();
    button->targetGraphic = faceImage;
    engine::Text* t = ui.Label("label", faceRect,
                               {.text = def.text,
                                .size = def.fontSize,
                                .color = style.text,
                                .position = {0.0f, 2.0f},
                                .rectSize = {def.size.x - 40.0f, def.size.y},
                                .bold = true});
    if (face != nullptr) *face = faceImage;
    if (label != nullptr) *label = t;
    return button;
}

engine::Button* MenuWidgets::Round(const std::string& name, engine::Transform* parent,
                                   const RoundDef& def) const {
    const float edge = def.edge;
    engine::RectTransform* rt = ui.Rect(name, parent, def.position, {edge, edge});
    engine::RectTransform* shadow = ui.Rect("shadow", rt, {0.0f, -8.0f}, {edge, edge});
    ui.Panel(*shadow->gameObject(), {0.0f, 0.0f, 0.0f, 0.28f}, edge * 0.5f);
    ui.Panel(*rt->gameObject(), def.color.WithAlpha(0.0f), edge * 0.5f, Presses::Taken);
    engine::RectTransform* faceRect = ui.Stretch("face", rt);
    engine::Image* face = ui.Panel(*faceRect->gameObject(), def.color, edge * 0.5f);
    auto* button = rt->gameObject()->AddComponent<engine::Button>();
    button->targetGraphic = face;
    ui.Label("glyph", faceRect,
             {.text = def.glyph,
              .size = edge * 0.48f,
              .color = def.glyphColor,
              .position = {0.0f, 4.0f},
              .rectSize = {edge, edge},
              .bold = true});
    return button;
}

}  // namespace scenes
