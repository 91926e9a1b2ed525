/*
 * Runs two full-screen covers that are shown and hidden through a canvas group's alpha and raycast
 * blocking, while their objects stay active. The localise event drives UILoading_Screen: a changed
 * language shows it and a delayed call hides it again. UI_DownloadPopup is opened with a duration,
 * after which its Update advances a bar by elapsed time, swaps between the offline and loading
 * views, and raises OnProgressComplete near the end.
 */
#include "game/framework/LoadingOverlays.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/loc/Localization.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Glyphor {
namespace {

// Raycasts are blocked only while the cover is visible; otherwise a fully transparent cover would
// still swallow clicks meant for the interface below.
void Cover(engine::CanvasGroup* cg, bool shown) {
    if (!cg) return;
    cg->SetAlpha(shown ? 1.0f : 0.0f);
    cg->blocksRaycasts = shown;
}

}  // namespace

void UILoading_Screen::Start() {
    if (localization) {
        // Recorded before listening, so a localise event that reports the same language does not
        // flash the cover.
        if (lang.empty()) lang = localization->CurrentLanguage();
        localization->OnLocalize.Add(this, &UILoading_Screen::OnLocalize);
    }
    HideLoadingScreen();
}

void UILoading_Screen::ShowLoadingScreen() {
    transform()->SetAsLastSibling();
    Cover(canvasGroup.Get(), true);
    // A fill still running from an earlier showing would write to the same image as the new one.
    fillTween_.Kill();
    if (fillImage) {
        fillImage->SetFillAmount(0.0f);
        fillTween_ = engine::TweenFill(*fillImage, 1.0f, 2.5f);
    }
}

void UILoading_Screen::HideLoadingScreen() {
    Cover(canvasGroup.Get(), false);
    fillTween_.Kill();
    if (fillImage) fillImage->SetFillAmount(0.0f);
}

void UILoading_Screen::OnLocalize() {
    const std::string current = localization ? localization->CurrentLanguage() : std::string();
    if (current == lang) return;
    lang = current;
    ShowLoadingScreen();
    Invoke("HideLoadingScreen", 1.0f, &UILoading_Screen::HideLoadingScreen);
}

bool UI_DownloadPopup::Showing() const {
    // Alpha doubles as the open flag, so Update does nothing once Cover has set it to 0.
    return canvasGroup && canvasGroup->GetAlpha() > 0.0f;
}

void UI_DownloadPopup::Start() {
    if (localization && lang.empty()) lang = localization->CurrentLanguage();
    HideLoadingScreen();
    if (localization) localization->OnLocalize.Add(this, &UI_DownloadPopup::OnLocalize);
}

void UI_DownloadPopup::ShowLoadingScreen(float time) {
    totalTime = time;
    transform()->SetAsLastSibling();
    Cover(canvasGroup.Get(), true);
    if (fillImage) fillImage->SetFillAmount(0.0f);
    ellapsed = 0.0f;
    boost = 1.0f;
}

void UI_DownloadPopup::HideLoadingScreen() {
    Cover(canvasGroup.Get(), false);
}

void UI_DownloadPopup::Update() {
    if (!Showing()) return;
    if (engine::Application::internetReachability() == engine::NetworkReachability::NotReachable) {
        // The two flags make each view switch happen once per change of connection, not on every
        // frame.
        if (!showingInternet) {
            showingInternet = true;
            showingDefault = false;
            if (internetIcon) internetIcon->gameObject()->SetActive(true);
            if (fillContainer) fillContainer->SetActive(false);
            if (messageText) messageText->SetText("No internet access!");
        }
        // Leaving here keeps ellapsed unchanged, so the bar pauses while offline and resumes where
        // it stood.
        return;
    }
    if (!showingDefault) {
        showingDefault = true;
        showingInternet = false;
        if (internetIcon) internetIcon->gameObject()->SetActive(false);
        if (fillContainer) fillContainer->SetActive(true);
        if (messageText) messageText->SetText("Loading files...");
    }
    if (ellapsed > totalTime) return;
    ellapsed += engine::Time::deltaTime() * boost;
    // With totalTime 10 and boost 1, 4 seconds give 0.4; at boost 50 the whole bar takes 0.2
    // seconds. A zero duration counts as full at once, which avoids dividing by zero.
    const float fill = totalTime > 0.0f ? engine::Mathf::Clamp01(ellapsed / totalTime) : 1.0f;
    if (fillImage) fillImage->SetFillAmount(fill);
    // Listeners must expect repeated calls: with totalTime 10 this fires on each online frame from
    // 9.8 seconds up to and including the one that passes 10.
    if (fill >= 0.98f) OnProgressComplete.Invoke();
}

}  // namespace Glyphor
