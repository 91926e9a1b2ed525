#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/core/Routine.h"
#include "engine/data/JsonNode.h"
#include "engine/data/JsonTree.h"
#include "game/content/ActiveLevel.h"
#include "game/content/PackInfo.h"
#include "game/framework/ISaveable.h"
#include "game/framework/SingletonComponent.h"
#include "game/puzzle/GameplayEvents.h"
#include "game/puzzle/HintKind.h"
#include "game/puzzle/LevelRewards.h"
#include "game/puzzle/PuzzleServices.h"
#include "game/puzzle/PuzzleViews.h"

namespace engine {
class Localization;
}

namespace Glyphor {

class LevelSaveData;
class LoadExtraWordsWorker;

/// The heart of play: the numbered catalogue of levels, the progress of unfinished levels, the
/// running level, the extra-word dictionary, interstitial pacing, the word verdict, hints and
/// level completion. Drives the board, wheel and counters through their view interfaces.
class GameController : public SingletonComponent<GameController>, public zentu::ISaveable {
public:
    using GameplayEvents = Glyphor::GameplayEvents;
    using GameTypes = Glyphor::GameTypes;

    /// The context's gameplay event stream and level kind.
    static constexpr auto& OnGameplayAction = GameplayEventStream::OnGameplayAction;
    static constexpr auto& GAMETYPE = GameplayEventStream::GAMETYPE;
    static void SendGameplayEvent(GameplayEvents eventname, const std::any& args = {}) {
        GameplayEventStream::SendGameplayEvent(eventname, args);
    }
    /// A board cell revealed a special item (its scene object): reported once per level, and not while
    /// a level's board is being restored.
    void OnCollectedEventItem(const std::any& item);

    GameController();
    ~GameController() override;

    // Scene values.
    ViewLink<IWordBoard> wordBoardGrid;
    ViewLink<IWordBoard> wordBoardList;
    ViewLink<ILetterWheel> letterWheel;
    ViewLink<ISelectedLetters> selectedLetters;
    ViewLink<IExtraWords> extraWords;
    ViewLink<ICoinController> coinController;
    ViewLink<ITutorialHand> tutorialHand;
    /// Id of the game's node in the JSON save file.
    std::string saveFileName = "save";
    /// Name of the old save file read once at start; never the shared JSON save file.
    std::string legacySaveFileName = "save_legacy";
    /// The extra-word list of the current language.
    std::optional<engine::TextAsset> wordFile;
    int numToShowForMultiHint = 5;
    engine::Ref<engine::GameObject> gameDarkOverlay;
    /// The rewarded-ad button of the "not_enough_coins" popup.
    engine::Ref<engine::GameObject> _noHintsAdButton;
    /// The localisation library whose language the catalogue and dictionary follow; may be null.
    engine::Localization* localization = nullptr;
    /// Popups, sounds, screens and the save file; null means the scene's own managers.
    IPuzzleFramework* framework = nullptr;
    /// Menus, ads, attribution, the daily challenge; may be null.
    IPuzzleFeatures* features = nullptr;

    // Runtime state.
    std::vector<std::unique_ptr<PackInfo>> packInfos;
    std::optional<ActiveLevel> CurrentActiveLevel;
    bool PlayerSelectingHint = false;
    float gameTimeEllapsed = 0.0f;
    float timeBetweenInterstitial = 0.0f;
    bool isFirstRun = false;
    std::string lang;
    bool hasStartedAnyGame = false;
    /// The last hint refused for lack of coins.
    HintKind LastUsedHintType = HintKind::None;
    /// Null until the first dictionary load hands over.
    std::shared_ptr<const std::unordered_set<std::string>> allWords;

    /// The player's balance, highest completed level, global and weekly points (the profile's).
    static int Coins();
    static int LastCompletedLevelNumber();
    static int GamePoints();
    static int GamePointsWeekly();
    /// Prices of the three hints and the reward per extra word (remote settings).
    static int CoinCostPerHint();
    static int CoinCostPerTargetHint();
    static int CoinCostPerMultiHint();
    static int coinsPerExtraWord();
    /// The chapters of the world, numbered at start-up.
    std::vector<std::unique_ptr<PackInfo>>& PackInfos() { return packInfos; }
    static constexpr bool DebugDisableLocking = false;

    /// Creates and numbers the level records of every landmark.
    void CreateCategoryLevelDatas();
    /// Starts the chapter level with that number over the whole game; any other number starts nothing.
    void StartLevel(int gameLevelNumber);
    /// Starts the level at that index of the landmark; nothing past its end.
    void StartLevel(PackInfo* packInfo, CategoryInfo* categoryInfo, int levelIndex);
    /// Starts a chapter level record, generating its text first when it has none.
    void StartLevel(PackInfo* packInfo, CategoryInfo* categoryInfo, LevelData* levelData);
    /// A level outside the catalogue (the daily challenge); its text must be present.
    void StartLevelCustom(LevelData* levelData, PackInfo* packinf, GameTypes gameType);
    /// Sets the level up on the board, wheel and counters and raises `GAME_STARTED`.
    void StartLevel(ActiveLevel level);
    /// The progress of an unfinished level, or null.
    LevelSaveData* GetLevelSaveData(const std::string& levelId);
    /// The record at those indices, or null.
    LevelData* GetLevelData(int packIndex, int categoryIndex, int levelIndex);
    /// The landmark holding that level number, or null.
    CategoryInfo* GetCategoryInfoForLevelNumber(int gameLevelNumber);
    /// The record with that id and its chapter and landmark; all null and false when none.
    bool FindInfos(const std::string& levelId, PackInfo*& packInfo, CategoryInfo*& categoryInfo,
                   LevelData*& levelData);
    /// The number of the last record in catalogue order whose id is in the set, else 0.
    int FindLastCompletedLevelNumber(const std::unordered_set<std::string>& completedLevelIds);
    bool ShowBonusGrammarRound(const LevelData*) const { return false; }

    // Locks and completion against the highest completed level.
    static bool IsLevelLocked(const LevelData& levelData);
    bool IsCategoryLocked(const CategoryInfo& categoryInfo) const;
    bool IsPackLocked(const PackInfo& packInfo) const;
    static bool IsLevelCompleted(const LevelData& levelData);
    static bool IsCategoryCompleted(const CategoryInfo* categoryInfo);
    bool IsPackCompleted(const PackInfo& packInfo) const;
    bool IsLastLevelInGameCompleted() const;
    bool IsLastLevel(const LevelData& levelData) const;

    /// Credits coins, held within the int range; with updateDisplay the counter shows the total.
    void GiveCoins(int coins, bool updateDisplay);
    /// Wheel positions of the word's letters; "" means the running level's last word.
    std::vector<engine::Vector3> GetWordLocations(const std::string& word);
    /// The hand traces the running level's last word on the wheel.
    void ShowTutorialHand();
    void HideTutorialHand();
    /// Starts the level after this one, or goes home after the last (and after a level outside the
    /// catalogue).
    void PlayNextLevel(const ActiveLevel& level);
    /// The level after this one in the landmark, the next landmark or the next chapter; false past the end.
    bool GetNextLevel(const ActiveLevel& level, PackInfo*& packInfo, CategoryInfo*& categoryInfo,
                      int& levelIndex);

    /// An interstitial was shown: the gap starts again.
    void InterstitialSown();
    /// Whether a level start may show an interstitial now.
    bool ShouldShowInterstitial() const;
    /// A granted rewarded ad also postpones the next interstitial (remote setting).
    void RewardedCompleted(bool rewarduser);

    /// Judges a traced word and shows the verdict; nothing once the board is complete.
    void OnWordSelected(const std::string& word);
    /// Shows the letters being traced in the chapter's colour.
    void OnSelectedLettersUpdated(const std::string& letters);
    bool IsBoardComplete(const ActiveLevel& level) const;

    /// Reveals the next useful letter; paid only when a letter is revealed.
    void ShowHint() { ShowHint(false); }
    void ShowHint(bool bfree);
    /// Reveals up to `numToShowForMultiHint` random letters; paid only when one is left.
    void ShowMultiHint();
    /// A multi hint on the house.
    void ForceMultiHint();
    /// Enters (or leaves) the mode in which the player picks the cell to reveal; whether the letter
    /// is paid is decided here.
    void TogglePlayerSelectingHint() { TogglePlayerSelectingHint(false); }
    void TogglePlayerSelectingHint(bool bFree);
    void EndPlayerSelectingHint();
    /// A board cell was clicked: reveals it while picking a cell for a target hint.
    void OnWordGridCellClicked(int row, int col);
    /// After a rewarded ad: the last refused single or target hint, free.
    void ShowLastHintFree();
    /// Reveals one letter, finds the words it completes and completes the level with the board.
    void ShowLetterForHint(ActiveLevel& level, const WordData& word, int letterIndex);

    /// Closes a finished level: records, points and coins, `GAME_COMPLETE`, the popup half a second later.
    void CompleteLevel(ActiveLevel& level);
    /// The daily level's shorter path: only its extra-word coins.
    void CompleteLevelDailyChallenge(ActiveLevel& level);
    static int CalculateGamePointsAwardedForLevel(const LevelData&) { return 1; }
    static int CalculateGamePointsWeeklyAwardedForLevel(LevelData& level);
    /// Adds global or weekly points, held within the int range.
    static void AddScoreGlobal(int score, bool report);
    static void AddScoreWeekly(int score);
    /// "play_next" starts the next level; a cancelled or empty close goes back one screen.
    void OnLevelCompletePopupClosed(bool cancelled, const std::vector<std::any>& outData);

    // Save and dictionary.
    std::string SaveId() const override { return saveFileName; }
    /// The game's node of the JSON save file; also stores the play time.
    engine::JsonTree Save() override;
    /// Reads the game's node, or, only when there is none, converts the legacy file (which stays
    /// until a later start finds the node); false on a first run.
    bool LoadSave();
    /// Takes the levels' progress and merges coins and level with the profile: a file newer than
    /// the key/value store gives its coins, one the store has taken in gives nothing, and one of
    /// unknown age only raises them.
    void ParseSaveData(const engine::JsonNode& json);
    /// The legacy save file in the persistent data folder.
    std::string SaveFilePath() const;
    /// Starts building the dictionary of `wordFile` on a new thread.
    void LoadWordFile();
    /// A language change: the new dictionary, the next level generated again and restarted.
    void OnLocalize();
    /// Forgets the text of that chapter level so that it is generated again.
    void ClearTextAssetFile(int gameLevelNumber);
    /// True while a dictionary load runs.
    bool IsLoadingWords() const { return currentLoad_ != nullptr; }

protected:
    void OnAwake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    struct DictionaryLoad;

    /// The level can still change: it runs and its board is not complete.
    bool IsPlayable() const;
    IWordBoard* BoardFor(LevelData& level);
    void ShowWordOnBoard(ActiveLevel& level, const WordData& word, bool awardCoins);
    void ShowWordsOnBoard(ActiveLevel& level, const std::vector<const WordData*>& words);
    void FoundWordShown(ActiveLevel& level, const WordData& word,
                        const std::vector<const WordData*>& crossing, bool boardComplete);
    void ShowMultiHintForGrid(ActiveLevel& level, int numberOfHints);
    void ShowMultiHintForList(ActiveLevel& level, int numberOfHints);
    void ShowLetterForTargetHint(const WordData& wordData, int letterIndex);
    void RefuseHint(HintKind hintType, bool offerAd, const char* analyticsEvent);
    void TakeCoins(int price);
    void PlaySound(const std::string& id);
    IPuzzleFramework& Framework() { return framework != nullptr ? *framework : sceneFramework_; }
    LevelSaveData& ProgressFor(LevelData& levelData);
    void RemoveProgress(const std::string& levelId);
    void LoadLevelText(LevelData& levelData, const std::function<void()>& then);
    engine::Routine ShowLevelCompletePopup(std::vector<std::any> popupInData, std::string popupId);
    void CollectFinishedLoads();
    void JoinAllLoads();

    std::vector<std::pair<std::string, std::unique_ptr<LevelSaveData>>> levelSaveDatas;
    /// The completed level's record: the running level keeps reading it until the next start.
    std::unique_ptr<LevelSaveData> completedLevelSaveData_;
    std::unique_ptr<DictionaryLoad> currentLoad_;
    std::vector<std::unique_ptr<DictionaryLoad>> supersededLoads_;
    ScenePuzzleFramework sceneFramework_;
    /// How the node being read stands against the key/value store.
    zentu::SaveFileStanding saveStanding = zentu::SaveFileStanding::Unknown;
    bool targetHintFree_ = false;
    bool restoringBoard_ = false;
    std::unordered_set<const engine::GameObject*> reportedItems_;
};

}  // namespace Glyphor
