/*
 * Shows the letters being traced and plays a verdict animation on them. Correct and extra words
 * animate a throwaway copy of the text while the original is made transparent; repeated and wrong
 * words fade the whole container instead. The verdicts leave parts transparent, and the next
 * SetSelectedLetters call cancels the container and background animations and makes those parts
 * visible again.
 */
#include "game/puzzle/SelectedLetters.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/LanguageLetters.h"
#include "game/framework/glyphor/UIAnimation.h"

namespace Glyphor {

namespace {

using Style = UIAnimation::Style;

void PlayStyled(UIAnimation* a, Style style) {
    if (a == nullptr) return;
    // The style is set before Play so that the animation runs with it from the start. Null is
    // accepted, so callers can pass a factory's result straight in.
    a->style = style;
    a->Play();
}

}  // namespace

void SelectedLetters::SetSelectedLetters(const std::string& letters, engine::Color color) {
    // Ends a shake still waiting between steps; otherwise it would go on to fade out the newly
    // traced letters.
    StopAllRoutines();
    if (engine::GameObject* c = container.Get()) {
        // Removed before the alpha is reset, since a fade still running would pull the container
        // back towards transparent.
        UIAnimation::DestroyAllAnimations(c);
        if (auto* group = c->GetComponent<engine::CanvasGroup>()) group->SetAlpha(1.0f);
        c->SetActive(true);
    }
    if (engine::Image* bg = backgroundImage.Get()) {
        UIAnimation::DestroyAllAnimations(bg->gameObject());
        bg->SetColor(color);
    }
    if (engine::Text* text = selectedLettersText.Get()) {
        // Undoes the transparency that CopyText leaves on the original text.
        text->SetColor(text->GetColor().WithAlpha(1.0f));
        text->SetText(LanguageLetters::ToDisplay(letters));
    }
}

void SelectedLetters::FadeBackground() {
    if (engine::Image* bg = backgroundImage.Get())
        PlayStyled(UIAnimation::Color(bg, bg->GetColor().WithAlpha(0.0f), FadeAnimDuration), Style::Linear);
}

void SelectedLetters::FadeContainer() {
    if (engine::GameObject* c = container.Get())
        PlayStyled(UIAnimation::Alpha(c, 0.0f, FadeAnimDuration), Style::Linear);
}

// Builds a look-alike of the text under this object and hides the original, so the copy can fly
// off while the original stays in place for the next word. Returns null when there is no text, and
// the verdicts then only fade the background.
engine::Text* SelectedLetters::CopyText() {
    engine::Text* source = selectedLettersText.Get();
    if (source == nullptr) return nullptr;
    engine::RectTransform* from = source->GetRectTransform();
    engine::GameObject* go = engine::GameObject::Create(source->gameObject()->name() + "_copy", transform());
    auto* rt = go->AddComponent<engine::RectTransform>();
    // Centred anchors make the copy's anchored position count from the middle of this display,
    // which SetExtraWord relies on for its target.
    rt->SetAnchorMin({0.5f, 0.5f});
    rt->SetAnchorMax({0.5f, 0.5f});
    if (from != nullptr) {
        rt->SetPivot(from->pivot());
        rt->SetSizeDelta(from->rect().size());
        rt->SetLocalScale(from->lossyScale());
        // The world position is set after anchors, pivot and size, as changing those later could
        // shift the copy off the original.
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
    // Keeps the flying copy from catching touches meant for what lies beneath it.
    copy->raycastTarget = false;
    auto* fitter = go->AddComponent<engine::ContentSizeFitter>();
    fitter->horizontalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    fitter->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    // Must follow the colour copy above; hidden any earlier, the original would pass its zero
    // alpha on to the copy.
    source->SetColor(source->GetColor().WithAlpha(0.0f));
    return copy;
}

namespace {

/// The copy goes once the tween that ends last (all end together) has finished.
void RemoveWhenDone(UIAnimation* last, engine::GameObject* copy) {
    if (last == nullptr) return;
    engine::Ref<engine::GameObject> ref(copy);
    last->OnAnimationFinished.AddListener(copy, [ref](engine::GameObject*) { engine::Destroy(ref.Get()); });
}

}  // namespace

void SelectedLetters::SetCorrect() {
    FadeBackground();
    engine::Text* copy = CopyText();
    if (copy == nullptr) return;
    engine::RectTransform* rt = copy->GetRectTransform();
    PlayStyled(UIAnimation::Color(copy, copy->GetColor().WithAlpha(0.0f), FadeAnimDuration), Style::EaseOut);
    // The target is relative to where the copy starts: from y 40 it rises to 140 while fading out.
    UIAnimation* rise = UIAnimation::PositionY(rt, rt->anchoredPosition().y + 100.0f, FadeAnimDuration);
    // The listener is added before Play, so it is in place however soon the tween ends.
    RemoveWhenDone(rise, copy->gameObject());
    PlayStyled(rise, Style::EaseOut);
}

void SelectedLetters::SetExtraWord(engine::RectTransform* animateTo) {
    FadeBackground();
    engine::Text* copy = CopyText();
    if (copy == nullptr) return;
    engine::RectTransform* rt = copy->GetRectTransform();
    PlayStyled(UIAnimation::Color(copy, copy->GetColor().WithAlpha(0.0f), FadeAnimDuration), Style::EaseIn);
    if (animateTo != nullptr) {
        // The target in this display's rect space, relative to the copy's centred anchors.
        const engine::Vector3 local = transform()->InverseTransformPoint(animateTo->position());
        engine::Vector2 anchor;
        // InverseTransformPoint measures from the pivot, but the copy's anchors sit at the centre,
        // so the centre is subtracted. With the pivot on the left edge of a display 400 wide the
        // centre is at x 200, and a target at local x 350 becomes 150.
        if (engine::RectTransform* own = GetRectTransform()) anchor = own->rect().center();
        PlayStyled(UIAnimation::PositionX(rt, local.x - anchor.x, FadeAnimDuration), Style::EaseOut);
        PlayStyled(UIAnimation::PositionY(rt, local.y - anchor.y, FadeAnimDuration), Style::EaseOut);
    }
    // Without a target the copy still shrinks and fades, just where it stands.
    PlayStyled(UIAnimation::ScaleX(rt, 0.2f, FadeAnimDuration), Style::EaseIn);
    UIAnimation* shrink = UIAnimation::ScaleY(rt, 0.2f, FadeAnimDuration);
    RemoveWhenDone(shrink, copy->gameObject());
    PlayStyled(shrink, Style::EaseIn);
}

void SelectedLetters::SetAlreadyFound() {
    // No copy is made here: background and letters fade together through the container's alpha.
    FadeContainer();
}

void SelectedLetters::SetWrong() {
    StartRoutine(ShakeThenFade());
}

engine::Routine SelectedLetters::ShakeThenFade() {
    engine::GameObject* c = container.Get();
    engine::Transform* t = c ? c->transform() : nullptr;
    if (t != nullptr) {
        // The swings go left and right twice, and the last step brings x to 0 so the container
        // doesn't end up off to one side.
        for (float x : {-ShakeAmount, ShakeAmount, -ShakeAmount, ShakeAmount, 0.0f}) {
            PlayStyled(UIAnimation::PositionX(t, x, ShakeAnimDuration), Style::Linear);
            // Each step waits for its tween's duration; without the wait all five would start
            // together and compete for the same x.
            co_await engine::WaitForSeconds{ShakeAnimDuration};
        }
    }
    // Reached only after the shake, so the fade starts five step durations after the verdict.
    FadeContainer();
}

}  // namespace Glyphor
