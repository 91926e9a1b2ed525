/*
 * Runs the level parser as a component in a headless scene and checks when it parses again and
 * where its input comes from. The first test swaps the file loader and the saved language for
 * lambdas and drives it through localisation events; the second leaves the default bindings in
 * place and uses asset files, the player profile and a remote setting. Both count completions
 * through a shared static event.
 */
#include "game/content/CSVLevelParser.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/loc/Localization.h"
#include "tests/game/content/ContentFixture.h"

namespace {

using Glyphor::CSVLevelParser;
using Levels = std::vector<Glyphor::LevelWordLists::WordList>;

class CSVLevelParserScene : public ContentFixture {
protected:
    CSVLevelParserScene() {
        // The event is static and outlives a single parser. The base fixture clears it before this
        // handler is added and again after the test, so counts don't leak between tests.
        CSVLevelParser::OnInitCompleted.Add(&completions_, [this] { ++completions_; });
    }

    CSVLevelParser* MakeParser() {
        return engine::GameObject::Create("Parser")->AddComponent<CSVLevelParser>();
    }

    int completions_ = 0;
};

TEST_F(CSVLevelParserScene, OnlyALanguageChangeParsesAgain) {
    const std::map<std::string, std::string> files = {
        {"Chapters/CHAPTERS_EN", "cat\ndog"},
        {"Events/DailyChallenge/en", "sun"},
        {"Chapters/CHAPTERS_DE", "katze"},
        {"Events/DailyChallenge/de", "sonne"},
    };
    // Captured by reference below, so assigning to it changes what the parser reads next.
    std::string saved = "en";
    int loads = 0;
    CSVLevelParser* parser = MakeParser();
    // Must be in place before Initialize, which loads the first lists through it.
    parser->LoadTextResource = [&](const std::string& path) -> std::optional<std::string> {
        ++loads;
        auto it = files.find(path);
        return it == files.end() ? std::nullopt : std::optional<std::string>(it->second);
    };
    parser->SavedLanguage = [&saved] { return saved; };
    engine::Localization localization;
    parser->localization = &localization;

    parser->Initialize();
    EXPECT_EQ(parser->lang, "en");
    EXPECT_EQ(parser->levelsChapters, (Levels{{"cat"}, {"dog"}}));
    EXPECT_EQ(completions_, 1);

    // The localise event without a change of language does nothing.
    const int loadsBefore = loads;
    localization.LocalizeAll();
    EXPECT_EQ(completions_, 1);
    EXPECT_EQ(loads, loadsBefore);

    // The saved language is set before the event fires, because the parser takes the language from
    // there and not from the event. That is why switching to "fr" below parses nothing.
    saved = "de";
    localization.SetCurrentLanguage("de");
    EXPECT_EQ(parser->lang, "de");
    EXPECT_EQ(parser->levelsChapters, (Levels{{"katze"}}));
    EXPECT_EQ(parser->levelsDailyChallenge, (Levels{{"sonne"}}));
    EXPECT_EQ(completions_, 2);
    localization.SetCurrentLanguage("fr");  // the saved language is still "de"
    EXPECT_EQ(completions_, 2);

    // A re-parse restores a list the level road shortened.
    parser->levelsChapters[0].clear();
    // Another event with "de" would be ignored, so the language goes to "en" and back. Those two
    // parses raise the count from 2 to 4.
    saved = "en";
    localization.LocalizeAll();
    saved = "de";
    localization.LocalizeAll();
    EXPECT_EQ(parser->levelsChapters, (Levels{{"katze"}}));
    EXPECT_EQ(completions_, 4);

    // A destroyed parser is no longer called.
    engine::Destroy(parser->gameObject());
    // A frame is run after Destroy so that the removal has taken effect before the next event.
    host_.RunFrame();
    saved = "en";
    localization.LocalizeAll();
    EXPECT_EQ(completions_, 4);
}

TEST_F(CSVLevelParserScene, BoundToResourcesProfileAndRemoteSetting) {
    // The loader is asked for paths without an extension. Chapter files carry the language in
    // upper case, daily ones in lower case.
    WriteAsset("Chapters/CHAPTERS_XY.txt", "eins\nzwei");
    WriteAsset("Events/DailyChallenge/xy.txt", "tag");
    WriteAsset("ChaptersOverride/CHAPTERS_XY.txt", "2,neu");
    PlayerProfile::SetSavedLanguage("xy");

    CSVLevelParser* parser = MakeParser();
    EXPECT_EQ(CSVLevelParser::Instance(), parser);
    parser->Initialize();
    EXPECT_EQ(parser->lang, "xy");
    EXPECT_EQ(parser->levelsChapters, (Levels{{"eins"}, {"neu"}}));
    EXPECT_EQ(parser->levelsDailyChallenge, (Levels{{"tag"}}));

    // The setting is read when parsing, so it takes effect with the next call. A direct call
    // parses even though the language is unchanged.
    Tovo::Firebase_RemoteConfig::CHAPTERS_VARIANT = false;
    parser->ParseAllLevelFiles();
    EXPECT_EQ(parser->levelsChapters, (Levels{{"eins"}, {"zwei"}}));
    EXPECT_EQ(completions_, 2);

    // A language that does not ship leaves the lists empty and still completes.
    PlayerProfile::SetSavedLanguage("zz");
    engine::LogCapture log;
    parser->ParseAllLevelFiles();
    EXPECT_TRUE(parser->levelsChapters.empty());
    EXPECT_TRUE(parser->levelsDailyChallenge.empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "No chapter word list"));
    EXPECT_EQ(completions_, 3);
}

}  // namespace
