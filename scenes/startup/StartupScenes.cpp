#include "scenes/startup/StartupScenes.h"

#include <memory>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/BundleJsonParser.h"
#include "game/content/CSVLevelParser.h"
#include "game/services/SingularController.h"
#include "game/services/StatisticsReporter.h"
#include "game/startup/AndroidNotificationsComponent.h"
#include "game/startup/AppRateComponent.h"
#include "game/startup/CloudSavesSceneComp.h"
#include "game/startup/LoadingController.h"
#include "game/startup/QualityCheckerComponent.h"
#include "game/startup/StartupContent.h"
#include "game/startup/StartupScenesTag.h"
#include "game/startup/TovoPreStartup.h"
#include "game/startup/TovoStartupNew.h"
#include "scenes/ads/AdsScene.h"
#include "scenes/common/Captions.h"
#include "scenes/common/PlayScreenStyle.h"
#include "scenes/common/UiBuilder.h"

namespace scenes {
namespace {

struct Screen {
    engine::RectTransform* root = nullptr;
    engine::CanvasGroup* group = nullptr;
    engine::Image* fill = nullptr;
};

/// The start-up screen: backdrop, the game's name, and a bar that starts at `fill`.
Screen BuildScreen(const StartupSceneSettings& s, float fill, bool bar) {
    const UiBuilder ui(s.font, s.localization);
    engine::GameObject* canvasObject = engine::GameObject::Create("Canvas");
    Screen out;
    out.root = canvasObject->AddComponent<engine::RectTransform>();
    auto* canvas = canvasObject->AddComponent<engine::Canvas>();
    canvas->referenceResolution = {1080.0f, 1920.0f};
    canvas->matchWidthOrHeight = 0.5f;
    canvas->UpdateScaling();
    out.group = canvasObject->AddComponent<engine::CanvasGroup>();

    ui.Panel(*ui.Stretch("Backdrop", out.root)->gameObject(), s.backdrop);
    engine::RectTransform* tile = ui.Rect("Tile", out.root, {0.0f, 330.0f}, {260.0f, 260.0f});
    ui.Panel(*tile->gameObject(), s.accent, 48.0f);
    ui.Label("Glyph", tile,
             {.text = "G",
              .size = 190.0f,
              .color = s.text,
              .position = {0.0f, 6.0f},
              .rectSize = {260.0f, 260.0f},
              .bold = true});
    ui.Label("Title", out.root,
             {.text = s.title,
              .size = 150.0f,
              .color = s.text,
              .position = {0.0f, 40.0f},
              .rectSize = {1000.0f, 190.0f},
              .bold = true});
    ui.Label("Subtitle", out.root,
             {.text = s.subtitle,
              .size = 46.0f,
              .color = s.text.WithAlpha(0.6f),
              .position = {0.0f, -90.0f},
              .rectSize = {1000.0f, 70.0f}});
    if (bar) {
        engine::RectTransform* track = ui.Rect("ProgressBar", out.root, {0.0f, -520.0f}, {720.0f, 44.0f});
        ui.Panel(*track->gameObject(), s.track, 22.0f);
        engine::RectTransform* fillRect = ui.Stretch("Fill", track, 6.0f);
        out.fill = ui.Panel(*fillRect->gameObject(), s.accent, 16.0f);
        out.fill->SetType(engine::ImageType::Filled);
        out.fill->SetFillMethod(engine::FillMethod::Horizontal);
        out.fill->SetFillOrigin(0);
        out.fill->SetFillAmount(fill);
    } else {
        ui.Label("Caption", out.root,
                 {.text = captions::StartupLoading,
                  .size = 46.0f,
                  .color = s.text.WithAlpha(0.6f),
                  .position = {0.0f, -520.0f},
                  .rectSize = {1000.0f, 70.0f}});
    }
    return out;
}

/// The parsers, kept alive across scenes; the existing ones when a chain has made them already.
struct Content {
    Glyphor::CSVLevelParser* parser = nullptr;
    Glyphor::BundleJsonParser* world = nullptr;
};

Content KeptContent(const StartupSceneSettings& s) {
    if (Glyphor::CSVLevelParser* parser = Glyphor::CSVLevelParser::Instance())
        return {parser, Glyphor::BundleJsonParser::Instance()};
    engine::GameObject* go = engine::GameObject::Create("Content");
    go->SetTag(Tovo::KeepAliveTag);
    Content out;
    out.parser = go->AddComponent<Glyphor::CSVLevelParser>();
    out.world = go->AddComponent<Glyphor::BundleJsonParser>();
    out.world->ChapterColors = PlayScreenStyle{}.chapterColors;
    out.world->PackInfoTXT = engine::Resources::LoadText("PackInfo");
    out.parser->localization = s.localization;
    // The game-wide services that live as long as the content.
    go->AddComponent<Tovo::AndroidNotificationsComponent>()->localization = s.localization;
    go->AddComponent<Tovo::StatisticsReporter>();
    go->AddComponent<Tovo::QualityCheckerComponent>();
    go->AddComponent<Tovo::AppRateComponent>();
    // The ordered service start of "Loading" starts attribution; the boot chain's component does.
    go->AddComponent<Tovo::Attribution::SingularController>()->bAutoStart = false;
    AdsScene::AddManager(*go);
    engine::SceneManager::KeepAlive(go);
    return out;
}

void BuildBoot(const StartupSceneSettings& s) {
    Screen screen = BuildScreen(s, 0.0f, true);
    auto* boot = screen.root->gameObject()->AddComponent<Tovo::TovoPreStartup>();
    boot->fillImage = screen.fill;
    boot->localization = s.localization;
    boot->sceneName = StartupScenes::Startup;
}

void BuildStartup(const StartupSceneSettings& s) {
    Screen screen = BuildScreen(s, 0.5f, true);
    engine::GameObject* go = engine::GameObject::Create("Startup");
    auto* startup = go->AddComponent<Tovo::TovoStartupNew>();
    startup->fillImage = screen.fill;
    startup->contentTimeout = s.contentTimeout;
    Content content = KeptContent(s);
    if (content.parser != nullptr) {
        if (auto* attribution =
                content.parser->gameObject()->GetComponent<Tovo::Attribution::SingularController>())
            attribution->bAutoStart = true;
        auto* starter = content.parser->gameObject()->GetComponent<Tovo::StartupContent>();
        if (starter == nullptr) starter = content.parser->gameObject()->AddComponent<Tovo::StartupContent>();
        starter->levelParser = content.parser;
        starter->world = content.world;
        starter->localization = s.localization;
    }
}

void BuildLoading(const StartupSceneSettings& s) {
    Screen screen = BuildScreen(s, 0.0f, false);
    Content content = KeptContent(s);
    engine::GameObject* go = engine::GameObject::Create("Loading");
    auto* loading = go->AddComponent<Tovo::LoadingController>();
    loading->canvasGroup = screen.group;
    loading->levelParser = content.parser;
    loading->world = content.world;
    loading->localization = s.localization;
    loading->contentTimeout = s.contentTimeout;
}

void BuildRestart(const StartupSceneSettings& s) {
    BuildScreen(s, 1.0f, true);
    engine::GameObject::Create("Restart")->AddComponent<Tovo::CloudSavesSceneComp>()->sceneName =
        StartupScenes::Startup;
}

}  // namespace

void StartupScenes::Register(StartupSceneSettings settings) {
    auto shared = std::make_shared<const StartupSceneSettings>(std::move(settings));
    engine::SceneManager::Register(Boot, [shared](engine::Scene&) { BuildBoot(*shared); });
    engine::SceneManager::Register(Startup, [shared](engine::Scene&) { BuildStartup(*shared); });
    engine::SceneManager::Register(Loading, [shared](engine::Scene&) { BuildLoading(*shared); });
    engine::SceneManager::Register(Restart, [shared](engine::Scene&) { BuildRestart(*shared); });
}

std::string StartupScenes::FirstScene(const std::string& setting) {
    if (setting.empty() || setting == Boot) return Boot;
    if (setting == Loading || setting == Startup || setting == Restart) return setting;
    return {};
}

}  // namespace scenes
