// The pack-info generators of BundleJsonParser live with the other content tools: nothing in the
// game calls them.
#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "game/content/BundleJsonParser.h"

namespace Glyphor {

namespace {

void LogNumber(const std::string& prefix, int64_t value) {
    engine::Log::Info(prefix + std::to_string(value));
}

}  // namespace

// The break follows the last entry too: {"a", "b"} gives "a\nb\n", and an empty list gives an
// empty text.
std::string BundleJsonParser::ListToText(const std::vector<std::string>& list) {
    std::string text;
    for (const std::string& entry : list) text += entry + "\n";
    return text;
}

// Works in two passes: the first adds up the levels of the base worlds, and the second builds the
// list once the rest of maxLevels has been turned into a world count. maxLevels only sets how many
// worlds there are; the levels of each chapter come from GetChapterInfo.
std::optional<std::string> BundleJsonParser::GeneratePackInfoBase(int32_t maxLevels) const {
    if (ChapterColors.empty()) {
        engine::Log::Error("Tovo.WORLDS.No chapter colours: cannot colour the worlds");
        return std::nullopt;
    }
    constexpr int32_t levelsPerWorld = 300;
    constexpr int32_t baseWorlds = 75;
    int32_t levelsUsed = 0;
    for (int32_t world = 0; world < baseWorlds; ++world)
        for (int32_t chapter = 0; chapter < GetChaptersPerWorld(world); ++chapter)
            levelsUsed += GetLevelsPerChapter(world, chapter);
    const int32_t levelsRemaining = maxLevels - levelsUsed;
    // Integer division drops a partial world: 1000 remaining levels give 3 extra worlds and leave
    // 100 unassigned. A maxLevels below levelsUsed can make this negative and shorten the list:
    // -650 remaining gives -2, so 73 worlds.
    const int32_t extraWorlds = levelsRemaining / levelsPerWorld;
    const int32_t totalWorlds = baseWorlds + extraWorlds;

    PackBundleInfo_List list;
    int32_t chapters = 0;
    // Sums the counts really put in the list. It can differ from maxLevels, because extra worlds
    // are budgeted at a flat levelsPerWorld.
    int64_t levelsAdded = 0;
    for (int32_t world = 0; world < totalWorlds; ++world) {
        PackBundleInfo info;
        info.bundleName = GetBundleForWorld(world);
        info.color = GetColorForWorld(world);
        for (int32_t chapter = 0; chapter < GetChaptersPerWorld(world); ++chapter) {
            const CategoryBundleInfo chapterInfo = GetChapterInfo(world, chapter);
            info.categoryInfos.push_back(chapterInfo);
            ++chapters;
            levelsAdded += chapterInfo.LevelCount;
            engine::Log::Info("Tovo.W: " + std::to_string(world) + " chapter: " + std::to_string(chapter) +
                              " Levels: " + std::to_string(chapterInfo.LevelCount) +
                              " levelsAdded: " + std::to_string(levelsAdded));
        }
        list.PackBundleInfos.push_back(std::move(info));
    }
    LogNumber("Tovo.WORLDS.maxLevels: ", maxLevels);
    LogNumber("Tovo.WORLDS.levelsUsed: ", levelsUsed);
    LogNumber("Tovo.WORLDS.extraWorlds: ", extraWorlds);
    LogNumber("Tovo.WORLDS.totalWorlds: ", totalWorlds);
    LogNumber("Tovo.WORLDS.levelsPerWorld: ", levelsPerWorld);
    LogNumber("Tovo.WORLDS.levelsRemaining: ", levelsRemaining);
    LogNumber("Tovo.WORLDS.levelsAdded: ", levelsAdded);
    LogNumber("Tovo.WORLDS.chapter: ", chapters);
    LogNumber("Tovo.WORLDS.PackBundleInfos.Count: ", static_cast<int64_t>(list.PackBundleInfos.size()));
    return list.ToJson();
}

std::optional<std::string> BundleJsonParser::GenerateCountriesPackInfoJSON() const {
    // Both tables must hold something: the modulo and the LandmarksPerCountry.size() - 1 below
    // depend on it.
    if (ChapterColors.empty() || LandmarksPerCountry.empty()) {
        engine::Log::Error("Tovo.WORLDS.No chapter colours or landmark counts: cannot build the countries");
        return std::nullopt;
    }
    const std::vector<int32_t> rewards = CoinsPerLandmark();
    // Only country 0 varies by chapter, climbing 4, 8, 12 and then 15. The limits are exclusive
    // and tested in ascending order, so country 8 gets 15 and country 9 gets 25; from country 74
    // on it is 60.
    const auto levelsFor = [](size_t country, int32_t chapter) -> int32_t {
        if (country == 0) return chapter == 0 ? 4 : chapter == 1 ? 8 : chapter == 2 ? 12 : 15;
        if (country < 9) return 15;
        if (country < 17) return 25;
        if (country < 22) return 30;
        if (country < 37) return 35;
        if (country < 46) return 40;
        if (country < 74) return 45;
        return 60;
    };
    PackBundleInfo_List list;
    int64_t total = 0;
    // Counts landmarks across all countries and is not reset per country, so rewards carry on
    // where the previous country stopped.
    size_t j = 0;
    for (size_t i = 0; i < countryIds.size(); ++i) {
        PackBundleInfo info;
        info.color = ChapterColors[i % ChapterColors.size()];
        // Countries past the end of the table reuse its last count.
        const int32_t chapters = LandmarksPerCountry[std::min(i, LandmarksPerCountry.size() - 1)];
        for (int32_t chapter = 0; chapter < chapters; ++chapter, ++j) {
            CategoryBundleInfo chapterInfo;
            chapterInfo.LevelCount = levelsFor(i, chapter);
            chapterInfo.CoinReward = rewards[std::min(j, rewards.size() - 1)];
            // Overwritten on each pass, so a country keeps the name for its last landmark: with
            // counts 3 and 2, the first two countries use indexes 2 and 4.
            info.bundleName = GetBundleForWorld(static_cast<int32_t>(j));
            total += chapterInfo.LevelCount;
            info.categoryInfos.push_back(chapterInfo);
        }
        list.PackBundleInfos.push_back(std::move(info));
    }
    engine::Log::Info("COMPLETED PACK INFO JSON: TOTAL LEVELS: " + std::to_string(total));
    return list.ToJson();
}

}  // namespace Glyphor
