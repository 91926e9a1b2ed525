/*
 * Writes and reads back the level records, and loads the extra-word dictionary on background
 * threads. LoadSave prefers the framework's save node and falls back to a legacy JSON file; both
 * go through ParseSaveData, which merges coins by saveStanding, so that field has to be set first.
 * A dictionary load starts in LoadWordFile and takes effect when CollectFinishedLoads swaps in its
 * words. A language change starts a new load and, outside the daily challenge, restarts the next
 * uncompleted level.
 */
#include "game/puzzle/GameController.h"

#include <atomic>
#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/data/AtomicFile.h"
#include "engine/data/Unicode.h"
#include "engine/loc/Localization.h"
#include "game/content/BundleJsonParser.h"
#include "game/content/LevelData.h"
#include "game/content/LevelSaveData.h"
#include "game/framework/SaveManager.h"
#include "game/puzzle/GameSaveObject.h"
#include "game/puzzle/LoadExtraWordsWorker.h"
#include "game/saves/PlayerPrefsTovo.h"
#include "game/saves/PlayerProfile.h"
#include "game/saves/SaveContainer.h"
#include "game/services/Firebase_RemoteConfig.h"

namespace Glyphor {

/// One dictionary load: its worker and the thread running it. The thread owns nothing of the
/// controller, so a load that is superseded can finish on its own and be joined later.
struct GameController::DictionaryLoad {
    std::shared_ptr<LoadExtraWordsWorker> worker;
    // Written by the thread and read by the controller, hence atomic; shared so that it lives as
    // long as either side needs it.
    std::shared_ptr<std::atomic<bool>> failed = std::make_shared<std::atomic<bool>>(false);
    std::thread thread;

    // Destroying a joinable std::thread terminates the program, so the destructor joins. Dropping
    // a load that is still running therefore blocks until its worker ends.
    ~DictionaryLoad() {
        if (thread.joinable()) thread.join();
    }
};

GameController::GameController() = default;

GameController::~GameController() {
    JoinAllLoads();
}

// ---------------------------------------------------------------------------------------------
// Save

engine::JsonTree GameController::Save() {
    // The elapsed time goes to the preferences and is not part of the returned tree.
    PlayerPrefsTovo::SetFloat(SaveContainer::Game_TimeEllapsedLevel, gameTimeEllapsed);
    std::vector<std::pair<std::string, engine::JsonTree>> levels;
    levels.reserve(levelSaveDatas.size());
    for (const auto& [id, record] : levelSaveDatas) levels.emplace_back(id, record->Save());
    return GameSaveObject::Build(levels, Coins(), GamePoints(), LastCompletedLevelNumber());
}

std::string GameController::SaveFilePath() const {
    return (std::filesystem::path(engine::Application::persistentDataPath()) / (legacySaveFileName + ".json"))
        .string();
}

bool GameController::LoadSave() {
    levelSaveDatas.clear();
    const std::filesystem::path legacy = SaveFilePath();
    // The shared JSON save file must never be taken for the legacy one and deleted.
    const bool legacyIsShared = legacy.lexically_normal() ==
                                std::filesystem::path(zentu::SaveManager::SaveFilePath()).lexically_normal();
    const engine::FileText legacyText = legacyIsShared ? engine::FileText{} : engine::AtomicFile::Read(legacy);

    if (std::optional<engine::JsonNode> node = Framework().LoadSave(SaveId()); node && node->IsObject()) {
        saveStanding = Framework().SaveStanding();
        ParseSaveData(*node);
        // Marked only after the parse, so the save does not count as absorbed before its values
        // have been merged.
        Framework().MarkSaveAbsorbed();
        // The node exists, so a legacy file was converted at an earlier start (or is a stray): it is
        // not read again, and a copy stays.
        if (!legacyText.Missing()) {
            // The original is deleted only if the copy aside was made; otherwise it stays and is
            // tried again at the next load. The error_code overload keeps a failed delete from
            // throwing.
            if (engine::AtomicFile::KeepAside(legacy, "converted")) {
                std::error_code error;
                std::filesystem::remove(legacy, error);
            }
        }
        return true;
    }
    if (legacyText.Ok()) {
        const engine::JsonNode node = engine::JsonNode::Parse(legacyText.text);
        if (node.IsObject()) {
            // Kept until a save file holds the node, so that a kill before that loses nothing.
            saveStanding = zentu::SaveFileStanding::Unknown;
            ParseSaveData(node);
            return true;
        }
        engine::Log::Warning("Tovo.SAVING.The legacy save file does not parse; it is kept aside");
        if (engine::AtomicFile::KeepAside(legacy)) {
            std::error_code error;
            std::filesystem::remove(legacy, error);
        }
    }
    return false;
}

void GameController::ParseSaveData(const engine::JsonNode& json) {
    const GameSaveContents contents = GameSaveObject::Parse(json);
    const bool cheating = features != nullptr && features->IsCheating();
    if (!cheating) {
        // The two stores are written at different moments: only the newer one's coins count.
        switch (saveStanding) {
            case zentu::SaveFileStanding::Absorbed:
                break;
            case zentu::SaveFileStanding::Newer:
                // A newer save replaces the balance even with a lower one. The key is tested so
                // that a node without coins leaves the balance alone.
                if (json.Has("coins")) PlayerProfile::SetCoins(contents.coins);
                break;
            case zentu::SaveFileStanding::Unknown:
                // With no known order the higher balance wins: 300 saved against 250 in the
                // profile gives 300, while 200 saved leaves 250.
                if (contents.coins > Coins()) PlayerProfile::SetCoins(contents.coins);
                break;
        }
        if (contents.lastCompletedLevelNumber > LastCompletedLevelNumber()) {
            PlayerProfile::SetMaxLevel(contents.lastCompletedLevelNumber);
        }
    }
    // Runs after the level merge above, so a score of zero is seeded from the merged level: last
    // completed level 12 gives a score of 12.
    if (PlayerProfile::GlobalScore() == 0) PlayerProfile::SetGlobalScore(LastCompletedLevelNumber());
    for (const auto& [id, data] : contents.levels) {
        auto record = std::make_unique<LevelSaveData>(data);
        // Records from a different save version are taken over only if they hold changes.
        if (contents.version != GameSaveObject::SaveVersion && !record->HasChanged()) continue;
        // An id that is already present is overwritten in place, which keeps one entry per id and
        // leaves pointers to the existing record valid.
        if (LevelSaveData* existing = GetLevelSaveData(id)) {
            *existing = std::move(*record);
            continue;
        }
        levelSaveDatas.emplace_back(id, std::move(record));
    }
}

// ---------------------------------------------------------------------------------------------
// Dictionary

void GameController::LoadWordFile() {
    // A previous load is set aside, not joined, because joining here would block the caller until
    // its worker ends.
    if (currentLoad_ != nullptr) supersededLoads_.push_back(std::move(currentLoad_));
    auto load = std::make_unique<DictionaryLoad>();
    load->worker = std::make_shared<LoadExtraWordsWorker>(wordFile ? wordFile->text : std::string());
    // The thread holds its own references, so it never reaches into a load that was dropped.
    load->thread = std::thread([worker = load->worker, failed = load->failed] {
        if (!LoadExtraWordsWorker::RunLogged(*worker)) failed->store(true);
    });
    currentLoad_ = std::move(load);
}

// Touches only loads whose worker has stopped, so it does not wait for parsing. Erasing a
// superseded load joins its thread and discards its words, which keeps an older dictionary from
// replacing a newer one.
void GameController::CollectFinishedLoads() {
    std::erase_if(supersededLoads_,
                  [](const std::unique_ptr<DictionaryLoad>& load) { return load->worker->Stopped(); });
    if (currentLoad_ == nullptr || !currentLoad_->worker->Stopped()) return;
    // Joined before the flag is read, since the worker can report that it stopped before the
    // thread has stored a failure.
    if (currentLoad_->thread.joinable()) currentLoad_->thread.join();
    // A failed load leaves the previous dictionary in use.
    if (!currentLoad_->failed->load()) {
        allWords = std::make_shared<const std::unordered_set<std::string>>(
            std::move(currentLoad_->worker->allWords));
    }
    currentLoad_.reset();
}

// Both steps run the destructor of DictionaryLoad, so this blocks until the threads end, and their
// words are not published.
void GameController::JoinAllLoads() {
    supersededLoads_.clear();
    currentLoad_.reset();
}

void GameController::ClearTextAssetFile(int gameLevelNumber) {
    CategoryInfo* category = GetCategoryInfoForLevelNumber(gameLevelNumber);
    if (category == nullptr) return;
    // Takes the level's offset from the first one in its category and so relies on consecutive
    // numbers: in a category starting at 21, level 25 has index 4.
    const int index = gameLevelNumber - category->LevelDatas.front()->GameLevelNumber;
    if (index < 0 || static_cast<std::size_t>(index) >= category->LevelDatas.size()) return;
    category->LevelDatas[static_cast<std::size_t>(index)]->ClearLevelFileContent();
}

void GameController::OnLocalize() {
    // A repeated notice for the same language stops here, so it neither reloads the dictionary nor
    // restarts the level.
    if (localization == nullptr || lang == localization->CurrentLanguage()) return;
    lang = localization->CurrentLanguage();
    engine::Log::Info("Tovo.OnLocalize :" + engine::Unicode::AsciiToLower(lang));
    // Replaced before LoadWordFile, which copies the text of wordFile into the new worker.
    wordFile = BundleJsonParser::GetExtraWordsFile();
    LoadWordFile();
    // Has to precede StartLevel below, so that the level does not start from file content held
    // from the previous language.
    ClearTextAssetFile(LastCompletedLevelNumber() + 1);
    if (features != nullptr) features->DailyLocalizationChanged();
    if (GAMETYPE != GameTypes::DailyChallenge) StartLevel(LastCompletedLevelNumber() + 1);
}

}  // namespace Glyphor
