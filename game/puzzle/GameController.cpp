/*
 * Owns the level catalogue and the progress records, and takes a level from a number or a record
 * to a running game. Start-up takes the packs from the parser, numbers their levels, loads the
 * save and starts the dictionary load. The StartLevel overloads narrow down to one ActiveLevel,
 * and the last of them loads its text if needed, sets up board and wheel, then raises
 * GAME_STARTED. Lock and completion queries compare a level's number with the highest completed
 * one, so they depend on that numbering. Update runs the play clock and the interstitial countdown
 * that level starts consult.
 */
#include "game/puzzle/GameController.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/loc/Localization.h"
#include "game/content/BundleJsonParser.h"
#include "game/content/CategoryInfo.h"
#include "game/content/LevelData.h"
#include "game/content/LevelSaveData.h"
#include "game/puzzle/InterstitialPacing.h"
#include "game/saves/PlayerPrefsTovo.h"
#include "game/saves/PlayerProfile.h"
#include "game/saves/SaveContainer.h"
#include "game/services/AnalyticsController.h"
#include "game/services/Firebase_RemoteConfig.h"

namespace Glyphor {

using Tovo::AnalyticsController;
using Tovo::Firebase_RemoteConfig;

// ---------------------------------------------------------------------------------------------
// Player values and prices

int GameController::Coins() {
    return PlayerProfile::Coins();
}
// Chapter progress is this single number, so the lock and completion queries treat every level up
// to it as done, with no record of gaps.
int GameController::LastCompletedLevelNumber() {
    return PlayerProfile::MaxLevel();
}
int GameController::GamePoints() {
    return PlayerProfile::GlobalScore();
}
int GameController::GamePointsWeekly() {
    return PlayerProfile::WeeklyScore();
}
int GameController::CoinCostPerHint() {
    return Firebase_RemoteConfig::PRICE_HINT;
}
int GameController::CoinCostPerTargetHint() {
    return Firebase_RemoteConfig::PRICE_TARGETHINT;
}
int GameController::CoinCostPerMultiHint() {
    return Firebase_RemoteConfig::PRICE_MULTIHINT;
}
int GameController::coinsPerExtraWord() {
    return Firebase_RemoteConfig::REWARD_EXTRA_WORD;
}

void GameController::GiveCoins(int coins, bool updateDisplay) {
    // The sum goes through CoinSum rather than a plain addition, which could overflow int for a
    // very large balance.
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
    // This is a countdown in seconds that Update lowers. With the setting on, a session begins
    // with the full gap still to wait; otherwise it begins with the gap already used up.
    timeBetweenInterstitial = Firebase_RemoteConfig::ResetInterstitialOnStartup
                                  ? static_cast<float>(Firebase_RemoteConfig::TimeBetweenInterstitials)
                                  : 0.0f;
    BundleJsonParser* catalogue = BundleJsonParser::Exists() ? BundleJsonParser::Instance() : nullptr;
    if (catalogue != nullptr && !catalogue->PackInfoList.empty()) {
        // The packs are moved out before CleanUp runs on the parser, and from here on this
        // controller owns them. With an empty catalogue, packInfos and wordFile keep the values
        // they had.
        packInfos = std::move(catalogue->PackInfoList);
        wordFile = catalogue->ExtraWordsFile;
    }
    if (gameDarkOverlay) gameDarkOverlay->SetActive(Firebase_RemoteConfig::Use_DarkOverlay);
    if (catalogue != nullptr) catalogue->CleanUp();

    if (localization != nullptr) {
        lang = localization->CurrentLanguage();
        // Paired with the RemoveAll in OnDestroy; without it the library would keep calling a
        // destroyed controller.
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
    // Needs packInfos from the step above: until the records exist and are numbered, no level can
    // be found by id or number.
    CreateCategoryLevelDatas();
    if (!LoadSave()) {
        isFirstRun = true;
        AnalyticsController::CustomEvent("FIRST_RUN");
    }
    if (coinController) coinController->SetCoinsText(Coins(), false);
    // Runs after wordFile has been taken from the catalogue. The dictionary is built in the
    // background, so allWords can still be null for some frames after start-up.
    LoadWordFile();
    if (features != nullptr) features->OnRewardedCompleted.Add(this, &GameController::RewardedCompleted);
}

void GameController::Update() {
    CollectFinishedLoads();
    gameTimeEllapsed += engine::Time::deltaTime();
    // There is no floor at zero: the value keeps falling below it until InterstitialSown sets the
    // full gap again.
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
    // Three numberings run side by side. If the first pack has landmarks of 3 and 2 levels, the
    // second landmark's levels get game numbers 4 and 5, pack numbers 4 and 5, and landmark
    // numbers 1 and 2. The next pack then starts at game number 6 and pack number 1.
    int gameNumber = 1;
    for (std::size_t i = 0; i < packInfos.size(); ++i) {
        PackInfo& pack = *packInfos[i];
        pack.packIndex = static_cast<int32_t>(i) + 1;
        int packNumber = 1;
        for (std::size_t j = 0; j < pack.categoryInfos.size(); ++j) {
            CategoryInfo& category = *pack.categoryInfos[j];
            category.index = static_cast<int32_t>(j) + 1;
            // Destroys the previous records, so pointers to them, including one held by
            // CurrentActiveLevel, must not be used after a second call.
            category.LevelDatas.clear();
            const int count = static_cast<int>(category.levelFiles.size());
            for (int k = 0; k < count; ++k) {
                auto level = std::make_unique<LevelData>(category.levelFiles[static_cast<std::size_t>(k)]);
                // The three index fields count from 0 and can be passed to GetLevelData, while
                // packIndex and category.index above and the three number fields count from 1.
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
            // Numbers rise in catalogue order, so the first landmark whose last level reaches the
            // number is the match. With landmarks ending at 10 and 20, number 11 gives the second.
            // A number below 1 gives the first landmark that has levels, not null.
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
    // The outputs are cleared on failure so that a caller's earlier pointers cannot be mistaken
    // for a match.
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
                // Later matches overwrite earlier ones and numbers rise along the way, so the
                // result is the highest completed number even with gaps: levels 1, 2 and 7 give 7.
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
    // Each record is held through its own unique_ptr, so the reference returned here, and the
    // pointer an ActiveLevel keeps, stay valid when the vector grows and moves its entries.
    levelSaveDatas.emplace_back(levelData.Id(), std::make_unique<LevelSaveData>(levelData));
    return *levelSaveDatas.back().second;
}

void GameController::RemoveProgress(const std::string& levelId) {
    for (auto it = levelSaveDatas.begin(); it != levelSaveDatas.end(); ++it) {
        if (it->first != levelId) continue;
        // The record is moved aside instead of destroyed because CurrentActiveLevel may still
        // point to it. Only one is kept: a record stored here earlier is destroyed by this
        // assignment.
        completedLevelSaveData_ = std::move(it->second);
        levelSaveDatas.erase(it);
        return;
    }
}

// ---------------------------------------------------------------------------------------------
// Level start

void GameController::LoadLevelText(LevelData& levelData, const std::function<void()>& then) {
    // The continuation runs before this method returns, which is why callers may capture their
    // locals by reference. It runs only when there is text, so a StartLevel called again from it
    // passes its own empty-text check and cannot loop.
    const bool loaded = levelData.LoadText();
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
            // Turns the game number into an index within the landmark: with levels 11 to 20,
            // number 13 gives index 2. A number below 1 reaches the first landmark with a negative
            // index and is turned away by the next check.
            const int index = gameLevelNumber - category->LevelDatas.front()->GameLevelNumber;
            if (index < 0 || static_cast<std::size_t>(index) >= category->LevelDatas.size()) return;
            GAMETYPE = GameTypes::Default;
            StartLevel(pack.get(), category.get(),
                       category->LevelDatas[static_cast<std::size_t>(index)].get());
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
    // Parsing comes before ProgressFor, which may build a new save record from this level's data.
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
    // A level outside the catalogue has no landmark of its own, so the pack's first one stands in;
    // it is null when there is no pack or the pack is empty.
    level.categoryInfo = packinf != nullptr && !packinf->categoryInfos.empty()
                             ? packinf->categoryInfos.front().get()
                             : nullptr;
    level.levelData = levelData;
    if (!levelData->IsLoaded()) levelData->ParseLevelFile();
    level.levelSaveData = &ProgressFor(*levelData);
    // Read before the flag is set on the next line; the other way round the first game would never
    // be held back. Only this method sets the flag here, so chapter starts do not count as the
    // first game.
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
    // The argument is copied into the member, and the views below receive the member, not the
    // parameter that ends with this call.
    CurrentActiveLevel = level;
    // CurrentActiveLevel no longer refers to the completed level's record, so it can be freed,
    // unless the level being started uses that very record.
    if (completedLevelSaveData_.get() != level.levelSaveData) completedLevelSaveData_.reset();
    if (!data.IsLoaded()) data.ParseLevelFile();
    ActiveLevel& current = *CurrentActiveLevel;

    // Items are reported once per level, so the memory of reported ones must not carry over from
    // the previous level.
    reportedItems_.clear();
    // Restoring a board shows its found words again; none of that is a new find.
    restoringBoard_ = true;
    const bool list = data.LevelType() == LevelData::Type::List;
    // The two boards take turns: the level's type picks the one to set up and the other is
    // cleared, so no words of the previous level remain on it.
    IWordBoard* shown = list ? wordBoardList.Get() : wordBoardGrid.Get();
    IWordBoard* other = list ? wordBoardGrid.Get() : wordBoardList.Get();
    if (shown != nullptr) shown->Setup(current);
    if (other != nullptr) other->Clear();
    restoringBoard_ = false;

    if (extraWords)
        extraWords->SetNumExtraWordsFound(static_cast<int>(current.levelSaveData->foundExtraWords.size()));
    if (letterWheel) letterWheel->Setup(current);
    if (features != nullptr) features->OnNewLevelStarted();
    AnalyticsController::CustomEvent("START_LEVEL_" + std::to_string(data.GameLevelNumber));
    // Marked done only when a hand was there to show it.
    if (!PlayerPrefsTovo::GetBool(SaveContainer::Game_TutorialDone, false) && tutorialHand) {
        // The hand comes after the wheel's Setup because its path is made of the wheel's letter
        // positions for the new level's last word.
        PlayerPrefsTovo::SetBool(SaveContainer::Game_TutorialDone, true);
        ShowTutorialHand();
    }
    // Must precede the loop below: the extra-words popup empties its list on this event, so words
    // added earlier would be lost.
    SendGameplayEvent(GameplayEvents::GAME_STARTED);
    for (const std::string& word : current.levelSaveData->foundExtraWords)
        Framework().AddExtraWordToPopup(word);
}

// ---------------------------------------------------------------------------------------------
// Interstitial pacing

bool GameController::ShouldShowInterstitial() const {
    InterstitialPacingSettings settings;
    settings.levelsForInterstitialStart = Firebase_RemoteConfig::LevelsForInterstitialStart;
    settings.minutesWithoutAdsStart = Firebase_RemoteConfig::MinutesWithoutAdsStart;
    // Three inputs decide: the highest completed level, the total play time, which OnAwake
    // restores from the previous session, and the countdown to the next permitted ad.
    return InterstitialPacing::ShouldShow(PlayerProfile::MaxLevel(), gameTimeEllapsed,
                                          timeBetweenInterstitial, settings);
}

void GameController::InterstitialSown() {
    timeBetweenInterstitial = static_cast<float>(Firebase_RemoteConfig::TimeBetweenInterstitials);
}

void GameController::RewardedCompleted(bool rewarduser) {
    // The ad counts only when the reward was granted; the countdown then restarts as if an
    // interstitial had been shown.
    if (Firebase_RemoteConfig::ResetInterstitialOnRewarded && rewarduser) InterstitialSown();
}

// ---------------------------------------------------------------------------------------------
// Tutorial hand

std::vector<engine::Vector3> GameController::GetWordLocations(const std::string& word) {
    if (!letterWheel) return {};
    std::string target = word;
    if (target.empty() && CurrentActiveLevel) {
        const auto& words = CurrentActiveLevel->levelData->Words();
        // In the level's own letters, which tell Turkish ı from i as the capitals cannot.
        if (!words.empty()) target = words.back().LowerWord();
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
    // The level right after the highest completed one is open: with 5 completed, level 6 can be
    // played and level 7 is locked.
    return LastCompletedLevelNumber() + 1 < levelData.GameLevelNumber;
}

bool GameController::IsCategoryLocked(const CategoryInfo& categoryInfo) const {
    // A landmark is as locked as its first level, and a pack as its first landmark. An empty one
    // counts as not locked.
    return !categoryInfo.LevelDatas.empty() && IsLevelLocked(*categoryInfo.LevelDatas.front());
}

bool GameController::IsPackLocked(const PackInfo& packInfo) const {
    return !packInfo.categoryInfos.empty() && IsCategoryLocked(*packInfo.categoryInfos.front());
}

bool GameController::IsLevelCompleted(const LevelData& levelData) {
    return LastCompletedLevelNumber() >= levelData.GameLevelNumber;
}

bool GameController::IsCategoryCompleted(const CategoryInfo* categoryInfo) {
    // An empty landmark is never completed, and so neither is a pack whose last landmark is empty.
    if (categoryInfo == nullptr || categoryInfo->LevelDatas.empty()) return false;
    return LastCompletedLevelNumber() >= categoryInfo->LevelDatas.back()->GameLevelNumber;
}

bool GameController::IsPackCompleted(const PackInfo& packInfo) const {
    // Levels open in order, so the last landmark being completed stands for the whole pack.
    return !packInfo.categoryInfos.empty() && IsCategoryCompleted(packInfo.categoryInfos.back().get());
}

bool GameController::IsLastLevelInGameCompleted() const {
    return !packInfos.empty() && IsPackCompleted(*packInfos.back());
}

bool GameController::IsLastLevel(const LevelData& levelData) const {
    // Compares positions, not progress: the zero-based indices must be the last pack, its last
    // landmark and that landmark's last level.
    if (packInfos.empty() || levelData.PackIndex != static_cast<int>(packInfos.size()) - 1) return false;
    const auto& categories = packInfos.back()->categoryInfos;
    if (categories.empty() || levelData.CategoryIndex != static_cast<int>(categories.size()) - 1)
        return false;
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

    // CategoryLevelNumber counts from 1, so it is already the zero-based index of the following
    // level. After level 3 of 10 it is 3, the fourth level; after level 10 it is 10, past the end,
    // and the search moves to the next landmark.
    int index = level.levelData->CategoryLevelNumber;
    if (static_cast<std::size_t>(index) >= (*categories)[c]->LevelDatas.size()) {
        index = 0;
        ++c;
        // Moves on to the next pack once the landmarks of this one run out, and passes over packs
        // that have none. The outputs are written only after this succeeds, so a false return
        // leaves them untouched.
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
    // Reached after the last level and for levels whose pack or landmark is not in the catalogue.
    Framework().ScreenHome();
    if (features != nullptr) features->UpdateUI();
}

}  // namespace Glyphor
