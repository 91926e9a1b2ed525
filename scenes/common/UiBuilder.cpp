#include "scenes/common/UiBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/common/LocalizedLabel.h"

namespace scenes {

engine::RectTransform* UiBuilder::Rect(const std::string& name, engine::Transform* parent,
                                       engine::Vector2 position, engine::Vector2 size,
                                       engine::Vector2 anchor) const {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    auto* rt = go->AddComponent<engine::RectTransform>();
    rt->SetAnchorMin(anchor);
    rt->SetAnchorMax(anchor);
    rt->SetPivot({0.5f, 0.5f});
    rt->SetAnchoredPosition(position);
    rt->SetSizeDelta(size);
    return rt;
}

engine::RectTransform* UiBuilder::Stretch(const std::string& name, engine::Transform* parent,
                                          float inset) const {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    auto* rt = go->AddComponent<engine::RectTransform>();
    rt->SetAnchorMin({0.0f, 0.0f});
    rt->SetAnchorMax({1.0f, 1.0f});
    rt->SetPivot({0.5f, 0.5f});
    rt->SetAnchoredPosition({0.0f, 0.0f});
    rt->SetSizeDelta({-2.0f * inset, -2.0f * inset});
    return rt;
}

engine::Image* UiBuilder::Panel(engine::GameObject& go, engine::Color color, float radius,
                                Presses presses) const {
    auto* image = go.AddComponent<engine::Image>();
    image->SetColor(color);
    if (radius > 0.0f) image->SetCornerRadius(radius, 10);
    image->raycastTarget = presses == Presses::Taken;
    return image;
}

engine::Text* UiBuilder::Label(const std::string& name, engine::Transform* parent,
                               const LabelDef& def) const {
    engine::RectTransform* rt = Rect(name, parent, def.position, def.rectSize);
    auto* label = rt->gameObject()->AddComponent<engine::Text>();
    label->SetFont(font_);
    label->SetFontSize(def.size);
    label->SetFontStyle({def.bold, false});
    label->SetAlignment(def.alignment);
    label->SetHorizontalOverflow(engine::HorizontalOverflow::Overflow);
    // A label never drops its only line because the font's line is taller than its rect.
    label->SetVerticalOverflow(engine::VerticalOverflow::Overflow);
    label->SetColor(def.color);
    label->SetText(def.text.text);
    label->raycastTarget = false;
    if (def.text.caption.term != nullptr) {
        auto* localized = rt->gameObject()->AddComponent<LocalizedLabel>();
        localized->label = label;
        localized->caption = def.text.caption;
        localized->Attach(localization_);
    }
    return label;
}

engine::RectTransform* UiBuilder::Coin(const std::string& name, engine::Transform* parent,
                                       engine::Vector2 position, float edge, engine::Color gold,
                                       engine::Color rim) const {
    engine::RectTransform* rt = Rect(name, parent, position, {edge, edge});
    Panel(*rt->gameObject(), rim, edge * 0.5f);
    engine::RectTransform* face = Rect("face", rt, {0.0f, edge * 0.03f}, {edge * 0.78f, edge * 0.78f});
    Panel(*face->gameObject(), gold, edge * 0.39f);
    engine::RectTransform* shine =
        Rect("shine", face, {-edge * 0.12f, edge * 0.14f}, {edge * 0.22f, edge * 0.22f});
    Panel(*shine->gameObject(), {1.0f, 1.0f, 1.0f, 0.55f}, edge * 0.11f);
    return rt;
}

}  // namespace scenes
