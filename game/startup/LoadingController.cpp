/*
 * Drives startup as a chain of events: word lists, then catalogue, then services, then the game
 * scene. Each parser handler detaches itself before the next stage begins. A timeout runs beside
 * the chain, and servicesStarted_ makes sure that whichever of the two arrives first starts the
 * services, and only once.
 */
#include "game/startup/LoadingController.h"

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/loc/Localization.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "game/content/BundleJsonParser.h"
#include "game/content/CSVLevelParser.h"
#include "game/saves/PlayerPrefsTovo.h"
#include "game/startup/ServiceStartupController.h"
#include "game/startup/StartupLanguage.h"

namespace Tovo {

std::string LoadingController::GetSavedLanguage() {
    return StartupLanguage::GetSavedLanguage();
}
std::string LoadingController::GetStartingLang() {
    return StartupLanguage::GetStartingLang();
}

void LoadingController::Awake() {
    // The store is opened before the language lookup, and the language is set before the parsers
    // start, since the word-list parser is handed the same localization object.
    PlayerPrefsTovo::Init();
    engine::Time::SetTargetFrameRate(60);
    const std::string language = GetSavedLanguage();
    if (localization != nullptr) localization->SetCurrentLanguage(language);
    InitializeResources();
}

void LoadingController::InitializeResources() {
    engine::Log::Info("Tovo.LOADING.InitializeResources");
    // Subscribing comes before Initialize, so a completion raised inside that call is still
    // received. With no parser set, nothing reports and only the timeout moves startup on.
    Glyphor::CSVLevelParser::OnInitCompleted.Add(this, &LoadingController::FilesParsed);
    StartRoutine(BoundContentWait());
    if (Glyphor::CSVLevelParser* parser = levelParser.Get()) {
        parser->localization = localization;
        parser->Initialize();
    }
}

void LoadingController::FilesParsed() {
    engine::Log::Info("Tovo.LOADING.FilesParsed");
    Glyphor::CSVLevelParser::OnInitCompleted.Remove(this, &LoadingController::FilesParsed);
    Glyphor::BundleJsonParser::OnInitialized.Add(this, &LoadingController::BundlesParsed);
    if (Glyphor::BundleJsonParser* catalogue = world.Get()) catalogue->Initialize();
}

void LoadingController::BundlesParsed() {
    engine::Log::Info("Tovo.LOADING.BundlesParsed");
    Glyphor::BundleJsonParser::OnInitialized.Remove(this, &LoadingController::BundlesParsed);
    InitializeOnlineServices();
}

void LoadingController::InitializeOnlineServices() {
    if (servicesStarted_) return;
    servicesStarted_ = true;
    engine::Log::Info("Tovo.LOADING.InitializeOnlineServices");
    ServiceStartupController::OnStartupComplete().Add(this, &LoadingController::ServicesInitialized);
    ServiceStartupController::Initialize();
}

void LoadingController::ServicesInitialized() {
    engine::Tasks::Run(LoadGameScene(), this);
}

engine::Routine LoadingController::BoundContentWait() {
    // The limit covers both parsers together: starting at 2 s with a timeout of 10, the wait ends
    // at 12 s at the latest, or as soon as the services start.
    const float until = engine::Time::time() + contentTimeout;
    const engine::WaitUntil started{
        [this, until] { return servicesStarted_ || engine::Time::time() >= until; }};
    co_await started;
    if (servicesStarted_) co_return;
    // A parser that never reports (no catalogue shipped) must not hold the game back.
    engine::Log::Warning("Tovo.LOADING.Content wait given up: starting the services without it");
    // Either parser may be the one that is late, so both handlers are detached and a late report
    // cannot restart the chain.
    Glyphor::CSVLevelParser::OnInitCompleted.Remove(this, &LoadingController::FilesParsed);
    Glyphor::BundleJsonParser::OnInitialized.Remove(this, &LoadingController::BundlesParsed);
    InitializeOnlineServices();
}

engine::Task LoadingController::LoadGameScene() {
    // The flag is not cleared afterwards, so a second completion event cannot load the game scene
    // twice.
    if (bStartingLevel) co_return;
    bStartingLevel = true;
    engine::Log::Info("Tovo.STARTUP.Loading scene " + gameSceneName);
    // Additive loading keeps the loading screen in place while the game scene arrives, and the
    // unload waits until the fade has finished.
    co_await engine::SceneManager::LoadSceneAsync(gameSceneName, engine::LoadSceneMode::Additive);
    if (engine::Scene* game = engine::SceneManager::GetSceneByName(gameSceneName))
        engine::SceneManager::SetActiveScene(game);
    co_await engine::WaitForSeconds{0.25f};
    co_await FadeOutCanvas();
    co_await engine::SceneManager::UnloadSceneAsync("Loading");
}

engine::Task LoadingController::FadeOutCanvas() {
    engine::CanvasGroup* group = canvasGroup.Get();
    // Without a canvas group there is nothing to fade, and the caller goes straight on to the
    // unload.
    if (group == nullptr) co_return;
    engine::TweenHandle fade = engine::TweenFade(*group, 0.0f, fadeOutTime);
    fade.SetEase(fadeOutEase);
    const engine::WaitWhile fading{[fade] { return fade.IsPlaying(); }};
    co_await fading;
}

void LoadingController::OnDestroy() {
    // The object may be destroyed at any stage, so all three handlers are detached, whichever is
    // attached.
    ServiceStartupController::OnStartupComplete().Remove(this, &LoadingController::ServicesInitialized);
    Glyphor::CSVLevelParser::OnInitCompleted.Remove(this, &LoadingController::FilesParsed);
    Glyphor::BundleJsonParser::OnInitialized.Remove(this, &LoadingController::BundlesParsed);
}

}  // namespace Tovo
