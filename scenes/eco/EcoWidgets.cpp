/*
 * Assembles the eco event's widgets from plain rects and panels, then attaches the component that
 * gives each its behaviour. BoardItem reuses Bottle at a small size inside a prefab, so the large
 * and small bottles share one set of proportions. Field stands apart and wires two overlaid labels
 * into an input field.
 */
#include "scenes/eco/EcoWidgets.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/eco/UIBottleComponent.h"
#include "game/eco/VuzoEcoRules.h"
#include "game/puzzle/WordBoardCellItem.h"

namespace scenes {

UIBottleComponent* EcoWidgets::Bottle(const UiBuilder& ui, const EcoStyle& eco, const std::string& name,
                                      engine::Transform* parent, engine::Vector2 position,
                                      engine::Vector2 size, engine::Color color) {
    engine::RectTransform* rt = ui.Rect(name, parent, position, size);
    // The neck takes 18% of the height and the body the rest: a 46 by 66 bottle has a neck of
    // 11.88 and a body of 54.12. The neck rect is longer by the corner radius, so half of that
    // extra dips behind the body, which is drawn after it, and no gap shows at the joint.
    const float neckH = size.y * 0.18f;
    const engine::Vector2 body{size.x, size.y - neckH};
    const float r = size.x * 0.22f;
    engine::RectTransform* neck =
        ui.Rect("neck", rt, {0.0f, (size.y - neckH) * 0.5f}, {size.x * 0.36f, neckH + r});
    ui.Panel(*neck->gameObject(), eco.glassRim, size.x * 0.08f);
    engine::RectTransform* cork =
        ui.Rect("cork", neck, {0.0f, neckH * 0.45f}, {size.x * 0.30f, neckH * 0.5f});
    ui.Panel(*cork->gameObject(), engine::Color{0.72f, 0.52f, 0.32f, 1.0f}, size.x * 0.05f);
    engine::RectTransform* glass = ui.Rect("glass", rt, {0.0f, -neckH * 0.5f}, body);
    ui.Panel(*glass->gameObject(), eco.glassRim, r);
    engine::RectTransform* inner = ui.Stretch("inner", glass, size.x * 0.06f);
    ui.Panel(*inner->gameObject(), engine::Color{0.90f, 0.95f, 1.0f, 1.0f}, r * 0.8f);
    engine::RectTransform* liquidRect = ui.Stretch("liquid", inner, size.x * 0.04f);
    engine::Image* liquid = ui.Panel(*liquidRect->gameObject(), color, 0.0f);
    // A vertical fill lets the level rise by changing one number, without resizing the rect. It
    // starts at 0, an empty bottle, until the component moves it.
    liquid->SetType(engine::ImageType::Filled);
    liquid->SetFillMethod(engine::FillMethod::Vertical);
    liquid->SetFillAmount(0.0f);
    engine::RectTransform* shine =
        ui.Rect("shine", inner, {-body.x * 0.26f, body.y * 0.05f}, {body.x * 0.10f, body.y * 0.55f});
    ui.Panel(*shine->gameObject(), engine::Color{1.0f, 1.0f, 1.0f, 0.45f}, body.x * 0.05f);
    auto* bottle = rt->gameObject()->AddComponent<UIBottleComponent>();
    bottle->bottleMask = liquid;
    bottle->BottomAndTopPos = {0.0f, 1.0f};
    return bottle;
}

engine::Prefab EcoWidgets::BoardItem(const UiBuilder& ui, const EcoStyle& eco, int bottle) {
    // The index must lie within bottleColors, 0 to 4 with the default style. The colour is taken
    // out here, and the builder and style are captured by value, because the lambda runs whenever
    // an item is instantiated, after these references may have ended.
    const engine::Color color = eco.bottleColors[static_cast<std::size_t>(bottle)];
    return {std::string("eco_item_") + VuzoEcoRules::BottleName(bottle),
            [ui, eco, color](engine::GameObject& go) {
                auto* rt = go.AddComponent<engine::RectTransform>();
                rt->SetSizeDelta({80.0f, 80.0f});
                engine::RectTransform* halo = ui.Rect("halo", rt, {0.0f, 0.0f}, {84.0f, 84.0f});
                // A radius of half the 84-unit side makes the halo a circle, wide enough to hold
                // the 46 by 66 bottle.
                ui.Panel(*halo->gameObject(), engine::Color{1.0f, 1.0f, 1.0f, 0.9f}, 42.0f);
                UIBottleComponent* b = Bottle(ui, eco, "bottle", rt, {0.0f, 0.0f}, {46.0f, 66.0f}, color);
                b->setValueOnStart = 0.7f;
                auto* item = go.AddComponent<WordBoardCellItem>();
                item->itemType = Glyphor::WordBoardCell::SpecialItems::VuzoEco;
                item->TimeToDisable = 0.0f;
            }};
}

engine::InputField* EcoWidgets::Field(const UiBuilder& ui, const std::string& name, engine::Transform* parent,
                                      engine::Vector2 position, engine::Vector2 size,
                                      const std::string& placeholder, engine::Color ink) {
    engine::RectTransform* rt = ui.Rect(name, parent, position, size);
    ui.Panel(*rt->gameObject(), ink.WithAlpha(0.08f), size.y * 0.3f, Presses::Taken);
    auto* field = rt->gameObject()->AddComponent<engine::InputField>();
    // Both labels use the same box, font size and alignment, so typed text begins exactly where
    // the placeholder stood. The box is 60 units narrower than the field, which leaves 30 free at
    // either end.
    field->textComponent = ui.Label("text", rt,
                                    {.size = size.y * 0.42f,
                                     .color = ink,
                                     .position = {0.0f, 0.0f},
                                     .rectSize = {size.x - 60.0f, size.y},
                                     .alignment = engine::TextAnchor::MiddleLeft});
    field->placeholder = ui.Label("placeholder", rt,
                                  {.text = placeholder,
                                   .size = size.y * 0.42f,
                                   .color = ink.WithAlpha(0.35f),
                                   .position = {0.0f, 0.0f},
                                   .rectSize = {size.x - 60.0f, size.y},
                                   .alignment = engine::TextAnchor::MiddleLeft});
    field->SetCharacterLimit(60);
    return field;
}

}  // namespace scenes
