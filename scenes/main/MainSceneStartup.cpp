/*
 * Brings the game up through two static events: the word-list parser's completion starts the
 * catalogue, and the catalogue's completion creates the controller. Start settles the saved
 * language first, then subscribes, then either starts the parser or replays steps that finished
 * earlier. Two flags keep repeated events from repeating the work.
 */
#include "scenes/main/MainSceneStartup.h"

#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/loc/Localization.h"
#include "game/content/BundleJsonParser.h"
#include "game/content/CSVLevelParser.h"
#include "game/puzzle/GameController.h"
#include "game/saves/PlayerPrefsTovo.h"
#include "game/saves/PlayerProfile.h"

namespace scenes {

void MainSceneStartup::Start() {
    PlayerPrefsTovo::Init();
    // The saved language, else English: the device language is the boot scene's to pick.
    if (PlayerProfile::SavedLanguage().empty()) PlayerProfile::SetSavedLanguage("en");
    const std::string saved = PlayerProfile::SavedLanguage();
    if (const std::string shipped =
            Glyphor::BundleJsonParser::ShippedLanguageOr(saved, deviceLanguage ? deviceLanguage() : "");
        shipped != saved) {
        engine::Log::Warning("Tovo.STARTUP.The saved language \"" + saved + "\" has no files; using \"" +
                             shipped + "\"");
        PlayerProfile::SetSavedLanguage(shipped);
    }
    if (localization != nullptr) {
        const std::filesystem::path terms =
            std::filesystem::path(engine::Application::assetsPath()) / "Localization";
        // Terms already loaded are kept, so a second load of the scene does not read the folder
        // again.
        if (localization->Terms().TermCount() == 0 && std::filesystem::is_directory(terms))
            localization->LoadFolder(terms);
        // Read back from the profile because the block above may have replaced `saved`.
        localization->SetCurrentLanguage(PlayerProfile::SavedLanguage());
    }

    // Both handlers are added before Initialize can run, so an event raised during that call is
    // not missed.
    Glyphor::CSVLevelParser::OnInitCompleted.Add(this, &MainSceneStartup::OnWordListsParsed);
    Glyphor::BundleJsonParser::OnInitialized.Add(this, &MainSceneStartup::OnWorldReady);
    Glyphor::CSVLevelParser* parser = levelParser.Get();
    if (parser != nullptr && !parser->levelsChapters.empty()) {
        // A start-up chain has parsed already: its events were raised before this scene came up.
        OnWordListsParsed();
        const Glyphor::BundleJsonParser* catalogue = world.Get();
        // A second call is harmless if Initialize has already led here, because gameReady_ is set
        // by then.
        if (catalogue != nullptr && !catalogue->PackInfoList.empty()) OnWorldReady();
    } else if (parser != nullptr) {
        parser->localization = localization;
        parser->Initialize();
    } else {
        engine::Log::Error("Tovo.STARTUP.The game scene has no word-list parser");
    }
}

void MainSceneStartup::OnWordListsParsed() {
    // Later parses follow language changes; the catalogue is built once.
    if (worldStarted_) return;
    worldStarted_ = true;
    if (Glyphor::BundleJsonParser* catalogue = world.Get()) catalogue->Initialize();
}

void MainSceneStartup::OnWorldReady() {
    // A null result from createGame leaves gameReady_ false, so a later event tries again.
    if (gameReady_ || !createGame) return;
    Glyphor::GameController* game = createGame();
    gameReady_ = game != nullptr;
    // With level 4 as the last completed, level 5 starts.
    if (game != nullptr && startNextLevel)
        game->StartLevel(Glyphor::GameController::LastCompletedLevelNumber() + 1);
}

}  // namespace scenes
