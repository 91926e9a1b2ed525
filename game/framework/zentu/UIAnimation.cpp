#include "game/framework/zentu/UIAnimation.h"

#include <utility>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace zentu {

void UIAnimation::SwapText(engine::Text* uiText, std::string text, float duration) {
    if (!uiText) return;
    const engine::Color c = uiText->GetColor();
    const engine::Color visible{c.r, c.g, c.b, 1.0f};
    const engine::Color hidden{c.r, c.g, c.b, 0.0f};
    UIAnimation* out = Color(uiText, visible, hidden, duration / 2.0f);
    if (!out) return;
    out->style = Style::EaseOut;
    engine::Ref<engine::Text> label(uiText);
    out->OnAnimationFinished.AddListener(
        uiText, [label, text = std::move(text), visible, hidden, duration](engine::GameObject*) {
            engine::Text* t = label.Get();
            if (!t) return;
            t->SetText(text);
            if (UIAnimation* in = Color(t, hidden, visible, duration / 2.0f)) {
                in->style = Style::EaseOut;
                in->Play();
            }
        });
    out->Play();
}

}  // namespace zentu
