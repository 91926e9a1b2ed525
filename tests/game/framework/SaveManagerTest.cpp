/*
 * Runs the save manager against a real temporary folder and compares the exact text of save.json.
 * Each saveable owns one node named by its id, and a write happens on pause, on quit or when the
 * manager is destroyed, not when a state changes. Nodes read from the file with no saveable to
 * replace them are carried over into the next write. The failure cases check that a thrown error,
 * a write cut short or an unreadable file costs no more than it must. Many cases build an AppRun
 * over a prepared folder, pause it and read the file back.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "tests/fixtures/FileSizeLimit.h"
#include "tests/game/framework/SaveSoundFixture.h"

namespace {

using framework_test::AppRun;
using framework_test::SaveFolder;

/// A saveable with a settable state and id; it can be told to fail.
class Saveable : public engine::Behaviour, public zentu::ISaveable {
public:
    // Names the node in the file. Two saveables with the same id compete for one node, which the
    // duplicate case relies on.
    std::string id = "save";
    engine::JsonTree state = engine::JsonTree::object();
    bool fail = false;

    std::string SaveId() const override { return id; }
    engine::JsonTree Save() override {
        // Stands for a saveable whose state can't be produced, so a test can see what the rest of
        // the write does.
        if (fail) throw std::runtime_error("broken state");
        return state;
    }
};

// The id also names the object. Id and state are set before registering, so the manager never sees
// the defaults. The returned pointer belongs to the object and dies with it.
Saveable* AddSaveable(AppRun& run, const std::string& id, int level) {
    auto* s = engine::GameObject::Create(id)->AddComponent<Saveable>();
    s->id = id;
    s->state["level"] = level;
    run.saves->Register(s);
    return s;
}

// The text is compared as a whole, so spacing and key order count as well as the values.
constexpr const char* kBothOn = R"({"sound_manager":{"is_music_on":true,"is_sound_effects_on":true}})";

TEST(SaveManager, FirstRunWritesTheSoundNodeOnPauseAndKeepsTheFirstRead) {
    SaveFolder folder;
    AppRun run(folder);
    run.host.RunFrame();
    EXPECT_FALSE(run.saves->LoadSave("sound_manager"));
    EXPECT_EQ(zentu::SaveManager::SaveFilePath(), (folder.path / "save.json").string());

    run.host.Pause(true);
    EXPECT_EQ(folder.Text(), kBothOn);
    run.host.Pause(false);  // resuming writes nothing
    // Changing a setting doesn't touch the file; the text stays the same until the next pause
    // writes the false value.
    run.sounds->SetSoundTypeOnOff(zentu::SoundManager::SoundType::SoundEffect, false);
    EXPECT_EQ(folder.Text(), kBothOn);
    run.host.Pause(true);
    EXPECT_EQ(folder.Text(), R"({"sound_manager":{"is_music_on":true,"is_sound_effects_on":false}})");
}

TEST(SaveManager, EachSaveableGetsItsOwnNode) {
    SaveFolder folder;
    folder.Write(R"({"save":{"level":7}})");
    AppRun run(folder);
    // The planted file has no such node, so the read gives a node that tests false and the sound
    // manager keeps its defaults.
    EXPECT_FALSE(run.saves->LoadSave("sound_manager"));
    EXPECT_EQ(run.saves->LoadSave("save")["level"].AsInt(), 7);
    EXPECT_TRUE(run.sounds->IsMusicOn());

    // From here the file and the first read differ: the pause writes 9, while LoadSave goes on
    // answering 7.
    AddSaveable(run, "save", 9);
    run.host.Pause(true);
    EXPECT_EQ(run.saves->LoadSave("save")["level"].AsInt(), 7);  // the first read stays cached
    EXPECT_EQ(engine::JsonNode::Parse(folder.Text())["save"]["level"].AsInt(), 9);
}

TEST(SaveManager, ADuplicateOrFailingSaveableLosesNothingOfTheOthers) {
    SaveFolder folder;
    // The broken node is planted with level 3, so the later checks can tell the old value from the
    // 4 its component holds.
    folder.Write(
        R"({"sound_manager":{"is_music_on":false,"is_sound_effects_on":true},"broken":{"level":3}})");
    AppRun run(folder);
    AddSaveable(run, "save", 1);
    // Same id as the line before. The first registration wins, so the file gets level 1 and the 2
    // never shows up.
    AddSaveable(run, "save", 2);
    Saveable* broken = AddSaveable(run, "broken", 4);
    broken->fail = true;
    engine::LogCapture log;
    // The exception stays inside the write: a warning is logged, the other nodes are written, and
    // the failing one falls back to the 3 read from the file.
    run.host.Pause(true);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "failed to save file."));
    EXPECT_EQ(
        folder.Text(),
        R"({"sound_manager":{"is_music_on":false,"is_sound_effects_on":true},"save":{"level":1},"broken":{"level":3}})");

    // Failing is switched off before the object goes, yet level 4 was never captured by a write,
    // so the node remains at 3.
    broken->fail = false;
    engine::Destroy(broken->gameObject());  // gone before the next write: keeps its last state
    run.host.RunFrame();
    run.host.Pause(false);
    run.host.Pause(true);
    EXPECT_EQ(
        folder.Text(),
        R"({"sound_manager":{"is_music_on":false,"is_sound_effects_on":true},"save":{"level":1},"broken":{"level":3}})");
}

TEST(SaveManager, TextWithQuotesAndBackslashesReadsBackAsSaved) {
    SaveFolder folder;
    // Holds quotes, a backslash and a line break, all of which JSON must escape inside a string.
    const std::string name = "say \"hi\" \\ back\nslash";
    {
        AppRun run(folder, false);
        Saveable* s = AddSaveable(run, "save", 1);
        s->state["name"] = name;
    }  // destroying the manager writes the file
    AppRun again(folder, false);
    EXPECT_EQ(again.saves->LoadSave("save")["name"].AsString(), name);
}

TEST(SaveManager, QuittingSavesSaveablesTornDownBeforeTheManager) {
    SaveFolder folder;
    {
        engine::TestHost host(AppRun::In(folder));
        // Creation order matters: this object is made before the one with the manager, so at quit
        // its saveable is gone before the manager ends.
        auto* game = engine::GameObject::Create("Game")->AddComponent<Saveable>();  // torn down first
        game->state["level"] = 1;
        auto* saves = engine::GameObject::Create("Saves")->AddComponent<zentu::SaveManager>();
        saves->Register(game);
        host.RunFrame();
        // Changed after the last frame and with no pause, so the 2 in the file can only have been
        // picked up during the quit.
        game->state["level"] = 2;
        host.Quit();
    }
    EXPECT_EQ(folder.Text(), R"({"save":{"level":2}})");
}

TEST(SaveManager, AWriteBeforeAnyRegistrationOnlyWarns) {
    SaveFolder folder;
    // Without the sound manager nothing has registered, so there is nothing to write. The pause
    // must then leave no file at all, not an empty one.
    AppRun run(folder, false);
    engine::LogCapture log;
    run.host.Pause(true);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "failed to save file."));
    EXPECT_FALSE(std::filesystem::exists(folder.File()));
}

TEST(SaveManager, ACrashMidWriteLeavesTheLastGoodFile) {
    SaveFolder folder;
    AppRun run(folder);
    run.sounds->SetSoundTypeOnOff(zentu::SoundManager::SoundType::Music, false);
    run.host.Pause(true);
    run.host.Pause(false);
    const std::string good = folder.Text();
    ASSERT_EQ(good, R"({"sound_manager":{"is_music_on":false,"is_sound_effects_on":true}})");
    Saveable* big = AddSaveable(run, "save", 1);
    // 8192 characters are well above the 1024 byte limit set below, so this write can't complete.
    big->state["words"] = std::string(8192, 'w');

    // The write is cut off partway, as a crash or a full disk would cut it.
    {
        const test_support::FileSizeLimit limit(1024);
        // If the limit isn't in force the write would succeed and the checks below would mean
        // nothing, so the test stops here.
        ASSERT_TRUE(limit.Applied());
        engine::LogCapture log;
        run.host.Pause(true);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "failed to save file."));
    }

    EXPECT_EQ(folder.Text(), good);
    // Matching text alone isn't enough: a leftover temporary file would show up as a second entry
    // in the folder.
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.path)) ++entries;
    EXPECT_EQ(entries, 1) << "a partial file was left beside save.json";
    // The fallback is true, so a false result proves that the value came from the file.
    EXPECT_FALSE(engine::JsonNode::Parse(folder.Text())["sound_manager"]["is_music_on"].AsBool(true));
}

TEST(SaveManager, ATornFileIsKeptAsideAndReplacedByTheNextWrite) {
    SaveFolder folder;
    // Cut off in the middle of a value, so it doesn't parse as JSON.
    const std::string torn = R"({"sound_manager":{"is_music_on":fal)";
    folder.Write(torn);
    AppRun run(folder);
    EXPECT_TRUE(run.sounds->IsMusicOn());  // unreadable counts as missing
    // The copy exists before any pause, so it is made when the file is read, not when it is
    // replaced.
    EXPECT_EQ(engine::AtomicFile::Read(folder.path / "save.json.corrupt-1").text, torn);
    run.host.Pause(true);
    EXPECT_EQ(folder.Text(), kBothOn);
    // One bad file gives one copy. The write that replaces it doesn't set the old text aside
    // again.
    EXPECT_FALSE(std::filesystem::exists(folder.path / "save.json.corrupt-2"));
}

TEST(SaveManager, AWriteBeforeTheGameRegistersKeepsEveryNodeItRead) {
    SaveFolder folder;
    const std::string game = R"({"version":2,"levels":[{"id":"a","data":{"found_words":["TO"]}}],"coins":700})";
    // The nodes nobody claims differ in shape on purpose: an object with nested lists, a bare
    // array and an object holding null, which must not be dropped as if it were empty.
    folder.Write(R"({"sound_manager":{"is_music_on":false,"is_sound_effects_on":true},"save":)" + game +
                 R"(,"from_a_newer_version":[1,{"x":"y"}],"with_null":{"a":null}})");
    AppRun run(folder);  // only the sound manager registers before the pause
    run.host.Pause(true);
    const engine::JsonNode file = engine::JsonNode::Parse(folder.Text());
    // Both sides go through the parser and Dump, so only content and key order can make them
    // differ, not the spacing of the literal.
    EXPECT_EQ(file["save"].Dump(), engine::JsonNode::Parse(game).Dump());
    EXPECT_EQ(file["from_a_newer_version"].Dump(), R"([1,{"x":"y"}])");
    EXPECT_EQ(file["with_null"].Dump(), R"({"a":null})");
    EXPECT_FALSE(file["sound_manager"]["is_music_on"].AsBool(true));

    // A saveable registering later replaces its own node only.
    auto* later = AddSaveable(run, "save", 3);
    run.host.Pause(false);
    run.host.Pause(true);
    EXPECT_EQ(engine::JsonNode::Parse(folder.Text())["save"].Dump(), R"({"level":3})");
    EXPECT_TRUE(engine::JsonNode::Parse(folder.Text()).Has("from_a_newer_version"));
    (void)later;
}

TEST(SaveManager, AFileBeyondTheBoundsOrNotAFileIsNeverOverwrittenUncopied) {
    struct Case {
        const char* name;
        // Puts the awkward file in place. It has to run before AppRun is built, because the save
        // file is read during that run.
        std::function<void(const SaveFolder&)> plant;
        bool copied;  // a regular file is copied aside, then replaced; anything else stays untouched
    };
    // Each opening bracket is one more level, 100000 in all, so a parser that recursed without a
    // bound could exhaust the stack.
    const std::string deep = "{\"save\":" + std::string(100000, '[') + std::string(100000, ']') + "}";
    // The last two can hang a careless reader: opening a FIFO waits for a writer, and /dev/zero
    // never reaches its end.
    const Case cases[] = {
        {"200 kB of nesting", [&](const SaveFolder& f) { f.Write(deep); }, true},
        {"a FIFO", [](const SaveFolder& f) { ASSERT_EQ(::mkfifo(f.File().c_str(), 0644), 0); }, false},
        {"a link to a device", [](const SaveFolder& f) { std::filesystem::create_symlink("/dev/zero", f.File()); },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SaveFolder folder;
        c.plant(folder);
        engine::LogCapture log;
        AppRun run(folder);
        EXPECT_TRUE(run.sounds->IsMusicOn());  // defaults
        run.host.Pause(true);
        if (c.copied) {
            EXPECT_EQ(engine::AtomicFile::Read(folder.path / "save.json.corrupt-1").text, deep);
            EXPECT_EQ(folder.Text(), kBothOn);
        } else {
            // The check follows links, so it is false for the FIFO and for the link to the device.
            // It would turn true if a write had put an ordinary file in their place.
            EXPECT_FALSE(std::filesystem::is_regular_file(folder.File()));
            EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "not overwriting it"));
        }
    }
}

}  // namespace
