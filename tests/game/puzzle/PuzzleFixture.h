/*
 * Runs a GameController among fake views and services that write the calls they receive into one
 * shared log, so a test can check the order of effects as well as the effects themselves. SetUp
 * opens the store and hooks the gameplay events; CreateController then builds a scene and waits
 * for its dictionary. DestroyController writes the registered save nodes before it removes the
 * scene, and Restart builds on it to imitate a new process that finds the earlier data. The level
 * and pack builders supply the content such a scene plays.
 */
#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/backend/headless/TestHost.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/data/JsonTree.h"
#include "game/content/ActiveLevel.h"
#include "game/content/CategoryInfo.h"
#include "game/content/LevelData.h"
#include "game/content/LevelSaveData.h"
#include "game/content/PackInfo.h"
#include "game/content/WordData.h"
#include "game/puzzle/GameController.h"
#include "game/saves/PlayerPrefsTovo.h"
#include "game/saves/PlayerProfile.h"
#include "game/services/AnalyticsController.h"
#include "game/services/Firebase_RemoteConfig.h"

namespace puzzle_test {

/// One word of a test level: on a grid with its start cell and direction.
struct TestWord {
    std::string word;
    bool vertical = false;
    int row = 0;
    int col = 0;
    std::vector<int> coins = {};
};

/// Level JSON of a crossword (type 0) or word list (type 1).
inline std::string LevelJson(const std::string& id, int type, const std::string& letters, int rows, int cols,
                             const std::vector<TestWord>& words) {
    engine::JsonTree json = engine::JsonTree::object();
    json["id"] = id;
    json["type"] = type;
    json["letters"] = letters;
    engine::JsonTree list = engine::JsonTree::array();
    for (const TestWord& w : words) {
        engine::JsonTree item = engine::JsonTree::object();
        item["word"] = w.word;
        // The flag follows from the list: a word with no coin indices is written as awarding none,
        // and a single index is enough to turn it on.
        item["awardCoins"] = !w.coins.empty();
        item["vertical"] = w.vertical;
        item["rowIndex"] = w.row;
        item["colIndex"] = w.col;
        item["coinIndices"] = w.coins;
        list.push_back(item);
    }
    json["words"] = list;
    // Only a crossword has a grid, so for type 1 the rows and cols arguments are ignored and the
    // keys stay out of the JSON.
    if (type == 0) {
        json["rowCount"] = rows;
        json["colCount"] = cols;
    }
    return json.dump();
}

/// 2 x 2 crossword: TO and AN down, TA across row 0 (completed by the other two).
inline std::string CrossLevel(const std::string& id = "cross") {
    // The cells are T at row 0, column 0, O below it, A at row 0, column 1 and N below that. TA
    // reads the two top cells, so once TO and AN are found no letter of it is left to find.
    return LevelJson(id, 0, "tano", 2, 2, {{"TO", true, 0, 0}, {"AN", true, 0, 1}, {"TA", false, 0, 0}});
}

/// Word list: SUN and RUNS.
inline std::string ListLevel(const std::string& id = "list") {
    return LevelJson(id, 1, "sunr", 0, 0, {{"SUN"}, {"RUNS"}});
}

/// Everything the controller tells its views and framework, in order, with the gameplay events.
using CallLog = std::vector<std::string>;

class FakeBoard : public engine::Behaviour, public Glyphor::IWordBoard {
public:
    CallLog* log = nullptr;
    // Prefixes each entry, which tells the two boards of a scene apart: a paid word on the board
    // named grid is logged as "grid.ShowWord TO pay".
    std::string name;
    void Initialize() override { Note("Initialize"); }
    void Setup(Glyphor::ActiveLevel& level) override {
        Note("Setup " + level.levelData->Id());
        if (reportItemOnSetup)
            Glyphor::GameController::Instance()->OnCollectedEventItem(std::string("restored item"));
    }
    void Clear() override { Note("Clear"); }
    void ShowWord(const Glyphor::WordData& word, bool, bool awardCoins) override {
        Note("ShowWord " + word.Word + (awardCoins ? " pay" : ""));
    }
    void ShowLetterForHint(const Glyphor::WordData& word, int letterIndex, bool, bool awardCoins) override {
        Note("ShowLetter " + word.Word + " " + std::to_string(letterIndex) + (awardCoins ? " pay" : ""));
    }
    void ShakeWord(const Glyphor::WordData& word) override { Note("ShakeWord " + word.Word); }
    // When set, Setup reports a collected item to the controller from inside its own call, so the
    // report arrives while the controller is still waiting for Setup to return. The Setup entry is
    // logged before it.
    bool reportItemOnSetup = false;

private:
    void Note(const std::string& call) {
        // A board with no log attached accepts calls silently.
        if (log) log->push_back(name + "." + call);
    }
};

class FakeWheel : public engine::Behaviour, public Glyphor::ILetterWheel {
public:
    // Must be set before Setup or GetLetterListPossition is called, as both write through it
    // without a check.
    CallLog* log = nullptr;
    void Initialize() override {}
    void Setup(Glyphor::ActiveLevel&) override { log->push_back("wheel.Setup"); }
    std::vector<engine::Vector3> GetLetterListPossition(const std::string& word) override {
        log->push_back("wheel.Positions " + word);
        // One default position per character, so the caller gets a list as long as the word: three
        // entries for SUN.
        return std::vector<engine::Vector3>(word.size());
    }
};

class FakeSelectedLetters : public engine::Behaviour, public Glyphor::ISelectedLetters {
public:
    CallLog* log = nullptr;
    void SetSelectedLetters(const std::string& letters, engine::Color) override {
        log->push_back("sel." + letters);
    }
    void SetCorrect() override { log->push_back("sel.Correct"); }
    void SetWrong() override { log->push_back("sel.Wrong"); }
    void SetAlreadyFound() override { log->push_back("sel.AlreadyFound"); }
    void SetExtraWord(engine::RectTransform*) override { log->push_back("sel.ExtraWord"); }
};

class FakeExtraWords : public engine::Behaviour, public Glyphor::IExtraWords {
public:
    CallLog* log = nullptr;
    void SetNumExtraWordsFound(int count) override { log->push_back("extra.Count " + std::to_string(count)); }
    void ShakeContainer() override { log->push_back("extra.Shake"); }
    // There is no counter on screen here, so the caller gets null.
    // FakeSelectedLetters::SetExtraWord ignores the rect it is given.
    engine::RectTransform* CounterRect() override { return nullptr; }
};

class FakeCoins : public engine::Behaviour, public Glyphor::ICoinController {
public:
    CallLog* log = nullptr;
    void SetCoinsText(int coins, bool) override { log->push_back("coins." + std::to_string(coins)); }
};

class FakeHand : public engine::Behaviour, public Glyphor::ITutorialHand {
public:
    CallLog* log = nullptr;
    void SetActive(bool active) override { log->push_back(active ? "hand.Show" : "hand.Hide"); }
    // Paths leave no entry; only showing and hiding the hand can be checked through the log.
    void DoPath(const std::vector<engine::Vector3>&) override {}
};

/// Popups, sounds, screens and a save file kept in memory.
class FakeFramework : public Glyphor::IPuzzleFramework {
public:
    CallLog* log = nullptr;
    // Belongs to the fixture's framework and not to the scene, so what WriteAll puts here is still
    // there for the next controller to load, also after Restart.
    std::map<std::string, engine::JsonTree> saveFile;
    // Plain pointers to objects owned elsewhere, so WriteAll may run only while those objects are
    // alive. Registering an id again replaces the earlier pointer.
    std::map<std::string, zentu::ISaveable*> saveables;
    struct Shown {
        std::string id;
        std::vector<std::any> inData;
        Glyphor::PopupClosed onClosed;
    };
    // Each request is kept in order with its data and its close callback. Nothing here calls
    // onClosed: a test closes the popup by calling it with the result it wants.
    std::vector<Shown> popups;

    void PlaySound(const std::string& id) override { log->push_back("sound " + id); }
    void ShowPopup(const std::string& id, std::vector<std::any> inData,
                   Glyphor::PopupClosed onClosed) override {
        log->push_back("popup " + id);
        popups.push_back({id, std::move(inData), std::move(onClosed)});
    }
    void AddExtraWordToPopup(const std::string& word) override { log->push_back("popup.extrawords " + word); }
    void ScreenBack() override { log->push_back("screen.Back"); }
    void ScreenHome() override { log->push_back("screen.Home"); }
    void RegisterSaveable(zentu::ISaveable& saveable) override { saveables[saveable.SaveId()] = &saveable; }
    std::optional<engine::JsonNode> LoadSave(const std::string& saveId) override {
        auto it = saveFile.find(saveId);
        // An id that was never written gives no value, which is what a first start looks like to
        // the controller.
        if (it == saveFile.end()) return std::nullopt;
        return engine::JsonNode::FromTree(it->second);
    }
    /// Writes every registered node, as the save manager does on pause.
    void WriteAll() {
        for (auto& [id, saveable] : saveables) saveFile[id] = saveable->Save();
    }
};

class FakeFeatures : public Glyphor::IPuzzleFeatures {
public:
    CallLog* log = nullptr;
    bool interstitialReady = false;
    bool cheating = false;
    void OnNewLevelStarted() override {}
    void UpdateUI() override { log->push_back("menus.UpdateUI"); }
    void UpdatePlayerSelectingHint() override { log->push_back("menus.SelectingHint"); }
    bool IsInterstitialAvailable() override { return interstitialReady; }
    void ShowInterstitialAd() override { log->push_back("ads.Interstitial"); }
    void LevelCompleted(int n) override { log->push_back("attribution.LevelCompleted " + std::to_string(n)); }
    void DailyLocalizationChanged() override { log->push_back("daily.LocalizationChanged"); }
    bool IsCheating() override { return cheating; }
};

/// A pack of landmarks whose level entries hold their level JSON.
inline std::unique_ptr<Glyphor::PackInfo> Pack(const std::vector<std::vector<std::string>>& landmarks,
                                               int coinsAwarded = 0) {
    auto pack = std::make_unique<Glyphor::PackInfo>();
    for (const auto& levels : landmarks) {
        auto category = std::make_unique<Glyphor::CategoryInfo>();
        // Each inner list becomes one category, and all of them get the same coin award. For
        // example, two lists of two and one levels with an award of 50 give two categories worth
        // 50 each.
        category->levelFiles = levels;
        category->coinsAwarded = coinsAwarded;
        pack->categoryInfos.push_back(std::move(category));
    }
    return pack;
}

/// A fresh engine, store and profile, and a game scene of fake views around a controller.
class PuzzleFixture : public ::testing::Test {
protected:
    void SetUp() override {
        PlayerPrefsTovo::Init(host.dataDir());
        framework.log = &log;
        features.log = &log;
        ListenToEvents();
    }
    void ListenToEvents() {
        Glyphor::GameplayEventStream::OnGameplayAction.Add(
            &log, [this](Glyphor::GameplayEvents e, const std::any& args) {
                std::string entry = "event " + std::string(EventName(e));
                // The pointer form of any_cast gives null for another type instead of throwing. An
                // event carrying the string TO is logged as "event WORD_FOUND TO", while one with
                // any other payload is logged by name alone.
                if (const auto* word = std::any_cast<std::string>(&args)) entry += " " + *word;
                log.push_back(entry);
            });
    }
    /// Ends the game scene and the process (the store saved, as on pause) and starts a new process
    /// on the same data folder and save file.
    void Restart() {
        // The order matters: the scene must write its save nodes while it is alive, and the store
        // must be saved before the engine's state is cleared and Init opens the same folder again.
        // The event listener is added anew after the clearing, and the log starts out empty
        // because DestroyController clears it.
        DestroyController();
        PlayerPrefsTovo::Save();
        host.engine().ClearStates();
        PlayerPrefsTovo::Init(host.dataDir());
        ListenToEvents();
    }
    void TearDown() override {
        // A test may already have ended its scene, in which case DestroyController left this null.
        // The frame that follows runs while the log and the fakes still exist, so calls made
        // during it have somewhere to write.
        if (controllerObject) engine::Destroy(controllerObject);
        host.RunFrame();
    }
    static const char* EventName(Glyphor::GameplayEvents e) {
        // Indexed by the enum's numeric value, so the names must stand in the enum's order and a
        // new event needs its name at the matching place. Value 4, for instance, gives WORD_FOUND.
        static const char* names[] = {
            "USED_HINT",     "USED_HINT_TARGET",    "USED_HINT_MULTI", "NOCOINS",
            "WORD_FOUND",    "WORD_FOUND_EXTRA",    "GAME_STARTED",    "GAME_COMPLETE",
            "ITEM_COMPLETE", "COLLECTED_EVENT_ITEM"};
        return names[static_cast<int>(e)];
    }

    /// Builds the game object with the given catalogue; the controller's start-up runs after.
    Glyphor::GameController* CreateController(
        std::vector<std::unique_ptr<Glyphor::PackInfo>> packs, const std::string& words = "",
        const std::function<void(Glyphor::GameController&)>& configure = {}) {
        // The packs are held by unique_ptr, so a lambda that owned the vector directly could not
        // be copied. Sharing the vector keeps the builder copyable.
        auto shared = std::make_shared<std::vector<std::unique_ptr<Glyphor::PackInfo>>>(std::move(packs));
        // The builder also fills the fixture's grid, list, wheel and adButton pointers, so these
        // refer to the scene built last.
        engine::Prefabs::Register("Game", [this, shared, words, configure](engine::GameObject& go) {
            grid = go.AddComponent<FakeBoard>();
            grid->log = &log;
            grid->name = "grid";
            list = go.AddComponent<FakeBoard>();
            list->log = &log;
            list->name = "list";
            wheel = go.AddComponent<FakeWheel>();
            wheel->log = &log;
            auto* selected = go.AddComponent<FakeSelectedLetters>();
            selected->log = &log;
            auto* extra = go.AddComponent<FakeExtraWords>();
            extra->log = &log;
            auto* coins = go.AddComponent<FakeCoins>();
            coins->log = &log;
            auto* hand = go.AddComponent<FakeHand>();
            hand->log = &log;
            adButton = engine::GameObject::Create("NoHintsAdButton", go.transform());
            auto* gc = go.AddComponent<Glyphor::GameController>();
            gc->_noHintsAdButton = adButton;
            gc->wordBoardGrid = grid;
            gc->wordBoardList = list;
            gc->letterWheel = wheel;
            gc->selectedLetters = selected;
            gc->extraWords = extra;
            gc->coinController = coins;
            gc->tutorialHand = hand;
            gc->framework = &framework;
            gc->features = &features;
            // The packs are moved out of the shared vector, so this builder can supply them only
            // once. Another scene needs another call to CreateController with its own packs.
            gc->packInfos = std::move(*shared);
            gc->wordFile = engine::TextAsset{"EN", words};
            // Runs last in the builder, so a test can override any field assigned above before the
            // controller starts.
            if (configure) configure(*gc);
        });
        controllerObject = engine::Instantiate(engine::Prefabs::Get("Game"));
        auto* gc = controllerObject->GetComponent<Glyphor::GameController>();
        // The dictionary hands over on the first frame after its thread finishes.
        WaitForWords(gc);
        return gc;
    }
    /// Runs frames until the dictionary's thread has finished and the set is handed over. Frames take
    /// no time here, so the thread gets as many as it needs.
    void WaitForWords(Glyphor::GameController* gc) {
        // The limit counts frames and is there to turn an endless load into a failed test.
        // ASSERT_TRUE returns from the enclosing function without a value, so it needs a void
        // function like this one and could not stand in CreateController.
        ASSERT_TRUE(host.RunUntil([gc] { return !gc->IsLoadingWords(); }, 100'000'000));
    }
    /// Ends this run of the game scene (saving as the save manager would) and clears the log.
    void DestroyController() {
        // Saving has to come before Destroy, because the framework holds pointers into the scene.
        // The log is cleared last, so entries written during the teardown frame do not leak into
        // the next run.
        framework.WriteAll();
        engine::Destroy(controllerObject);
        controllerObject = nullptr;
        host.RunFrame();
        log.clear();
    }
    /// The log entries from the first one starting with `from`.
    CallLog LogFrom(const std::string& from) const {
        for (std::size_t i = 0; i < log.size(); ++i) {
            // rfind with position 0 matches only at the start of an entry. It is a plain prefix
            // test, so "event WORD_FOUND" also stops at "event WORD_FOUND_EXTRA". With no match
            // the result is empty.
            if (log[i].rfind(from, 0) == 0) return CallLog(log.begin() + static_cast<long>(i), log.end());
        }
        return {};
    }

    // Declared first and therefore destroyed last, after the log and the fakes below.
    engine::TestHost host;
    CallLog log;
    FakeFramework framework;
    FakeFeatures features;
    engine::GameObject* controllerObject = nullptr;
    FakeBoard* grid = nullptr;
    FakeBoard* list = nullptr;
    FakeWheel* wheel = nullptr;
    engine::GameObject* adButton = nullptr;
};

}  // namespace puzzle_test
