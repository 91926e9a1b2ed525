/*
 * Small interface components: a bar that is resized, a ring made of two rotated halves, a link
 * button and a keep-alive marker.
 */
#include "game/framework/ProgressBar.h"

#include "engine/core/Application.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"

namespace zentu {

void ProgressBar::SetProgress(float progress) {
    StartRoutine(ApplyAtEndOfFrame(progress));
}

engine::Routine ProgressBar::ApplyAtEndOfFrame(float progress) {
    co_await engine::EndOfFrame{};
    // Checked after the wait, since either object may have been destroyed in the meantime.
    if (!bar || !barFillArea) co_return;
    const float track = barFillArea->rect().width;
    // With minSize 60 and a track of 300, progress 0 gives 60, 0.5 gives 180 and 1 gives 300.
    bar->SetSizeDelta({minSize + (track - minSize) * progress, bar->sizeDelta().y});
}

void ProgressRing::SetProgress(float percent) {
    auto turn = [](engine::RectTransform* half, float amount) {
        if (!half) return;
        engine::Vector3 e = half->localEulerAngles();
        // An amount of 0 turns the half to 180 degrees and 1 to 0. Clamping holds one half still
        // while the other moves: at 0.75 the first stands at 0 and the second at 90.
        e.z = 180.0f - 180.0f * engine::Mathf::Clamp01(amount);
        half->SetLocalEulerAngles(e);
    };
    turn(firstHalf.Get(), 2.0f * percent);
    turn(secondHalf.Get(), 2.0f * (percent - 0.5f));
}

void OpenLinkButton::Start() {
    // The link is read at the click, so a url changed after Start is used.
    if (auto* button = GetComponent<engine::Button>())
        button->onClick.AddListener(this, [this] { engine::Application::OpenURL(url); });
}

void KeepAliveAcrossScenes::Start() {
    engine::SceneManager::KeepAlive(gameObject());
}

}  // namespace zentu
