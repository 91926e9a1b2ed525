#include "game/puzzle/SelectedLetters.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/puzzle/ViewTweens.h"

namespace Glyphor {

namespace {

engine::CanvasGroup* GroupOf(engine::GameObject* go) {
    if (go == nullptr) return nullptr;
    if (auto* group = go->GetComponent<engine::CanvasGroup>()) return group;
    return go->AddComponent<engine::CanvasGroup>();
}

}  // namespace

void SelectedLetters::SetSelectedLetters(const std::string& letters, engine::Color color) {
    StopAllRoutines();
    if (engine::GameObject* c = container.Get()) {
        if (auto* rt = c->GetComponent<engine::RectTransform>()) engine::Tweens::Kill(rt);
        if (auto* group = GroupOf(c)) {
            engine::Tweens::Kill(group);
            group->SetAlpha(1.0f);
        }
        c->SetActive(true);
    }
    if (engine::Image* bg = backgroundImage.Get()) {
        engine::Tweens::Kill(bg);
        bg->SetColor(color);
    }
    if (engine::Text* text = selectedLettersText.Get()) {
        text->SetColor(text->GetColor().WithAlpha(1.0f));
        text->SetText(letters);
    }
}

void SelectedLetters::FadeBackground() {
    if (engine::Image* bg = backgroundImage.Get())
        TweenGraphicColor(*bg, bg->GetColor().WithAlpha(0.0f), FadeAnimDuration);
}

void SelectedLetters::FadeContainer() {
    if (engine::CanvasGroup* group = GroupOf(container.Get())) TweenGroupAlpha(*group, 0.0f, FadeAnimDuration);
}

engine::Text* SelectedLetters::CopyText() {
    engine::Text* source = selectedLettersText.Get();
    if (source == nullptr) return nullptr;
    engine::RectTransform* from = source->GetRectTransform();
    engine::GameObject* go = engine::GameObject::Create(source->gameObject()->name() + "_copy", transform());
    auto* rt = go->AddComponent<engine::RectTransform>();
    rt->SetAnchorMin({0.5f, 0.5f});
    rt->SetAnchorMax({0.5f, 0.5f});
    if (from != nullptr) {
        rt->SetPivot(from->pivot());
        rt->SetSizeDelta(from->rect().size());
        rt->SetLocalScale(from->lossyScale());
        rt->SetPosition(from->position());
    }
    auto* copy = go->AddComponent<engine::Text>();
    copy->SetFont(source->GetFont());
    copy->SetFontSize(source->GetFontSize());
    copy->SetFontStyle(source->GetFontStyle());
    copy->SetAlignment(source->GetAlignment());
    copy->SetRichText(source->GetRichText());
    copy->SetColor(source->GetColor());
    copy->SetText(source->GetText());
    copy->raycastTarget = false;
    auto* fitter = go->AddComponent<engine::ContentSizeFitter>();
    fitter->horizontalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    fitter->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    source->SetColor(source->GetColor().WithAlpha(0.0f));
    return copy;
}

void SelectedLetters::SetCorrect() {
    FadeBackground();
    engine::Text* copy = CopyText();
    if (copy == nullptr) return;
    engine::Ref<engine::GameObject> copyObject(copy->gameObject());
    TweenGraphicColor(*copy, copy->GetColor().WithAlpha(0.0f), FadeAnimDuration).SetEase(EaseOf(TweenStyle::EaseOut));
    engine::RectTransform* rt = copy->GetRectTransform();
    TweenAnchoredY(*rt, rt->anchoredPosition().y + 100.0f, FadeAnimDuration)
        .SetEase(EaseOf(TweenStyle::EaseOut))
        .OnComplete([copyObject] { engine::Destroy(copyObject.Get()); });
}

void SelectedLetters::SetExtraWord(engine::RectTransform* animateTo) {
    FadeBackground();
    engine::Text* copy = CopyText();
    if (copy == nullptr) return;
    engine::Ref<engine::GameObject> copyObject(copy->gameObject());
    engine::RectTransform* rt = copy->GetRectTransform();
    TweenGraphicColor(*copy, copy->GetColor().WithAlpha(0.0f), FadeAnimDuration).SetEase(EaseOf(TweenStyle::EaseIn));
    if (animateTo != nullptr) {
        // The target expressed in this display's rect space, relative to the copy's centred anchors.
        const engine::Vector3 local = transform()->InverseTransformPoint(animateTo->position());
        engine::Vector2 anchor;
        if (engine::RectTransform* own = GetRectTransform()) anchor = own->rect().center();
        TweenAnchoredX(*rt, local.x - anchor.x, FadeAnimDuration).SetEase(EaseOf(TweenStyle::EaseOut));
        TweenAnchoredY(*rt, local.y - anchor.y, FadeAnimDuration).SetEase(EaseOf(TweenStyle::EaseOut));
    }
    const engine::Vector3 scale = rt->localScale();
    TweenScaleX(*rt, scale.x, 0.2f, FadeAnimDuration).SetEase(EaseOf(TweenStyle::EaseIn));
    TweenScaleY(*rt, scale.y, 0.2f, FadeAnimDuration)
        .SetEase(EaseOf(TweenStyle::EaseIn))
        .OnComplete([copyObject] { engine::Destroy(copyObject.Get()); });
}

void SelectedLetters::SetAlreadyFound() { FadeContainer(); }

void SelectedLetters::SetWrong() { StartRoutine(ShakeThenFade()); }

engine::Routine SelectedLetters::ShakeThenFade() {
    engine::GameObject* c = container.Get();
    engine::RectTransform* rt = c ? c->GetComponent<engine::RectTransform>() : nullptr;
    if (rt != nullptr) {
        for (float x : {-ShakeAmount, ShakeAmount, -ShakeAmount, ShakeAmount, 0.0f}) {
            engine::Tweens::Kill(rt);
            TweenAnchoredX(*rt, x, ShakeAnimDuration);
            co_await engine::WaitForSeconds{ShakeAnimDuration};
        }
    }
    FadeContainer();
}

}  // namespace Glyphor
