#pragma once

#include <string>

#include "engine/core/ContextField.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "game/framework/SingletonComponent.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class Localization;
class Text;
}  // namespace engine

namespace Glyphor {

/// A full-screen cover shown for a moment when the interface language changes, with a 2.5 s fill bar.
class UILoading_Screen : public SingletonComponent<UILoading_Screen> {
public:
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Image> fillImage;
    /// The language last seen.
    std::string lang;
    /// Where the current language is read and the localise event is heard (scene wiring); may be null.
    engine::Localization* localization = nullptr;

    void ShowLoadingScreen();
    void HideLoadingScreen();
    /// Shows the cover for 1 s when the language differs from the last one seen.
    void OnLocalize();

protected:
    void Start() override;

private:
    engine::TweenHandle fillTween_;
};

/// What `UI_DownloadPopup` keeps per engine context (its static names read the current one).
struct UI_DownloadPopupState {
    engine::Event<> OnProgressComplete;
};

/// A full-screen cover while content downloads: a simulated progress bar that can be sped up, and a
/// no-internet state.
class UI_DownloadPopup : public SingletonComponent<UI_DownloadPopup> {
public:
    /// Raised on every frame the bar stands at 98 % or more (until its time has passed).
    static constexpr engine::ContextField<&UI_DownloadPopupState::OnProgressComplete> OnProgressComplete{};

    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Image> fillImage;
    engine::Ref<engine::Image> internetIcon;
    engine::Ref<engine::GameObject> fillContainer;
    engine::Ref<engine::Text> messageText;
    /// Seconds the bar takes at normal speed.
    float totalTime = 10.0f;
    float boost = 1.0f;
    std::string lang;
    float ellapsed = 0.0f;
    bool showingDefault = false;
    bool showingInternet = false;
    engine::Localization* localization = nullptr;

    /// The canvas group is visible.
    bool Showing() const;
    void ShowLoadingScreen(float time);
    void HideLoadingScreen();
    void HideAfterDownload() { HideLoadingScreen(); }
    /// The bar runs 50 times faster.
    void SpeedUp() { boost = 50.0f; }
    void OnAssetDownloaded(bool success) { (void)success; }
    void OnLocalize() {}

protected:
    void Start() override;
    void Update() override;
};

}  // namespace Glyphor
