/*
 * Checks the arithmetic that lays out worlds, landmarks, level counts and backgrounds, against
 * fixed totals and against the shipped pack JSON. Each test gets a parser component of its own and
 * drives it through its methods, static remote settings and asset files written for the occasion.
 * Later assertions in a test can rely on settings made by earlier ones, so their order matters.
 * The start-up test steps the host's clock to follow the wait for remote settings.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Sprite.h"
#include "engine/ui/Image.h"
#include "game/content/BundleJsonParser.h"
#include "tests/game/content/ContentFixture.h"

namespace {

using Glyphor::BundleJsonParser;
using Glyphor::PackInfo;
using Config = Tovo::Firebase_RemoteConfig;

class WorldLayout : public ContentFixture {
protected:
    BundleJsonParser* world_ = engine::GameObject::Create("World")->AddComponent<BundleJsonParser>();
};

TEST_F(WorldLayout, SkeletonHas538LandmarksAnd23299Levels) {
    const std::vector<std::unique_ptr<PackInfo>> packs = world_->CreatePackInfoSkeleton();
    ASSERT_EQ(packs.size(), 108u);
    size_t landmarks = 0;
    size_t levels = 0;
    for (const auto& pack : packs) {
        EXPECT_EQ(pack->packIndex, 0);
        EXPECT_EQ(pack->bundleName, "");
        landmarks += pack->categoryInfos.size();
        for (const auto& category : pack->categoryInfos) {
            levels += category->levelFiles.size();
            EXPECT_EQ(category->coinsAwarded, 50);
        }
    }
    // World 0 has 3 landmarks and the other 107 have 5 each: 3 + 107 * 5 = 538. The bands tabled
    // below give 24 + 600 + 1000 + 750 + 2625 + 1800 + 6300 + 10200 = 23299 levels.
    EXPECT_EQ(landmarks, 538u);
    EXPECT_EQ(levels, 23299u);

    struct Case {
        int world;
        std::vector<size_t> levelsPerLandmark;
    };
    // After world 0, each pair of rows is the first and last world of a band with equal level
    // counts. The worlds between are covered just by the totals above.
    const Case cases[] = {
        {0, {4, 8, 12}},
        {1, {15, 15, 15, 15, 15}},
        {8, {15, 15, 15, 15, 15}},
        {9, {25, 25, 25, 25, 25}},
        {16, {25, 25, 25, 25, 25}},
        {17, {30, 30, 30, 30, 30}},
        {21, {30, 30, 30, 30, 30}},
        {22, {35, 35, 35, 35, 35}},
        {36, {35, 35, 35, 35, 35}},
        {37, {40, 40, 40, 40, 40}},
        {45, {40, 40, 40, 40, 40}},
        {46, {45, 45, 45, 45, 45}},
        {73, {45, 45, 45, 45, 45}},
        {74, {60, 60, 60, 60, 60}},
        {107, {60, 60, 60, 60, 60}},
    };
    for (const Case& c : cases) {
        std::vector<size_t> got;
        for (const auto& category : packs[static_cast<size_t>(c.world)]->categoryInfos)
            got.push_back(category->levelFiles.size());
        EXPECT_EQ(got, c.levelsPerLandmark) << "world " << c.world;
    }

    // Backgrounds follow the global landmark number through the 35 pictures.
    EXPECT_EQ(packs[0]->categoryInfos[2]->backgroundIndex, 2);
    EXPECT_EQ(packs[1]->categoryInfos[0]->backgroundIndex, 3);
    EXPECT_EQ(BundleJsonParser::GetTotalChapterFromWorld(1, 0), 3);
    // World 7 starts after 3 + 6 * 5 = 33 landmarks, so its last one is number 37, and 37 % 35 = 2
    // picks the picture.
    EXPECT_EQ(BundleJsonParser::GetTotalChapterFromWorld(7, 4), 37);
    EXPECT_EQ(packs[7]->categoryInfos[4]->backgroundIndex, 2);
    EXPECT_EQ(packs[107]->categoryInfos[4]->backgroundIndex, (5 * 107 - 2 + 4) % 35);
    std::string atlas;
    std::string image;
    // An atlas holds five pictures: index / 5 names the atlas and index % 5 the image, so 3 is
    // bg_0/3 and 34 is bg_6/4.
    BundleJsonParser::GetAtlasForImage(packs[1]->categoryInfos[0]->backgroundIndex, atlas, image);
    EXPECT_EQ(atlas + "/" + image, "bg_0/3");
}

TEST_F(WorldLayout, ShippedPackJsonAgreesWithTheComputedWorld) {
    std::ifstream in(GLYPHOR_SOURCE_DIR "/assets/PackInfo.json", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const std::optional<Glyphor::PackBundleInfo_List> shipped =
        Glyphor::PackBundleInfo_List::FromJson(text.str());
    ASSERT_TRUE(shipped);
    ASSERT_EQ(shipped->PackBundleInfos.size(), 108u);
    for (int world = 0; world < 108; ++world) {
        const Glyphor::PackBundleInfo& pack = shipped->PackBundleInfos[static_cast<size_t>(world)];
        const std::optional<Glyphor::PackBundleInfo> computed = world_->GetWorldInfo(world);
        EXPECT_EQ(pack.bundleName, computed->bundleName) << world;
        // The lengths must agree before the loop indexes both lists.
        ASSERT_EQ(pack.categoryInfos.size(), computed->categoryInfos.size()) << world;
        for (size_t c = 0; c < pack.categoryInfos.size(); ++c) {
            EXPECT_EQ(pack.categoryInfos[c].LevelCount, computed->categoryInfos[c].LevelCount)
                << world << "/" << c;
            EXPECT_EQ(pack.categoryInfos[c].CoinReward, computed->categoryInfos[c].CoinReward)
                << world << "/" << c;
        }
    }
}

TEST_F(WorldLayout, RemoteListsAndTheirFallbacks) {
    struct Case {
        std::string rewards;
        std::vector<int> coinsByChapter;  // chapters 0 to 4 of world 1
    };
    // Entries that are not whole numbers are dropped and leave no gap: "50,x,70" becomes 50, 70.
    // Chapters beyond the list repeat its last value, and a list with no number left gives 50
    // throughout.
    const Case rewardCases[] = {
        {"50,50", {50, 50, 50, 50, 50}},
        {"50,x,70", {50, 70, 70, 70, 70}},
        {" 10 ,20,,+30,-5", {10, 20, 30, -5, -5}},
        {"x,y", {50, 50, 50, 50, 50}},
        {"", {50, 50, 50, 50, 50}},
    };
    for (const Case& c : rewardCases) {
        Config::REWARD_OVERRIDE_CSV = c.rewards;
        std::vector<int> coins;
        for (int chapter = 0; chapter < 5; ++chapter) coins.push_back(world_->GetCoinPerChapter(1, chapter));
        EXPECT_EQ(coins, c.coinsByChapter) << c.rewards;
        EXPECT_EQ(world_->GetChapterInfo(1, 4).CoinReward, c.coinsByChapter[4]) << c.rewards;
    }

    // Unlike the rewards, the background list cycles: chapter 4 reads entry 4 % 3 = 1, which is
    // 40. Numbers outside 0 to 34 pass through here, and GetAtlasForImage turns them into bg_0/0.
    Config::BG_OVERRIDE_CSV = "7,40,-1";
    EXPECT_EQ(world_->GetBackgroundForChapter(0), 7);
    EXPECT_EQ(world_->GetBackgroundForChapter(4), 40);
    std::string atlas;
    std::string image;
    for (int index : {40, -1, 35}) {
        BundleJsonParser::GetAtlasForImage(index, atlas, image);
        EXPECT_EQ(atlas + "/" + image, "bg_0/0") << index;
    }
    BundleJsonParser::GetAtlasForImage(34, atlas, image);
    EXPECT_EQ(atlas + "/" + image, "bg_6/4");

    // Capturing starts before the setting changes, so that the warning is caught. With no number
    // in the list the default order of 35 applies, and chapter 37 reads 37 % 35 = 2. Three calls
    // meet this list, yet the warning must appear once.
    engine::LogCapture log;
    Config::BG_OVERRIDE_CSV = "none";
    EXPECT_EQ(world_->GetBackgroundForChapter(37), 2);
    EXPECT_EQ(world_->BackgroundOrder().size(), 35u);
    EXPECT_EQ(world_->CreatePackInfoSkeleton().size(), 108u);
    int warnings = 0;
    for (const auto& line : log.Lines()) warnings += line.text.find("BG_OVERRIDE_CSV") != std::string::npos;
    EXPECT_EQ(warnings, 1);
}

TEST_F(WorldLayout, SmallLookups) {
    EXPECT_EQ(BundleJsonParser::GetBundleForWorld(0), "bg_0");
    // World numbers wrap at 35 before they are divided by 5: 36 becomes 1 and gives bg_0, 40
    // becomes 5 and gives bg_1.
    EXPECT_EQ(BundleJsonParser::GetBundleForWorld(36), "bg_0");
    EXPECT_EQ(BundleJsonParser::GetBundleForWorld(40), "bg_1");
    EXPECT_EQ(BundleJsonParser::GetBundleForWorld(34), "bg_6");
    EXPECT_EQ(BundleJsonParser::GetListFromString("1, 2,a,,3.5,-4"), (std::vector<int32_t>{1, 2, -4}));
    EXPECT_EQ(BundleJsonParser::languageIds().size(), 30u);
    EXPECT_EQ(BundleJsonParser::languageIds()[7], "en");

    engine::LogCapture log;
    EXPECT_FALSE(world_->GetWorldInfo(-1));
    EXPECT_FALSE(world_->GetWorldInfo(108));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Tovo.WORLD DOES NOT EXIST"));
    EXPECT_EQ(world_->GetWorldInfo(107)->categoryInfos.size(), 5u);

    // Colours cycle by world; with none set every world is white.
    EXPECT_EQ(world_->GetColorForWorld(5), engine::Color::white());
    world_->ChapterColors = {engine::Color::red(), engine::Color::blue()};
    EXPECT_EQ(world_->GetWorldInfo(3)->color, engine::Color::blue());
    EXPECT_EQ(world_->CreatePackInfoSkeleton()[4]->color, engine::Color::red());

    // The last entry holds for worlds beyond the list, so world 50 has 6. Colours differ: they
    // start again from the first.
    world_->LandmarksPerCountry = {2, 4, 6};
    EXPECT_EQ(world_->GetChaptersPerWorld(0), 2);
    EXPECT_EQ(world_->GetChaptersPerWorld(1), 4);
    EXPECT_EQ(world_->GetChaptersPerWorld(50), 6);
}

TEST_F(WorldLayout, OnlyLanguagesWithAllThreeFilesAreOffered) {
    WriteAsset("Chapters/CHAPTERS_EN.txt", "cat");
    WriteAsset("Events/DailyChallenge/en.txt", "dog");
    WriteAsset("ExtraWords/EN.txt", "act");
    // "de" gets no ExtraWords file and so is not offered. The "ua" files have no extension, .json
    // and .csv, which count just like .txt.
    WriteAsset("Chapters/CHAPTERS_DE.txt", "katze");
    WriteAsset("Events/DailyChallenge/de.txt", "hund");
    WriteAsset("Chapters/CHAPTERS_UA", "kit");
    WriteAsset("Events/DailyChallenge/ua.json", "pes");
    WriteAsset("ExtraWords/UA.csv", "tak");
    EXPECT_EQ(BundleJsonParser::ShippedLanguageIds(), (std::vector<std::string>{"en", "ua"}));
    EXPECT_FALSE(BundleJsonParser::IsLanguageShipped("de"));
    EXPECT_FALSE(BundleJsonParser::IsLanguageShipped(""));
    // A saved language without its files gives way to the device's, else English.
    EXPECT_EQ(BundleJsonParser::ShippedLanguageOr("ua", "en"), "ua");
    EXPECT_EQ(BundleJsonParser::ShippedLanguageOr("de", "ua"), "ua");
    EXPECT_EQ(BundleJsonParser::ShippedLanguageOr("de", "xx"), "en");
    EXPECT_EQ(BundleJsonParser::ShippedLanguageOr("../en", ""), "en");
}

TEST_F(WorldLayout, InitializeWaitsForRemoteSettingsThenBuildsOnce) {
    WriteAsset("ExtraWords/EN.txt", "act\ncat");
    PlayerProfile::SetSavedLanguage("en");
    // This JSON lists a single bundle, while PackInfoList below has 108 entries: that list is
    // computed, not read from here.
    world_->PackInfoTXT = engine::TextAsset{"PackInfo", R"({"PackBundleInfos":[{"bundleName":"bg_0"}]})"};
    int raised = 0;
    BundleJsonParser::OnInitialized.Add(&raised, [&raised] { ++raised; });

    world_->Initialize();
    world_->Initialize();
    ASSERT_TRUE(world_->PackInfos);
    EXPECT_EQ(world_->PackInfos->PackBundleInfos.size(), 1u);
    // One second is too short for the wait to end, and 1.6 seconds are enough. Although Initialize
    // was called twice, the event must come once.
    host_.RunFor(1.0f, 0.1f);
    EXPECT_EQ(raised, 0);
    EXPECT_TRUE(world_->PackInfoList.empty());
    host_.RunFor(0.6f, 0.1f);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(world_->PackInfoList.size(), 108u);
    ASSERT_TRUE(world_->ExtraWordsFile);
    EXPECT_EQ(world_->ExtraWordsFile->text, "act\ncat");
    world_->CleanUp();
    EXPECT_TRUE(world_->PackInfoList.empty());
    host_.RunFrames(3);
    EXPECT_EQ(raised, 1);

    // Refreshed remote settings end the wait at once; a missing pack JSON is only logged.
    BundleJsonParser* second = engine::GameObject::Create("World2")->AddComponent<BundleJsonParser>();
    Config::PropertiesRefreshed = true;
    engine::LogCapture log;
    second->Initialize();
    host_.RunFrames(2);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "pack JSON"));
    // OnInitialized is shared by both components, so the second one raises the same counter.
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(second->PackInfoList.size(), 108u);
}

TEST_F(WorldLayout, BackgroundsComeFromTheAtlasesAndAreKept) {
    // The content does not matter to these lookups: plain text or no bytes at all will do, and the
    // sprite's name comes from the file name.
    WriteAsset("Images/bg_0/3.png", "not really a png");
    WriteAsset("Images/bg_1/0.png", "");
    WriteAsset("Images/event/sun.png", "");
    WriteAsset("Images/Landmarks/Locked.png", "");
    std::vector<std::unique_ptr<PackInfo>> packs = world_->CreatePackInfoSkeleton();
    Glyphor::CategoryInfo& landmark = *packs[1]->categoryInfos[0];

    std::shared_ptr<engine::Sprite> got;
    // The callback runs before the call returns, so got can be tested right away.
    landmark.GetBackgroundAsync([&got](std::shared_ptr<engine::Sprite> s) { got = std::move(s); }, true);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->name, "Locked");
    landmark.GetBackgroundAsync([&got](std::shared_ptr<engine::Sprite> s) { got = std::move(s); }, false);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->name, "3");
    // The unlocked picture is kept on the landmark, and SetBackgroundOnimage below hands out that
    // same sprite.
    EXPECT_EQ(landmark.backgroundOverride, got);

    auto* image = engine::GameObject::Create("Background")->AddComponent<engine::Image>();
    landmark.SetBackgroundOnimage(image, true);
    EXPECT_EQ(image->GetSprite()->name, "Locked");
    landmark.SetBackgroundOnimage(image, false);
    EXPECT_EQ(image->GetSprite(), got);
    Glyphor::CategoryInfo other;
    other.backgroundIndex = 5;
    other.SetBackgroundOnimage(image, false);
    EXPECT_EQ(image->GetSprite()->name, "0");
    // Loading through SetBackgroundOnimage leaves backgroundOverride empty, unlike
    // GetBackgroundAsync.
    EXPECT_EQ(other.backgroundOverride, nullptr);

    Glyphor::CategoryInfo daily;
    daily.bundleName = "event";
    daily.imageFileName = "sun";
    EXPECT_EQ(daily.GetImageFromAtlas()->name, "sun");
    // A background index set here takes precedence over the bundle and file names: 5 is bg_1/0.
    // Index 6 is bg_1/1, which was not written, so the result is null.
    daily.backgroundIndex = 5;
    EXPECT_EQ(daily.GetImageFromAtlas()->texturePath, (assets_ / "Images/bg_1/0.png").string());
    daily.backgroundIndex = 6;
    EXPECT_EQ(daily.GetImageFromAtlas(), nullptr);
}

}  // namespace
