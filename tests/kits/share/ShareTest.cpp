#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "kits/KitConfig.h"
#include "kits/Share.h"
#include "tests/fixtures/TempFolder.h"

namespace {

struct ShareTest : ::testing::Test {
    ShareTest() : dir(test_support::MakeTempFolder("share")) {}
    ~ShareTest() override { std::filesystem::remove_all(dir); }

    std::vector<nlohmann::json> Lines() const {
        std::vector<nlohmann::json> lines;
        std::ifstream in(dir / "shares.jsonl");
        for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
        return lines;
    }

    std::filesystem::path dir;
};

TEST_F(ShareTest, EachRequestIsOneJsonLineAndItsTextGoesToTheClipboard) {
    std::vector<std::string> copied;
    auto options = kits::ShareOptions::ForFolder(dir);
    options.copyText = [&copied](const std::string& text) { copied.push_back(text); };
    kits::Share share(options);
    ASSERT_TRUE(share.Open({"Check out my impact: https://example.org/c/1", "Impact Certificate", ""}));
    // Quotes, a line break and non-ASCII text must not break the one-line-per-request file.
    ASSERT_TRUE(share.Open({"two\nlines \"quoted\" \xC3\xA9t\xC3\xA9", "", "/tmp/picture.png"}));
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["text"], "Check out my impact: https://example.org/c/1");
    EXPECT_EQ(lines[0]["subject"], "Impact Certificate");
    EXPECT_EQ(lines[0]["file"], "");
    EXPECT_TRUE(lines[0]["time"].is_number_integer());
    EXPECT_EQ(lines[1]["text"], "two\nlines \"quoted\" \xC3\xA9t\xC3\xA9");
    EXPECT_EQ(lines[1]["file"], "/tmp/picture.png");
    EXPECT_EQ(copied, (std::vector<std::string>{lines[0]["text"], lines[1]["text"]}));

    options.clipboard = false;
    ASSERT_TRUE(kits::Share(options).Open({"quiet", "", ""}));
    EXPECT_EQ(Lines().size(), 3u);
    EXPECT_EQ(copied.size(), 2u) << "the clipboard is left alone when switched off";
}

TEST_F(ShareTest, ARefusingOrUnwritableSheetReportsFailureAndRecordsNothing) {
    std::vector<std::string> copied;
    auto failing = kits::ShareOptions::ForFolder(dir);
    failing.fail = true;
    failing.copyText = [&copied](const std::string& text) { copied.push_back(text); };
    engine::LogCapture log;
    EXPECT_FALSE(kits::Share(failing).Open({"hello", "", ""}));
    EXPECT_TRUE(log.Contains("[Share]"));
    EXPECT_FALSE(std::filesystem::exists(dir / "shares.jsonl"));

    // The record's place is a folder: the write fails and is reported, not taken as shared.
    std::filesystem::create_directories(dir / "blocked" / "shares.jsonl");
    auto blocked = kits::ShareOptions::ForFolder(dir / "blocked");
    blocked.copyText = failing.copyText;
    EXPECT_FALSE(kits::Share(blocked).Open({"hello", "", ""}));
    EXPECT_TRUE(copied.empty());
}

TEST_F(ShareTest, TheFileSectionAndSwitchesSetTheOutcomeAndMalformedOnesChangeNothing) {
    struct Case {
        const char* section;
        std::vector<std::string> args;
        bool fail;
        bool clipboard;
    };
    const Case cases[] = {
        {R"({})", {}, false, true},
        {R"({"share": {"outcome": "failure", "clipboard": false}})", {}, true, false},
        {R"({"share": {"outcome": "failure"}})", {"--share=success"}, false, true},
        {R"({})", {"--share=failure", "--share-clipboard=off"}, true, false},
        {R"({"share": {"outcome": "maybe", "clipboard": false}})", {}, false, true},
        {R"({"share": {"clipboard": "no"}})", {"--share=sometimes"}, false, true},
        {R"({"share": 3})", {}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.section);
        engine::LogCapture log;
        auto options = kits::ShareOptions::ForFolder(dir);
        kits::KitConfig::FromJson(nlohmann::json::parse(c.section), c.args).ApplyTo("share", options);
        EXPECT_EQ(options.fail, c.fail);
        EXPECT_EQ(options.clipboard, c.clipboard);
    }
}

}  // namespace
