/*
 * Builds the tutorial's pointing hand out of rounded panels and moves it along a path. The
 * full-screen root carries the component and is what gets switched on and off, while the path
 * moves just the small hand object inside it. The root stays hidden until SetActive(true).
 */
#include "scenes/main/TutorialHand.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/CanvasGroup.h"
#include "scenes/common/PlayScreenStyle.h"
#include "scenes/common/UiBuilder.h"

namespace scenes {

TutorialHand* TutorialHand::Build(const UiBuilder& ui, const PlayScreenStyle& style,
                                  engine::Transform* screen) {
    engine::RectTransform* root = ui.Stretch("TutorialHand", screen);
    // The hand lies over the wheel while the player traces, so the whole group lets presses
    // through to the letters below.
    root->gameObject()->AddComponent<engine::CanvasGroup>()->blocksRaycasts = false;
    // The fingertip sits on the hand's origin, which walks the path; the palm trails below it.
    engine::RectTransform* hand = ui.Rect("hand", root, {0.0f, 0.0f}, {10.0f, 10.0f});
    const engine::Color outline = style.ink.WithAlpha(0.55f);
    const engine::Color skin = style.text;
    ui.Panel(*ui.Rect("press", hand, {0.0f, 0.0f}, {96.0f, 96.0f})->gameObject(), skin.WithAlpha(0.35f),
             48.0f);
    // Both outlines come before both fills, so the fills hide the seam where finger meets palm.
    // Each outline is 12 larger than its fill, as 146 against 134, leaving a 6 unit border.
    ui.Panel(*ui.Rect("palmEdge", hand, {44.0f, -186.0f}, {146.0f, 166.0f})->gameObject(), outline, 58.0f);
    ui.Panel(*ui.Rect("fingerEdge", hand, {14.0f, -72.0f}, {66.0f, 156.0f})->gameObject(), outline, 33.0f);
    ui.Panel(*ui.Rect("palm", hand, {44.0f, -186.0f}, {134.0f, 154.0f})->gameObject(), skin, 52.0f);
    // Centred 72 below the origin and 144 tall, the finger ends exactly at the origin.
    ui.Panel(*ui.Rect("finger", hand, {14.0f, -72.0f}, {54.0f, 144.0f})->gameObject(), skin, 27.0f);

    auto* component = root->gameObject()->AddComponent<TutorialHand>();
    component->_moveTarget = hand->transform();
    root->gameObject()->SetActive(false);
    return component;
}

void TutorialHand::SetActive(bool active) {
    gameObject()->SetActive(active);
}

void TutorialHand::DoPath(const std::vector<engine::Vector3>& p) {
    // The qualified name reaches the base class's movement; an unqualified call would find this
    // override again and recurse without end. The base gets its own copy of the points.
    UIDoPath::DoPath(std::vector<engine::Vector3>(p));
}

}  // namespace scenes
