#include "game/puzzle/GameController.h"

#include <algorithm>
#include <atomic>
#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/data/AtomicFile.h"
#include "engine/data/Unicode.h"
#include "engine/loc/Localization.h"
#include "game/content/BundleJsonParser.h"
#include "game/content/CategoryInfo.h"
#include "game/content/LevelData.h"
#include "game/content/LevelSaveData.h"
#include "game/content/WordData.h"
#include "game/framework/SaveManager.h"
#include "game/puzzle/BoardProgress.h"
#include "game/puzzle/GameSaveObject.h"
#include "game/puzzle/InterstitialPacing.h"
#include "game/puzzle/LoadExtraWordsWorker.h"
#include "game/saves/PlayerPrefsTovo.h"
#include "game/saves/PlayerProfile.h"
#include "game/saves/SaveContainer.h"
#include "game/services/AnalyticsController.h"
#include "game/services/Firebase_RemoteConfig.h"

namespace Glyphor {

using Tovo::AnalyticsController;
using Tovo::Firebase_RemoteConfig;

/// One dictionary load: its worker and the thread running it. The thread owns nothing of the
/// controller, so a load that is superseded can finish on its own and be joined later.
struct GameController::DictionaryLoad {
    std::shared_ptr<LoadExtraWordsWorker> worker;
    std::shared_ptr<std::atomic<bool>> failed = std::make_shared<std::atomic<bool>>(false);
    std::thread thread;

    ~DictionaryLoad() {
        if (thread.joinable()) thread.join();
    }
};

GameController::GameController() = default;

GameController::~GameController() { JoinAllLoads(); }

// ---------------------------------------------------------------------------------------------
// Player values and prices

int GameController::Coins() { return PlayerProfile::Coins(); }
int GameController::LastCompletedLevelNumber() { return PlayerProfile::MaxLevel(); }
int GameController::GamePoints() { return PlayerProfile::GlobalScore(); }
int GameController::GamePointsWeekly() { return PlayerProfile::WeeklyScore(); }
int GameController::CoinCostPerHint() { return Firebase_RemoteConfig::PRICE_HINT; }
int GameController::CoinCostPerTargetHint() { return Firebase_RemoteConfig::PRICE_TARGETHINT; }
int GameController::CoinCostPerMultiHint() { return Firebase_RemoteConfig::PRICE_MULTIHINT; }
int GameController::coinsPerExtraWord() { return Firebase_RemoteConfig::REWARD_EXTRA_WORD; }

void GameController::GiveCoins(int coins, bool updateDisplay) {
    PlayerProfile::SetCoins(PlayerProfile::CoinSum(PlayerProfile::Coins(), coins));
    if (updateDisplay && coinController) coinController->SetCoinsText(Coins(), false);
}

void GameController::TakeCoins(int price) {
    PlayerProfile::SubtractCoins(price);
    if (coinController) coinController->SetCoinsText(Coins(), false);
}

void GameController::PlaySound(const std::string& id) {
    Framework().PlaySound(id);
}

// ---------------------------------------------------------------------------------------------
// Start-up and frame

void GameController::OnAwake() {
    gameTimeEllapsed = PlayerPrefsTovo::GetFloat(SaveContainer::Game_TimeEllapsedLevel, 0.0f);
    timeBetweenInterstitial = Firebase_RemoteConfig::ResetInterstitialOnStartup
                                  ? static_cast<float>(Firebase_RemoteConfig::TimeBetweenInterstitials)
                                  : 0.0f;
    BundleJsonParser* catalogue = BundleJsonParser::Exists() ? BundleJsonParser::Instance() : nullptr;
    if (catalogue != nullptr && !catalogue->PackInfoList.empty()) {
        packInfos = std::move(catalogue->PackInfoList);
        wordFile = catalogue->ExtraWordsFile;
    }
    if (gameDarkOverlay) gameDarkOverlay->SetActive(Firebase_RemoteConfig::Use_DarkOverlay);
    if (catalogue != nullptr) catalogue->CleanUp();

    if (localization != nullptr) {
        lang = localization->CurrentLanguage();
        localization->OnLocalize.Add(this, &GameController::OnLocalize);
    }
    HideTutorialHand();
    Framework().RegisterSaveable(*this);

    for (ViewLink<IWordBoard>* board : {&wordBoardGrid, &wordBoardList}) {
        if (!*board) continue;
        (*board)->Initialize();
        (*board)->OnWordBoardCellClicked.Add(this, &GameController::OnWordGridCellClicked);
    }
    if (letterWheel) {
        letterWheel->Initialize();
        letterWheel->OnWordSelected.Add(this, &GameController::OnWordSelected);
        letterWheel->OnSelectedLettersUpdated.Add(this, &GameController::OnSelectedLettersUpdated);
    }
    CreateCategoryLevelDatas();
    if (!LoadSave()) {
        isFirstRun = true;
        AnalyticsController::CustomEvent("FIRST_RUN");
    }
    if (coinController) coinController->SetCoinsText(Coins(), false);
    LoadWordFile();
    if (features != nullptr) features->OnRewardedCompleted.Add(this, &GameController::RewardedCompleted);
}

void GameController::Update() {
    CollectFinishedLoads();
    gameTimeEllapsed += engine::Time::deltaTime();
    timeBetweenInterstitial -= engine::Time::deltaTime();
}

void GameController::OnApplicationPause(bool paused) {
    if (paused) Save();
}

void GameController::OnDestroy() {
    Save();
    if (localization != nullptr) localization->OnLocalize.RemoveAll(this);
    JoinAllLoads();
}

// ---------------------------------------------------------------------------------------------
// Catalogue

void GameController::CreateCategoryLevelDatas() {
    int gameNumber = 1;
    for (std::size_t i = 0; i < packInfos.size(); ++i) {
        PackInfo& pack = *packInfos[i];
        pack.packIndex = static_cast<int32_t>(i) + 1;
        int packNumber = 1;
        for (std::size_t j = 0; j < pack.categoryInfos.size(); ++j) {
            CategoryInfo& category = *pack.categoryInfos[j];
            category.index = static_cast<int32_t>(j) + 1;
            category.LevelDatas.clear();
            const int count = static_cast<int>(category.levelFiles.size());
            for (int k = 0; k < count; ++k) {
                auto level = std::make_unique<LevelData>(category.levelFiles[static_cast<std::size_t>(k)]);
                level->PackIndex = static_cast<int32_t>(i);
                level->CategoryIndex = static_cast<int32_t>(j);
                level->LevelIndex = k;
                level->GameLevelNumber = gameNumber + k;
                level->PackLevelNumber = packNumber + k;
                level->CategoryLevelNumber = k + 1;
                category.LevelDatas.push_back(std::move(level));
            }
            gameNumber += count;
            packNumber += count;
        }
    }
}

CategoryInfo* GameController::GetCategoryInfoForLevelNumber(int gameLevelNumber) {
    for (auto& pack : packInfos) {
        for (auto& category : pack->categoryInfos) {
            if (category->levelFiles.empty() || category->LevelDatas.empty()) continue;
            if (category->LevelDatas.back()->GameLevelNumber >= gameLevelNumber) return category.get();
        }
    }
    return nullptr;
}

LevelData* GameController::GetLevelData(int packIndex, int categoryIndex, int levelIndex) {
    if (packIndex < 0 || static_cast<std::size_t>(packIndex) >= packInfos.size()) return nullptr;
    auto& categories = packInfos[static_cast<std::size_t>(packIndex)]->categoryInfos;
    if (categoryIndex < 0 || static_cast<std::size_t>(categoryIndex) >= categories.size()) return nullptr;
    auto& levels = categories[static_cast<std::size_t>(categoryIndex)]->LevelDatas;
    if (levelIndex < 0 || static_cast<std::size_t>(levelIndex) >= levels.size()) return nullptr;
    return levels[static_cast<std::size_t>(levelIndex)].get();
}

bool GameController::FindInfos(const std::string& levelId, PackInfo*& packInfo, CategoryInfo*& categoryInfo,
                               LevelData*& levelData) {
    for (auto& pack : packInfos) {
        for (auto& category : pack->categoryInfos) {
            for (auto& level : category->LevelDatas) {
                if (level->Id() == levelId) {
                    packInfo = pack.get();
                    categoryInfo = category.get();
                    levelData = level.get();
                    return true;
                }
            }
        }
    }
    packInfo = nullptr;
    categoryInfo = nullptr;
    levelData = nullptr;
    return false;
}

int GameController::FindLastCompletedLevelNumber(const std::unordered_set<std::string>& completedLevelIds) {
    int last = 0;
    for (auto& pack : packInfos) {
        for (auto& category : pack->categoryInfos) {
            for (auto& level : category->LevelDatas) {
                if (completedLevelIds.contains(level->Id())) last = level->GameLevelNumber;
            }
        }
    }
    return last;
}

LevelSaveData* GameController::GetLevelSaveData(const std::string& levelId) {
    for (auto& [id, record] : levelSaveDatas) {
        if (id == levelId) return record.get();
    }
    return nullptr;
}

LevelSaveData& GameController::ProgressFor(LevelData& levelData) {
    if (LevelSaveData* stored = GetLevelSaveData(levelData.Id())) return *stored;
    levelSaveDatas.emplace_back(levelData.Id(), std::make_unique<LevelSaveData>(levelData));
    return *levelSaveDatas.back().second;
}

void GameController::RemoveProgress(const std::string& levelId) {
    for (auto it = levelSaveDatas.begin(); it != levelSaveDatas.end(); ++it) {
        if (it->first != levelId) continue;
        completedLevelSaveData_ = std::move(it->second);
        levelSaveDatas.erase(it);
        return;
    }
}

// ---------------------------------------------------------------------------------------------
// Level start

void GameController::LoadLevelText(LevelData& levelData, const std::function<void()>& then) {
    bool loaded = false;
    levelData.LoadTextAsset([&loaded](bool success) { loaded = success; });
    if (loaded && !levelData.LevelFileContents().empty()) {
        then();
    } else {
        engine::Log::Error("Level Failed To Load.");
    }
}

void GameController::StartLevel(int gameLevelNumber) {
    for (auto& pack : packInfos) {
        for (auto& category : pack->categoryInfos) {
            if (category->levelFiles.empty() || category->LevelDatas.empty()) continue;
            if (category->LevelDatas.back()->GameLevelNumber < gameLevelNumber) continue;
            const int index = gameLevelNumber - category->LevelDatas.front()->GameLevelNumber;
            if (index < 0 || static_cast<std::size_t>(index) >= category->LevelDatas.size()) return;
            GAMETYPE = GameTypes::Default;
            StartLevel(pack.get(), category.get(), category->LevelDatas[static_cast<std::size_t>(index)].get());
            return;
        }
    }
}

void GameController::StartLevel(PackInfo* packInfo, CategoryInfo* categoryInfo, int levelIndex) {
    if (categoryInfo == nullptr) return;
    GAMETYPE = GameTypes::Default;
    if (levelIndex < 0 || static_cast<std::size_t>(levelIndex) >= categoryInfo->LevelDatas.size()) return;
    StartLevel(packInfo, categoryInfo, categoryInfo->LevelDatas[static_cast<std::size_t>(levelIndex)].get());
}

void GameController::StartLevel(PackInfo* packInfo, CategoryInfo* categoryInfo, LevelData* levelData) {
    if (levelData == nullptr) return;
    if (levelData->LevelFileContents().empty()) {
        LoadLevelText(*levelData, [&] { StartLevel(packInfo, categoryInfo, levelData); });
        return;
    }
    ActiveLevel level;
    level.packInfo = packInfo;
    level.categoryInfo = categoryInfo;
    level.levelData = levelData;
    if (!levelData->IsLoaded()) levelData->ParseLevelFile();
    level.levelSaveData = &ProgressFor(*levelData);
    if (ShouldShowInterstitial() && features != nullptr && features->IsInterstitialAvailable()) {
        features->ShowInterstitialAd();
        InterstitialSown();
    }
    StartLevel(level);
}

void GameController::StartLevelCustom(LevelData* levelData, PackInfo* packinf, GameTypes gameType) {
    if (levelData == nullptr) return;
    GAMETYPE = gameType;
    ActiveLevel level;
    level.packInfo = packinf;
    level.categoryInfo =
        packinf != nullptr && !packinf->categoryInfos.empty() ? packinf->categoryInfos.front().get() : nullptr;
    level.levelData = levelData;
    if (!levelData->IsLoaded()) levelData->ParseLevelFile();
    level.levelSaveData = &ProgressFor(*levelData);
    const bool blocked = Firebase_RemoteConfig::PreventInterstitialFirstGame && !hasStartedAnyGame;
    hasStartedAnyGame = true;
    if (!blocked && ShouldShowInterstitial() && features != nullptr && features->IsInterstitialAvailable()) {
        features->ShowInterstitialAd();
        InterstitialSown();
    }
    StartLevel(level);
}

void GameController::StartLevel(ActiveLevel level) {
    if (level.levelData == nullptr || level.levelSaveData == nullptr) return;
    LevelData& data = *level.levelData;
    if (data.LevelFileContents().empty()) {
        LoadLevelText(data, [&] { StartLevel(level); });
        return;
    }
    CurrentActiveLevel = level;
    if (completedLevelSaveData_.get() != level.levelSaveData) completedLevelSaveData_.reset();
    if (!data.IsLoaded()) data.ParseLevelFile();
    ActiveLevel& current = *CurrentActiveLevel;

    // Restoring a board shows its found words again; none of that is a new find.
    restoringBoard_ = true;
    const bool list = data.LevelType() == LevelData::Type::List;
    IWordBoard* shown = list ? wordBoardList.Get() : wordBoardGrid.Get();
    IWordBoard* other = list ? wordBoardGrid.Get() : wordBoardList.Get();
    if (shown != nullptr) shown->Setup(current);
    if (other != nullptr) other->Clear();
    restoringBoard_ = false;

    if (extraWords) extraWords->SetNumExtraWordsFound(static_cast<int>(current.levelSaveData->foundExtraWords.size()));
    if (letterWheel) letterWheel->Setup(current);
    if (features != nullptr) features->OnNewLevelStarted();
    AnalyticsController::CustomEvent("START_LEVEL_" + std::to_string(data.GameLevelNumber));
    if (!PlayerPrefsTovo::GetBool(SaveContainer::Game_TutorialDone, false)) {
        PlayerPrefsTovo::SetBool(SaveContainer::Game_TutorialDone, true);
        ShowTutorialHand();
    }
    SendGameplayEvent(GameplayEvents::GAME_STARTED);
    for (const std::string& word : current.levelSaveData->foundExtraWords) Framework().AddExtraWordToPopup(word);
}

// ---------------------------------------------------------------------------------------------
// Interstitial pacing

bool GameController::ShouldShowInterstitial() const {
    InterstitialPacingSettings settings;
    settings.levelsForInterstitialStart = Firebase_RemoteConfig::LevelsForInterstitialStart;
    settings.minutesWithoutAdsStart = Firebase_RemoteConfig::MinutesWithoutAdsStart;
    return InterstitialPacing::ShouldShow(PlayerProfile::MaxLevel(), gameTimeEllapsed, timeBetweenInterstitial,
                                          settings);
}

void GameController::InterstitialSown() {
    timeBetweenInterstitial = static_cast<float>(Firebase_RemoteConfig::TimeBetweenInterstitials);
}

void GameController::RewardedCompleted(bool rewarduser) {
    if (Firebase_RemoteConfig::ResetInterstitialOnRewarded && rewarduser) InterstitialSown();
}

// ---------------------------------------------------------------------------------------------
// Tutorial hand

std::vector<engine::Vector3> GameController::GetWordLocations(const std::string& word) {
    if (!letterWheel) return {};
    std::string target = word;
    if (target.empty() && CurrentActiveLevel) {
        const auto& words = CurrentActiveLevel->levelData->Words();
        if (!words.empty()) target = words.back().Word;
    }
    return letterWheel->GetLetterListPossition(target);
}

void GameController::ShowTutorialHand() {
    if (!tutorialHand) return;
    tutorialHand->SetActive(true);
    tutorialHand->DoPath(GetWordLocations(""));
}

void GameController::HideTutorialHand() {
    if (tutorialHand) tutorialHand->SetActive(false);
}

// ---------------------------------------------------------------------------------------------
// Locks and completion queries

bool GameController::IsLevelLocked(const LevelData& levelData) {
    return LastCompletedLevelNumber() + 1 < levelData.GameLevelNumber;
}

bool GameController::IsCategoryLocked(const CategoryInfo& categoryInfo) const {
    return !categoryInfo.LevelDatas.empty() && IsLevelLocked(*categoryInfo.LevelDatas.front());
}

bool GameController::IsPackLocked(const PackInfo& packInfo) const {
    return !packInfo.categoryInfos.empty() && IsCategoryLocked(*packInfo.categoryInfos.front());
}

bool GameController::IsLevelCompleted(const LevelData& levelData) {
    return LastCompletedLevelNumber() >= levelData.GameLevelNumber;
}

bool GameController::IsCategoryCompleted(const CategoryInfo* categoryInfo) {
    if (categoryInfo == nullptr || categoryInfo->LevelDatas.empty()) return false;
    return LastCompletedLevelNumber() >= categoryInfo->LevelDatas.back()->GameLevelNumber;
}

bool GameController::IsPackCompleted(const PackInfo& packInfo) const {
    return !packInfo.categoryInfos.empty() && IsCategoryCompleted(packInfo.categoryInfos.back().get());
}

bool GameController::IsLastLevelInGameCompleted() const {
    return !packInfos.empty() && IsPackCompleted(*packInfos.back());
}

bool GameController::IsLastLevel(const LevelData& levelData) const {
    if (packInfos.empty() || levelData.PackIndex != static_cast<int>(packInfos.size()) - 1) return false;
    const auto& categories = packInfos.back()->categoryInfos;
    if (categories.empty() || levelData.CategoryIndex != static_cast<int>(categories.size()) - 1) return false;
    return levelData.LevelIndex == static_cast<int>(categories.back()->LevelDatas.size()) - 1;
}

// ---------------------------------------------------------------------------------------------
// Next level

bool GameController::GetNextLevel(const ActiveLevel& level, PackInfo*& packInfo, CategoryInfo*& categoryInfo,
                                  int& levelIndex) {
    if (level.levelData == nullptr) return false;
    std::size_t p = 0;
    while (p < packInfos.size() && packInfos[p].get() != level.packInfo) ++p;
    if (p == packInfos.size()) return false;  // a level outside the catalogue, such as a daily one
    auto* categories = &packInfos[p]->categoryInfos;
    std::size_t c = 0;
    while (c < categories->size() && (*categories)[c].get() != level.categoryInfo) ++c;
    if (c == categories->size()) return false;

    int index = level.levelData->CategoryLevelNumber;
    if (static_cast<std::size_t>(index) >= (*categories)[c]->LevelDatas.size()) {
        index = 0;
        ++c;
        while (true) {
            if (c < categories->size()) break;
            ++p;
            if (p >= packInfos.size()) return false;
            categories = &packInfos[p]->categoryInfos;
            c = 0;
        }
    }
    packInfo = packInfos[p].get();
    categoryInfo = (*categories)[c].get();
    levelIndex = index;
    return true;
}

void GameController::PlayNextLevel(const ActiveLevel& level) {
    PackInfo* packInfo = nullptr;
    CategoryInfo* categoryInfo = nullptr;
    int levelIndex = 0;
    if (GetNextLevel(level, packInfo, categoryInfo, levelIndex)) {
        StartLevel(packInfo, categoryInfo, levelIndex);
        return;
    }
    Framework().ScreenHome();
    if (features != nullptr) features->UpdateUI();
}

// ---------------------------------------------------------------------------------------------
// Verdict

bool GameController::IsBoardComplete(const ActiveLevel& level) const {
    if (level.levelData == nullptr || level.levelSaveData == nullptr) return false;
    return BoardProgress(*level.levelData, *level.levelSaveData).IsBoardComplete();
}

bool GameController::IsPlayable() const { return CurrentActiveLevel && !IsBoardComplete(*CurrentActiveLevel); }

IWordBoard* GameController::BoardFor(LevelData& level) {
    return level.LevelType() == LevelData::Type::List ? wordBoardList.Get() : wordBoardGrid.Get();
}

void GameController::ShowWordOnBoard(ActiveLevel& level, const WordData& word, bool awardCoins) {
    if (IWordBoard* board = BoardFor(*level.levelData)) board->ShowWord(word, true, awardCoins);
}

void GameController::ShowWordsOnBoard(ActiveLevel& level, const std::vector<const WordData*>& words) {
    // Every cell of a crossing word was shown by the words that filled it, which paid for it.
    for (const WordData* word : words) ShowWordOnBoard(level, *word, false);
}

void GameController::OnSelectedLettersUpdated(const std::string& letters) {
    if (!selectedLetters) return;
    engine::Color color = engine::Color::white();
    if (CurrentActiveLevel && CurrentActiveLevel->packInfo != nullptr) color = CurrentActiveLevel->packInfo->color;
    selectedLetters->SetSelectedLetters(letters, color);
}

void GameController::OnWordSelected(const std::string& word) {
    // After the last word the level waits for its popup; nothing traced then counts.
    if (!IsPlayable()) return;
    ActiveLevel& level = *CurrentActiveLevel;
    BoardProgress progress(*level.levelData, *level.levelSaveData);
    const WordVerdictOutcome outcome = progress.Judge(word, allWords.get());
    switch (outcome.verdict) {
        case WordVerdict::AlreadyFound:
            if (selectedLetters) selectedLetters->SetAlreadyFound();
            if (outcome.word != nullptr) {
                if (IWordBoard* board = BoardFor(*level.levelData)) board->ShakeWord(*outcome.word);
            } else if (extraWords) {
                extraWords->ShakeContainer();
            }
            PlaySound("word-already-found");
            break;
        case WordVerdict::BoardWord:
            FoundWordShown(level, *outcome.word, outcome.crossingWords, outcome.boardComplete);
            if (selectedLetters) selectedLetters->SetCorrect();
            PlaySound("word-correct");
            break;
        case WordVerdict::ExtraWord:
            if (extraWords) {
                extraWords->SetNumExtraWordsFound(static_cast<int>(level.levelSaveData->foundExtraWords.size()));
            }
            PlayerProfile::SetExtraWordsFound(PlayerProfile::ExtraWordsFound() + 1);
            SendGameplayEvent(GameplayEvents::WORD_FOUND_EXTRA, word);
            if (selectedLetters) selectedLetters->SetExtraWord(extraWords ? extraWords->CounterRect() : nullptr);
            PlaySound("word-extra");
            break;
        case WordVerdict::Invalid:
            if (selectedLetters) selectedLetters->SetWrong();
            PlaySound("word-invalid");
            break;
    }
}

void GameController::FoundWordShown(ActiveLevel& level, const WordData& word,
                                    const std::vector<const WordData*>& crossing, bool boardComplete) {
    ShowWordsOnBoard(level, crossing);
    ShowWordOnBoard(level, word, true);
    if (boardComplete) CompleteLevel(level);
    HideTutorialHand();
    PlayerProfile::SetWordsFound(PlayerProfile::WordsFound() + 1);
    SendGameplayEvent(GameplayEvents::WORD_FOUND);
}

// ---------------------------------------------------------------------------------------------
// Hints

void GameController::RefuseHint(int hintType, bool offerAd, const char* analyticsEvent) {
    LastUsedHintType = hintType;
    if (_noHintsAdButton) _noHintsAdButton->SetActive(offerAd);
    Framework().ShowPopup("not_enough_coins", {}, nullptr);
    AnalyticsController::CustomEvent(analyticsEvent);
    SendGameplayEvent(GameplayEvents::NOCOINS);
}

void GameController::ShowHint(bool bfree) {
    if (!IsPlayable()) return;
    if (Coins() < CoinCostPerHint() && !bfree) {
        RefuseHint(0, true, "NOCOINS_HINTS");
        return;
    }
    ActiveLevel& level = *CurrentActiveLevel;
    const HintTarget target = BoardProgress(*level.levelData, *level.levelSaveData).ChooseHint();
    // Only a revealed letter is paid for.
    if (target.word == nullptr) return;
    if (!bfree) TakeCoins(CoinCostPerHint());
    ShowLetterForHint(level, *target.word, target.letterIndex);
    PlaySound("hint-used");
    AnalyticsController::CustomEvent("SHOW_HINT", "Coins", std::to_string(Coins()));
    SendGameplayEvent(GameplayEvents::USED_HINT);
}

void GameController::ShowMultiHint() {
    if (!IsPlayable()) return;
    if (Coins() < CoinCostPerMultiHint()) {
        RefuseHint(2, false, "NOCOINS_MULTIHINTS");
        return;
    }
    ActiveLevel& level = *CurrentActiveLevel;
    BoardProgress progress(*level.levelData, *level.levelSaveData);
    const bool grid = level.levelData->LevelType() == LevelData::Type::Grid;
    const bool anyLeft = grid ? !progress.BlankCells().empty() : !progress.ListHintCandidates().empty();
    if (!anyLeft) return;
    TakeCoins(CoinCostPerMultiHint());
    if (grid) {
        ShowMultiHintForGrid(level, numToShowForMultiHint);
    } else {
        ShowMultiHintForList(level, numToShowForMultiHint);
    }
    PlaySound("hint-used");
    AnalyticsController::CustomEvent("SHOW_MULTIHINT", "Coins", std::to_string(Coins()));
    SendGameplayEvent(GameplayEvents::USED_HINT_MULTI);
}

void GameController::ForceMultiHint() {
    GiveCoins(CoinCostPerMultiHint(), false);
    ShowMultiHint();
}

void GameController::ShowMultiHintForGrid(ActiveLevel& level, int numberOfHints) {
    BoardProgress progress(*level.levelData, *level.levelSaveData);
    std::vector<std::pair<int, int>> cells = progress.BlankCells();
    for (int n = 0; n < numberOfHints && !cells.empty(); ++n) {
        const int r = engine::Random::Range(0, static_cast<int>(cells.size()));
        const auto [row, col] = cells[static_cast<std::size_t>(r)];
        cells.erase(cells.begin() + r);
        int letterIndex = 0;
        const WordData* word = level.levelData->GetLevelWordData(row, col, letterIndex);
        if (word != nullptr) ShowLetterForHint(level, *word, letterIndex);
    }
}

void GameController::ShowMultiHintForList(ActiveLevel& level, int numberOfHints) {
    auto candidates = BoardProgress(*level.levelData, *level.levelSaveData).ListHintCandidates();
    for (int n = 0; n < numberOfHints && !candidates.empty(); ++n) {
        const int c = engine::Random::Range(0, static_cast<int>(candidates.size()));
        auto& [word, open] = candidates[static_cast<std::size_t>(c)];
        const int i = engine::Random::Range(0, static_cast<int>(open.size()));
        const int letterIndex = open[static_cast<std::size_t>(i)];
        const WordData* chosen = word;
        open.erase(open.begin() + i);
        if (open.empty()) candidates.erase(candidates.begin() + c);
        ShowLetterForHint(level, *chosen, letterIndex);
    }
}

void GameController::TogglePlayerSelectingHint(bool bFree) {
    if (!IsPlayable() && !PlayerSelectingHint) return;
    if (PlayerSelectingHint) {
        EndPlayerSelectingHint();
        return;
    }
    if (Coins() >= CoinCostPerTargetHint() || bFree) {
        PlayerSelectingHint = true;
        targetHintFree_ = bFree;
        if (features != nullptr) features->UpdatePlayerSelectingHint();
        AnalyticsController::CustomEvent("SHOW_HINTSELECT_START", "Coins", std::to_string(Coins()));
        SendGameplayEvent(GameplayEvents::USED_HINT_TARGET);
        return;
    }
    RefuseHint(1, true, "NOCOINS_HINTSELECT");
}

void GameController::EndPlayerSelectingHint() {
    if (!PlayerSelectingHint) return;
    PlayerSelectingHint = false;
    targetHintFree_ = false;
    if (features != nullptr) features->UpdatePlayerSelectingHint();
    AnalyticsController::CustomEvent("SHOW_HINTSELECT_END", "Coins", std::to_string(Coins()));
}

void GameController::OnWordGridCellClicked(int row, int col) {
    if (!IsPlayable() || !PlayerSelectingHint) return;
    ActiveLevel& level = *CurrentActiveLevel;
    LevelData& data = *level.levelData;
    BoardProgress progress(data, *level.levelSaveData);
    if (data.LevelType() == LevelData::Type::List) {
        const auto& words = data.Words();
        if (row < 0 || static_cast<std::size_t>(row) >= words.size()) return;
        const WordData& word = words[static_cast<std::size_t>(row)];
        if (col < 0 || col >= BoardProgress::LetterCount(word) || progress.IsFound(word.Word)) return;
        const std::vector<bool>* flags = level.levelSaveData->GetHintIndices(word.Word);
        if (flags != nullptr && static_cast<std::size_t>(col) < flags->size() && (*flags)[static_cast<std::size_t>(col)]) {
            return;
        }
        ShowLetterForTargetHint(word, col);
        return;
    }
    if (progress.CellAt(row, col) != u' ') return;
    int letterIndex = 0;
    const WordData* word = data.GetLevelWordData(row, col, letterIndex);
    if (word != nullptr) ShowLetterForTargetHint(*word, letterIndex);
}

void GameController::ShowLetterForTargetHint(const WordData& wordData, int letterIndex) {
    if (!targetHintFree_) {
        // A paid mode stays paid: a balance spent meanwhile refuses the letter.
        if (Coins() < CoinCostPerTargetHint()) {
            EndPlayerSelectingHint();
            RefuseHint(1, true, "NOCOINS_HINTSELECT");
            return;
        }
        TakeCoins(CoinCostPerTargetHint());
    }
    EndPlayerSelectingHint();
    ShowLetterForHint(*CurrentActiveLevel, wordData, letterIndex);
    PlaySound("hint-used");
}

void GameController::ShowLastHintFree() {
    if (LastUsedHintType == 1) {
        TogglePlayerSelectingHint(true);
    } else if (LastUsedHintType == 0) {
        ShowHint(true);
    }
}

void GameController::ShowLetterForHint(ActiveLevel& level, const WordData& word, int letterIndex) {
    BoardProgress progress(*level.levelData, *level.levelSaveData);
    const LetterRevealOutcome outcome = progress.RevealLetter(word, letterIndex);
    if (level.levelData->LevelType() == LevelData::Type::List) {
        if (outcome.wordFound) ShowWordOnBoard(level, word, false);
    } else {
        if (outcome.wordFound) {
            ShowWordOnBoard(level, word, false);
            PlayerProfile::SetWordsFound(PlayerProfile::WordsFound() + 1);
            SendGameplayEvent(GameplayEvents::WORD_FOUND);
        }
        ShowWordsOnBoard(level, outcome.crossingWords);
    }
    if (IWordBoard* board = BoardFor(*level.levelData)) board->ShowLetterForHint(word, letterIndex, true, true);
    if (outcome.boardComplete) CompleteLevel(level);
}

// ---------------------------------------------------------------------------------------------
// Completion

int GameController::CalculateGamePointsWeeklyAwardedForLevel(LevelData& level) {
    return LevelRewards::WeeklyPoints(static_cast<int>(engine::Unicode::CodePointCount(level.Letters())),
                                      level.GameLevelNumber);
}

void GameController::AddScoreGlobal(int score, bool) {
    PlayerProfile::SetGlobalScore(PlayerProfile::CoinSum(GamePoints(), score));
}

void GameController::AddScoreWeekly(int score) {
    PlayerProfile::SetWeeklyScore(PlayerProfile::CoinSum(GamePointsWeekly(), score));
}

std::vector<std::any> GameController::LevelCompletePopupInput(const ActiveLevel& level,
                                                              const LevelCompletionOutcome& o) {
    return {level,         o.alreadyCompleted,    o.pointsBefore,       o.pointsAwarded,
            o.weeklyAwarded, o.landmarkCoins,     o.landmarkCoinsBefore, o.landmarkCoinsAfter,
            o.extraCoins,  o.extraCoinsBefore,    o.extraCoinsAfter,    o.isLastLevel};
}

void GameController::CompleteLevel(ActiveLevel& level) {
    if (GAMETYPE == GameTypes::DailyChallenge) {
        CompleteLevelDailyChallenge(level);
        return;
    }
    LevelData& data = *level.levelData;
    const int n = data.GameLevelNumber;
    engine::Log::Info("[GameController] Level " + std::to_string(n) + " complete");
    PlaySound("completed");

    LevelCompletionInput input;
    input.gameLevelNumber = n;
    input.wheelLetters = static_cast<int>(engine::Unicode::CodePointCount(data.Letters()));
    input.lastCompletedBefore = LastCompletedLevelNumber();
    input.extraWordsFound = static_cast<int>(level.levelSaveData->foundExtraWords.size());
    input.landmarkCompleted = level.categoryInfo != nullptr && !level.categoryInfo->LevelDatas.empty() &&
                              std::max(input.lastCompletedBefore, n) >=
                                  level.categoryInfo->LevelDatas.back()->GameLevelNumber;
    input.landmarkCoins = level.categoryInfo != nullptr ? level.categoryInfo->coinsAwarded : 0;
    input.coins = Coins();
    input.gamePoints = GamePoints();
    input.rewardFlowDouble = Firebase_RemoteConfig::REWARD_FLOW_DOUBLE;
    input.rewardPerExtraWord = coinsPerExtraWord();
    input.isLastLevel = IsLastLevel(data);
    const LevelCompletionOutcome outcome = LevelRewards::Chapter(input);

    if (outcome.newLastCompleted != input.lastCompletedBefore) PlayerProfile::SetMaxLevel(outcome.newLastCompleted);
    RemoveProgress(data.Id());
    if (!outcome.alreadyCompleted) {
        engine::Log::Info("GAME SCORE ADDED!");
        AddScoreGlobal(outcome.pointsAwarded, false);
        AddScoreWeekly(outcome.weeklyAwarded);
        if (outcome.landmarkCredit != 0) GiveCoins(outcome.landmarkCredit, false);
        if (outcome.extraCredit != 0) GiveCoins(outcome.extraCredit, false);
    }
    StartRoutine(ShowLevelCompletePopup(LevelCompletePopupInput(level, outcome), "level_complete"));
    if (features != nullptr) features->LevelCompleted(n);
    AnalyticsController::CustomEvent("LEVEL_COMPLETED_" + std::to_string(n));
    SendGameplayEvent(GameplayEvents::GAME_COMPLETE);
}

void GameController::CompleteLevelDailyChallenge(ActiveLevel& level) {
    LevelData& data = *level.levelData;
    engine::Log::Info("[GameController] Level " + std::to_string(data.GameLevelNumber) + " complete");
    PlaySound("completed");
    LevelCompletionInput input;
    input.gameLevelNumber = data.GameLevelNumber;
    input.lastCompletedBefore = LastCompletedLevelNumber();
    input.extraWordsFound = static_cast<int>(level.levelSaveData->foundExtraWords.size());
    input.coins = Coins();
    input.gamePoints = GamePoints();
    input.rewardPerExtraWord = coinsPerExtraWord();
    const LevelCompletionOutcome outcome = LevelRewards::Daily(input);
    RemoveProgress(data.Id());
    engine::Log::Info("GAME SCORE ADDED!");
    if (outcome.extraCredit != 0) GiveCoins(outcome.extraCredit, false);
    StartRoutine(ShowLevelCompletePopup(LevelCompletePopupInput(level, outcome), "level_complete_daily"));
    AnalyticsController::CustomEvent("LEVEL_COMPLETED_" + std::to_string(data.GameLevelNumber));
    SendGameplayEvent(GameplayEvents::GAME_COMPLETE);
}

engine::Routine GameController::ShowLevelCompletePopup(std::vector<std::any> popupInData, std::string popupId) {
    co_await engine::WaitForSeconds{0.5f};
    Framework().ShowPopup(popupId, std::move(popupInData), [this](bool cancelled, const std::vector<std::any>& outData) {
        OnLevelCompletePopupClosed(cancelled, outData);
    });
}

void GameController::OnLevelCompletePopupClosed(bool cancelled, const std::vector<std::any>& outData) {
    if (cancelled || outData.size() != 1) {
        Framework().ScreenBack();
        return;
    }
    const auto* action = std::any_cast<std::string>(&outData.front());
    if (action != nullptr && *action == "play_next" && CurrentActiveLevel) PlayNextLevel(*CurrentActiveLevel);
}

// ---------------------------------------------------------------------------------------------
// Board items

void GameController::OnCollectedEventItem(const std::any& item) {
    if (restoringBoard_) return;
    GameplayEventStream::OnCollectedEventItem(item);
}

// ---------------------------------------------------------------------------------------------
// Save

engine::JsonTree GameController::Save() {
    PlayerPrefsTovo::SetFloat(SaveContainer::Game_TimeEllapsedLevel, gameTimeEllapsed);
    std::vector<std::pair<std::string, engine::JsonTree>> levels;
    levels.reserve(levelSaveDatas.size());
    for (const auto& [id, record] : levelSaveDatas) levels.emplace_back(id, record->Save());
    return GameSaveObject::Build(levels, Coins(), GamePoints(), LastCompletedLevelNumber());
}

std::string GameController::SaveFilePath() const {
    return engine::Application::persistentDataPath() + "/" + legacySaveFileName + ".json";
}

bool GameController::LoadSave() {
    levelSaveDatas.clear();
    const std::filesystem::path legacy = SaveFilePath();
    // The shared JSON save file must never be taken for the legacy one and deleted.
    const bool legacyIsShared = legacy.lexically_normal() == std::filesystem::path(zentu::SaveManager::SaveFilePath()).lexically_normal();
    if (!legacyIsShared) {
        const engine::FileText text = engine::AtomicFile::Read(legacy);
        if (text.Ok()) {
            const engine::JsonNode node = engine::JsonNode::Parse(text.text);
            if (node.IsObject()) {
                ParseSaveData(node);
                std::error_code error;
                std::filesystem::remove(legacy, error);
                return true;
            }
            engine::Log::Warning("Tovo.SAVING.The legacy save file does not parse; it is kept aside");
            engine::AtomicFile::KeepAside(legacy);
            std::error_code error;
            std::filesystem::remove(legacy, error);
        }
    }
    if (std::optional<engine::JsonNode> node = Framework().LoadSave(SaveId()); node && node->IsObject()) {
        ParseSaveData(*node);
        return true;
    }
    return false;
}

void GameController::ParseSaveData(const engine::JsonNode& json) {
    const GameSaveContents contents = GameSaveObject::Parse(json);
    const bool cheating = features != nullptr && features->IsCheating();
    if (!cheating) {
        if (contents.coins > Coins()) PlayerProfile::SetCoins(contents.coins);
        if (contents.lastCompletedLevelNumber > LastCompletedLevelNumber()) {
            PlayerProfile::SetMaxLevel(contents.lastCompletedLevelNumber);
        }
    }
    if (PlayerProfile::GlobalScore() == 0) PlayerProfile::SetGlobalScore(LastCompletedLevelNumber());
    for (const auto& [id, data] : contents.levels) {
        auto record = std::make_unique<LevelSaveData>(data);
        if (contents.version != GameSaveObject::SaveVersion && !record->HasChanged()) continue;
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
    if (currentLoad_ != nullptr) supersededLoads_.push_back(std::move(currentLoad_));
    auto load = std::make_unique<DictionaryLoad>();
    load->worker = std::make_shared<LoadExtraWordsWorker>(wordFile ? wordFile->text : std::string());
    // The thread holds its own references, so it never reaches into a load that was dropped.
    load->thread = std::thread([worker = load->worker, failed = load->failed] {
        if (!LoadExtraWordsWorker::RunLogged(*worker)) failed->store(true);
    });
    currentLoad_ = std::move(load);
}

void GameController::CollectFinishedLoads() {
    std::erase_if(supersededLoads_, [](const std::unique_ptr<DictionaryLoad>& load) { return load->worker->Stopped(); });
    if (currentLoad_ == nullptr || !currentLoad_->worker->Stopped()) return;
    if (currentLoad_->thread.joinable()) currentLoad_->thread.join();
    if (!currentLoad_->failed->load()) {
        allWords = std::make_shared<const std::unordered_set<std::string>>(std::move(currentLoad_->worker->allWords));
    }
    currentLoad_.reset();
}

void GameController::JoinAllLoads() {
    supersededLoads_.clear();
    currentLoad_.reset();
}

void GameController::ClearTextAssetFile(int gameLevelNumber) {
    CategoryInfo* category = GetCategoryInfoForLevelNumber(gameLevelNumber);
    if (category == nullptr) return;
    const int index = gameLevelNumber - category->LevelDatas.front()->GameLevelNumber;
    if (index < 0 || static_cast<std::size_t>(index) >= category->LevelDatas.size()) return;
    category->LevelDatas[static_cast<std::size_t>(index)]->ClearLevelFileContent();
}

void GameController::OnLocalize() {
    if (localization == nullptr || lang == localization->CurrentLanguage()) return;
    lang = localization->CurrentLanguage();
    engine::Log::Info("Tovo.OnLocalize :" + engine::Unicode::AsciiToLower(lang));
    wordFile = BundleJsonParser::GetExtraWordsFile();
    LoadWordFile();
    ClearTextAssetFile(LastCompletedLevelNumber() + 1);
    if (features != nullptr) features->DailyLocalizationChanged();
    if (GAMETYPE != GameTypes::DailyChallenge) StartLevel(LastCompletedLevelNumber() + 1);
}

}  // namespace Glyphor
