/*
 * These tests pin down SaveFile, which keeps named sets of typed values in memory and moves them
 * to and from disk on request. Set and Get work on the cached set; Store writes it out and keeps
 * the previous file as .bak; Load and Open read it back. Open also falls back to the backup and
 * keeps a damaged file under a numbered .unreadable name. Since one object would answer from its
 * cache, most disk tests read through a second SaveFile or look at the raw files.
 */
#include "engine/data/SaveFile.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/fixtures/TempFolder.h"

namespace {

using engine::SaveFile;
using engine::SaveOpenResult;
using engine::SaveStatus;
using engine::SaveValue;

class SaveFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = test_support::MakeTempFolder("savefile");
        // A fatal failure here keeps the test body from running with an empty folder path, which
        // would put its files in the working directory.
        ASSERT_FALSE(dir_.empty());
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    // Goes around SaveFile, so tests see and plant the exact bytes on disk.
    std::string ReadDisk(const std::string& name) const { return test_support::ReadWholeFile(dir_ / name); }
    void WriteDisk(const std::string& name, const std::string& text) const {
        test_support::WriteWholeFile(dir_ / name, text);
    }

    std::filesystem::path dir_;
};

// Plain equality is wrong for floats here: it calls -0.0f and 0.0f equal, which would hide a lost
// sign, and it calls NaN different from itself.
bool SameBits(const SaveValue& a, const SaveValue& b) {
    // The held type counts as well: an int 5 and a long 5 are not the same value.
    if (a.index() != b.index()) return false;
    if (const float* fa = std::get_if<float>(&a)) {
        float fb = std::get<float>(b);
        // Any NaN will do, because its payload bits need not survive the trip through text.
        if (std::isnan(*fa)) return std::isnan(fb);
        return std::bit_cast<std::uint32_t>(*fa) == std::bit_cast<std::uint32_t>(fb);
    }
    return a == b;
}

TEST_F(SaveFileTest, EveryTypeRoundTripsThroughDiskExactly) {
    // The prefix of each key tells its type. The ticks value lies above 2^53, so a detour through
    // double would change its last digits, and the smallest denormal shows whether tiny floats are
    // written with enough precision.
    const std::vector<std::pair<std::string, SaveValue>> cases = {
        {"i.min", std::numeric_limits<std::int32_t>::min()},
        {"i.max", std::numeric_limits<std::int32_t>::max()},
        {"i.zero", std::int32_t{0}},
        {"l.min", std::numeric_limits<std::int64_t>::min()},
        {"l.max", std::numeric_limits<std::int64_t>::max()},
        {"l.ticks", std::int64_t{638400000000000123}},
        {"f.tenth", 0.1f},
        {"f.third", 1.0f / 3.0f},
        {"f.negzero", -0.0f},
        {"f.denorm", std::numeric_limits<float>::denorm_min()},
        {"f.max", std::numeric_limits<float>::max()},
        {"f.lowest", std::numeric_limits<float>::lowest()},
        {"f.inf", std::numeric_limits<float>::infinity()},
        {"f.neginf", -std::numeric_limits<float>::infinity()},
        {"f.nan", std::numeric_limits<float>::quiet_NaN()},
        {"b.true", true},
        {"b.false", false},
        {"s.empty", std::string()},
        {"s.quotes", std::string("say \"hi\" \\ back\\slash")},
        {"s.lines", std::string("one\ntwo\r\n\tthree")},
        {"s.greek", std::string("Καλημέρα κόσμε")},
        {"s.cjk", std::string("日本語のテキスト")},
        {"s.emoji", std::string("coins \xF0\x9F\xAA\x99 x3")},
        {"a.empty", std::vector<std::int32_t>{}},
        {"a.edges", std::vector<std::int32_t>{std::numeric_limits<std::int32_t>::min(), -1, 0, 1,
                                              std::numeric_limits<std::int32_t>::max()}},
    };
    {
        SaveFile writer(dir_);
        for (const auto& [key, value] : cases) writer.SetValue("Save.es3", key, value);
        ASSERT_EQ(writer.Store("Save.es3"), SaveStatus::Ok);
    }
    // A new object starts with an empty cache, so what it returns can only have come from the
    // file.
    SaveFile reader(dir_);
    ASSERT_EQ(reader.Load("Save.es3"), SaveStatus::Ok);
    for (const auto& [key, value] : cases) {
        auto read = reader.GetValue("Save.es3", key);
        ASSERT_TRUE(read.has_value()) << key;
        EXPECT_TRUE(SameBits(*read, value)) << key;
    }
}

TEST_F(SaveFileTest, TextIsSortedTypedJsonWithLongsAsDecimalText) {
    SaveFile file(dir_);
    // The keys are set in unsorted order on purpose; the text below has them by name.
    file.Set<std::string>("a", "name", "Zoë \"Z\"");
    file.Set<std::int64_t>("a", "csaveDate", 638400000000000123);
    file.Set<std::int32_t>("a", "coins", 500);
    file.Set<float>("a", "ratio", 0.1f);
    file.Set<bool>("a", "flag", true);
    file.Set<std::vector<std::int32_t>>("a", "bottles", {0, 3});
    // Longs are quoted because many JSON readers hold numbers as doubles and would round this one.
    // Floats are quoted too, as "0.1" and not as the longer digits of the float widened to double.
    EXPECT_EQ(file.RawText("a"),
              "{\n"
              "  \"bottles\": {\"type\":\"int[]\",\"value\":[0,3]},\n"
              "  \"coins\": {\"type\":\"int\",\"value\":500},\n"
              "  \"csaveDate\": {\"type\":\"long\",\"value\":\"638400000000000123\"},\n"
              "  \"flag\": {\"type\":\"bool\",\"value\":true},\n"
              "  \"name\": {\"type\":\"string\",\"value\":\"Zoë \\\"Z\\\"\"},\n"
              "  \"ratio\": {\"type\":\"float\",\"value\":\"0.1\"}\n"
              "}\n");
    // A name that was never set or loaded gives an empty object, not an error.
    EXPECT_EQ(SaveFile(dir_).RawText("nothing"), "{}\n");
}

TEST_F(SaveFileTest, ReadWithAnotherTypeGivesTheDefaultAndWarns) {
    SaveFile file(dir_);
    file.Set<std::int64_t>("a", "when", 42);
    file.Set<std::string>("a", "text", "12");
    engine::LogCapture log;
    // The type must match exactly. 42 would fit an int but was stored as a long, and the text "12"
    // below is not parsed as a number.
    EXPECT_EQ(file.Get<std::int32_t>("a", "when", 7), 7);
    EXPECT_EQ(file.Get<std::int32_t>("a", "text", 9), 9);
    EXPECT_EQ(file.Get<std::string>("a", "when", "x"), "x");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "\"when\" holds a long, read as int"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "\"text\" holds a string, read as int"));
    // The stored value itself is untouched.
    EXPECT_EQ(file.Get<std::int64_t>("a", "when", 0), 42);
}

TEST_F(SaveFileTest, MalformedTextIsRejectedWhole) {
    // Some entries are just out of range: 2147483648 is one more than the largest int, and 1e99
    // exceeds any finite float. Others have the wrong JSON kind, an unknown type name, a member
    // missing or one too many. In the "good" and "bad" pair, one faulty entry spoils the whole
    // text.
    const std::vector<std::string> texts = {
        "",
        "[]",
        "{\"k\": 5}",
        "{\"k\": {\"type\":\"int\",\"value\":2147483648}}",
        "{\"k\": {\"type\":\"int\",\"value\":1.5}}",
        "{\"k\": {\"type\":\"long\",\"value\":5}}",
        "{\"k\": {\"type\":\"long\",\"value\":\"99999999999999999999\"}}",
        "{\"k\": {\"type\":\"long\",\"value\":\"12x\"}}",
        "{\"k\": {\"type\":\"float\",\"value\":\"1e99\"}}",
        "{\"k\": {\"type\":\"bool\",\"value\":1}}",
        "{\"k\": {\"type\":\"int[]\",\"value\":[1,\"2\"]}}",
        "{\"k\": {\"type\":\"double\",\"value\":1}}",
        "{\"k\": {\"type\":\"int\"}}",
        "{\"k\": {\"type\":\"int\",\"value\":1,\"extra\":2}}",
        "{\"good\": {\"type\":\"int\",\"value\":1}, \"bad\": {\"type\":\"int\",\"value\":\"1\"}}",
        "{\"k\": {\"type\":\"int\",\"value\":1}",
    };
    for (const auto& text : texts) {
        SaveFile file(dir_);
        // Stands for data already in memory. A rejected text must leave it as it was, so nothing
        // may be replaced until the whole text has been accepted.
        file.Set<std::int32_t>("a", "kept", 3);
        EXPECT_FALSE(file.LoadRawText("a", text)) << text;
        EXPECT_EQ(file.Get<std::int32_t>("a", "kept", 0), 3) << text;
    }
}

TEST_F(SaveFileTest, StoreKeepsThePreviousCopyAsBackup) {
    SaveFile file(dir_);
    file.Set<std::int32_t>("s", "v", 1);
    ASSERT_EQ(file.Store("s"), SaveStatus::Ok);
    // The first Store has no earlier file to keep, so there is no backup yet.
    EXPECT_FALSE(std::filesystem::exists(dir_ / "s.bak"));
    file.Set<std::int32_t>("s", "v", 2);
    ASSERT_EQ(file.Store("s"), SaveStatus::Ok);
    auto backup = SaveFile::Parse(ReadDisk("s.bak"));
    ASSERT_TRUE(backup.has_value());
    // The backup is one save behind: it holds 1 while the file itself holds 2.
    EXPECT_EQ(std::get<std::int32_t>(backup->at("v")), 1);
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir_))
        names.push_back(entry.path().filename());
    // Directory iteration has no fixed order. The full listing also shows that no temporary file
    // stayed behind.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"s", "s.bak"}));
}

TEST_F(SaveFileTest, TornFileIsSetAsideAndTheBackupIsRead) {
    SaveFile first(dir_);
    first.Set<std::int32_t>("s", "coins", 1200);
    ASSERT_EQ(first.Store("s"), SaveStatus::Ok);
    // After the second Store the file holds 1300 and its backup 1200, which tells the two apart
    // below.
    first.Set<std::int32_t>("s", "coins", 1300);
    ASSERT_EQ(first.Store("s"), SaveStatus::Ok);
    const std::string whole = ReadDisk("s");
    // Half of the text cannot be complete JSON, as happens when a write is cut short.
    const std::string torn = whole.substr(0, whole.size() / 2);
    WriteDisk("s", torn);

    engine::LogCapture log;
    SaveFile second(dir_);
    EXPECT_EQ(second.Open("s"), SaveOpenResult::FromBackup);
    // The newer 1300 is lost with the torn file; the backup's 1200 is the best copy left.
    EXPECT_EQ(second.Get<std::int32_t>("s", "coins", 0), 1200);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Cannot read"));
    EXPECT_EQ(ReadDisk("s.unreadable-1"), torn);
    // The next save replaces the torn file but leaves the backup and the kept copy alone.
    second.Set<std::int32_t>("s", "coins", 1250);
    ASSERT_EQ(second.Store("s"), SaveStatus::Ok);
    EXPECT_EQ(ReadDisk("s.unreadable-1"), torn);
    // If Store had turned the torn file into the backup, the last whole copy would have been
    // replaced by a broken one.
    EXPECT_EQ(std::get<std::int32_t>(SaveFile::Parse(ReadDisk("s.bak"))->at("coins")), 1200);
}

TEST_F(SaveFileTest, MissingFileIsReadFromItsBackupAndTheBackupSurvives) {
    SaveFile first(dir_);
    first.Set<std::int32_t>("s", "coins", 1200);
    ASSERT_EQ(first.Store("s"), SaveStatus::Ok);
    first.Set<std::int32_t>("s", "coins", 1300);
    ASSERT_EQ(first.Store("s"), SaveStatus::Ok);
    // Leaves only the backup, holding 1200.
    std::filesystem::remove(dir_ / "s");

    engine::LogCapture log;
    SaveFile second(dir_);
    EXPECT_EQ(second.Open("s"), SaveOpenResult::FromBackup);
    EXPECT_EQ(second.Get<std::int32_t>("s", "coins", 0), 1200);
    ASSERT_EQ(second.Store("s"), SaveStatus::Ok);
    // There was no current file to move into the backup's place, so the old backup stays.
    EXPECT_EQ(std::get<std::int32_t>(SaveFile::Parse(ReadDisk("s.bak"))->at("coins")), 1200);
    // With neither a file nor a backup the answer is Missing, which callers can take as a fresh
    // start.
    EXPECT_EQ(SaveFile(dir_).Open("nothing"), SaveOpenResult::Missing);
}

TEST_F(SaveFileTest, DeeplyNestedTextIsNotASaveFile) {
    engine::LogCapture log;
    // The brackets are balanced, so this is well-formed JSON. It has to be refused for its depth
    // and contents, without exhausting the stack on the way.
    const std::string deep = "{\"k\":{\"type\":\"int[]\",\"value\":" + std::string(100000, '[') +
                             std::string(100000, ']') + "}}";
    EXPECT_FALSE(SaveFile::Parse(deep).has_value());
    WriteDisk("s", deep);
    SaveFile file(dir_);
    EXPECT_EQ(file.Open("s"), SaveOpenResult::Unreadable);
    // Although it was never accepted, the file is kept byte for byte.
    EXPECT_EQ(ReadDisk("s.unreadable-1"), deep);
}

TEST_F(SaveFileTest, UnreadableFileWithoutBackupIsNeverOverwritten) {
    WriteDisk("s", "{\"coins\": {\"type\":\"int\",\"val");
    // Takes the first free name in advance, so the new copy has to move on to number 2.
    WriteDisk("s.unreadable-1", "older");
    SaveFile file(dir_);
    EXPECT_EQ(file.Open("s"), SaveOpenResult::Unreadable);
    // A failed Open caches nothing, so the Set below starts a new set instead of adding to
    // half-read data.
    EXPECT_FALSE(file.IsCached("s"));
    file.Set<std::int32_t>("s", "coins", 5);
    ASSERT_EQ(file.Store("s"), SaveStatus::Ok);
    EXPECT_EQ(ReadDisk("s.unreadable-1"), "older");
    EXPECT_EQ(ReadDisk("s.unreadable-2"), "{\"coins\": {\"type\":\"int\",\"val");
    // The file written by Store is whole again and loads without the backup.
    EXPECT_EQ(SaveFile(dir_).Open("s"), SaveOpenResult::Loaded);
}

TEST_F(SaveFileTest, RawTextCopiesLiveInMemoryOnly) {
    SaveFile file(dir_);
    file.Set<std::int32_t>("main", "maxlevel", 31);
    // RawText and LoadRawText together copy one set to another name without touching the disk.
    ASSERT_TRUE(file.LoadRawText("temp", file.RawText("main")));
    EXPECT_EQ(file.Get<std::int32_t>("temp", "maxlevel", 0), 31);
    // Exists asks about the disk, IsCached about memory; this copy is only in memory.
    EXPECT_FALSE(file.Exists("temp"));
    // Succeeds even though there is no file to remove, and drops the cached set. Other names are
    // unaffected.
    EXPECT_EQ(file.Delete("temp"), SaveStatus::Ok);
    EXPECT_FALSE(file.IsCached("temp"));
    EXPECT_TRUE(file.IsCached("main"));
}

TEST_F(SaveFileTest, StoreValueWritesOneEntryAndDeleteRemovesBothCopies) {
    SaveFile file(dir_);
    // Writes straight to disk without caching the set, which is why Load has to come before Get.
    ASSERT_EQ(file.StoreValue("new", "dummyKey", std::string("dummyValue")), SaveStatus::Ok);
    EXPECT_FALSE(file.IsCached("new"));
    ASSERT_EQ(file.Load("new"), SaveStatus::Ok);
    EXPECT_EQ(file.Get<std::string>("new", "dummyKey", ""), "dummyValue");
    // A second write, made so that there is a backup for Delete to remove as well.
    ASSERT_EQ(file.Store("new"), SaveStatus::Ok);
    EXPECT_EQ(file.Delete("new"), SaveStatus::Ok);
    EXPECT_FALSE(file.Exists("new"));
    EXPECT_FALSE(std::filesystem::exists(dir_ / "new.bak"));
    EXPECT_EQ(file.Load("new"), SaveStatus::Missing);
}

TEST_F(SaveFileTest, InvalidUtf8IsWrittenWithReplacementsRatherThanFailing) {
    SaveFile file(dir_);
    // 0xFF never occurs in valid UTF-8. The literal is split because "c" and "d" are hex digits
    // and would be read as part of the escape.
    file.Set<std::string>("s", "bad",
                          std::string("ab\xFF"
                                      "cd"));
    ASSERT_EQ(file.Store("s"), SaveStatus::Ok);
    SaveFile reader(dir_);
    ASSERT_EQ(reader.Load("s"), SaveStatus::Ok);
    // Only the bad byte changes, into U+FFFD; the letters on both sides survive, and one bad
    // string does not block the save.
    EXPECT_EQ(reader.Get<std::string>("s", "bad", ""),
              "ab\xEF\xBF\xBD"
              "cd");
}

}  // namespace
