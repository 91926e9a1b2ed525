#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ContextField.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Resources.h"
#include "engine/core/Routine.h"
#include "game/content/PackBundleInfo.h"
#include "game/content/PackInfo.h"
#include "game/framework/SingletonComponent.h"

namespace engine {
struct Sprite;
}

namespace Glyphor {

/// What `BundleJsonParser` keeps per engine context (its static names read the current one).
struct BundleJsonParserState {
    engine::Event<> OnInitialized;
};

/// The computed world: 108 chapters (countries) of landmarks with their level counts, coin rewards,
/// colours and background pictures; built once at start-up, after the word lists, and handed to the
/// game. Also the selectable languages, the extra-word dictionary of the saved language and the
/// chapter levels' entry to the level road.
class BundleJsonParser : public SingletonComponent<BundleJsonParser> {
public:
    /// Raised when the skeleton and the extra-word dictionary are ready.
    static constexpr engine::ContextField<&BundleJsonParserState::OnInitialized> OnInitialized{};

    /// World colours, by world index modulo their count (scene value).
    std::vector<engine::Color> ChapterColors;
    /// Chapters per world by world index, the last entry repeating (scene value).
    std::vector<int32_t> LandmarksPerCountry = {3, 5};
    /// The 106 country ids of the content tools.
    std::vector<std::string> countryIds = {
        "egypt",
        "france",
        "chile",
        "spain",
        "turkey",
        "japan",
        "russia",
        "norway",
        "germany",
        "italy",
        "china",
        "india",
        "brazil",
        "usa",
        "greece",
        "southafrica",
        "sweden",
        "australia",
        "southkorea",
        "taiwan",
        "switzerland",
        "portugal",
        "poland",
        "argentina",
        "malta",
        "mexico",
        "england",
        "finland",
        "colombia",
        "romania",
        "netherlands",
        "kazakhstan",
        "newzealand",
        "iceland",
        "nepal",
        "thailand",
        "cuba",
        "luxembourg",
        "belgium",
        "northmacedonia",
        "peru",
        "bahrain",
        "austria",
        "morocco",
        "philippines",
        "scotland",
        "canada",
        "madagascar",
        "jordan",
        "ireland",
        "maldives",
        "qatar",
        "venezuela",
        "uzbekistan",
        "panama",
        "croatia",
        "guatemala",
        "dominicanrepublic",
        "hungary",
        "denmark",
        "albania",
        "slovakia",
        "lebanon",
        "fiji",
        "uruguay",
        "ecuador",
        "yemen",
        "belarus",
        "vaticancity",
        "monaco",
        "unitedarabemirates",
        "papuanewguinea",
        "costarica",
        "bosniaandherzegovina",
        "estonia",
        "tajikistan",
        "azerbaijan",
        "jamaica",
        "armenia",
        "montenegro",
        "pakistan",
        "georgia",
        "barbados",
        "kuwait",
        "moldova",
        "bulgaria",
        "cambodia",
        "turkmenistan",
        "srilanka",
        "kyrgyzstan",
        "malaysia",
        "czechia",
        "vietnam",
        "israel",
        "singapore",
        "slovenia",
        "hongkong",
        "ukraine",
        "indonesia",
        "bolivia",
        "faroeislands",
        "latvia",
        "ethiopia",
        "mongolia",
        "wales",
        "bangladesh",
    };
    /// The pack JSON as read; only its presence is checked.
    std::optional<PackBundleInfo_List> PackInfos;
    /// The pack JSON resource for Android and for iOS (scene values).
    std::optional<engine::TextAsset> PackInfoTXT;
    std::optional<engine::TextAsset> PackInfoTXT_IOS;
    /// The built skeleton until CleanUp.
    std::vector<std::unique_ptr<PackInfo>> PackInfoList;
    /// The extra-word dictionary of the saved language; nothing when it does not ship.
    std::optional<engine::TextAsset> ExtraWordsFile;
    bool bInitialized = false;

    /// The 30 content language ids, in their fixed order; a new list on each call.
    static std::vector<std::string> languageIds();
    /// The language ids whose chapter, daily and extra-word files all ship, in the same order: the
    /// only ones a player may be offered.
    static std::vector<std::string> ShippedLanguageIds();
    /// Whether a content language id (any letter case) has its three files; never for "az".
    static bool IsLanguageShipped(std::string_view language);
    /// `saved` when it ships; else the device's language when that ships; else English. A saved
    /// language without files would leave the game with raw term keys and no levels.
    static std::string ShippedLanguageOr(std::string_view saved, std::string_view device);

    /// Once: reads the pack JSON, waits for the remote settings (at most 1.5 s), then builds the
    /// skeleton, loads the extra words and raises OnInitialized. A missing or unreadable pack JSON
    /// is logged; the skeleton is built all the same.
    void Initialize();
    /// The 108 worlds with their landmarks and level slots.
    std::vector<std::unique_ptr<PackInfo>> CreatePackInfoSkeleton() const;
    /// The world's record; nothing (logged) outside 0 ... 107.
    std::optional<PackBundleInfo> GetWorldInfo(int32_t world) const;
    int32_t GetChaptersPerWorld(int32_t world) const;
    static int32_t GetLevelsPerChapter(int32_t world, int32_t chapter);
    CategoryBundleInfo GetChapterInfo(int32_t world, int32_t chapter) const;
    int32_t GetCoinPerChapter(int32_t world, int32_t chapter) const;
    /// The remote reward list, read anew; its defaults when it holds no integer.
    std::vector<int32_t> CoinsPerLandmark() const;
    static std::string GetBundleForWorld(int32_t world);
    /// White when no colour is set.
    engine::Color GetColorForWorld(int32_t world) const;
    static std::string BackgroundOverrideCSV();
    static std::string RewardOverrideCSV();
    /// The remote background order; the identity 0 ... 34 when it holds no integer.
    std::vector<int32_t> BackgroundOrderOverride() const;
    std::vector<int32_t> BackgroundOrder() const { return BackgroundOrderOverride(); }
    int32_t GetBackgroundForChapter(int32_t globalChapter) const;
    /// Atlas "bg_<index div 5>" and sprite "<index mod 5>" for 0 ... 34, else "bg_0" and "0".
    static void GetAtlasForImage(int32_t index, std::string& atlasName, std::string& imageName);
    /// The named sprite of the atlas at the resource path; null when either is missing.
    static std::shared_ptr<engine::Sprite> GetImageFromAtlas(std::string_view atlasPath,
                                                             std::string_view spriteName);
    static int32_t GetTotalBGImagesForChapters() { return 35; }
    static int32_t GetMaxWorld() { return 108; }
    /// The global landmark number of a world's landmark: c in world 0, else 5w - 2 + c.
    static int32_t GetTotalChapterFromWorld(int32_t world, int32_t chapter);
    /// "ExtraWords/<saved language, upper case>"; nothing (logged) when it does not ship.
    static std::optional<engine::TextAsset> GetExtraWordsFile();
    /// The decimal integers of a comma list, in order; other pieces are skipped.
    static std::vector<int32_t> GetListFromString(std::string_view text);
    /// Orders two text resources by their names read as integers: -1, 0 or 1.
    static int SortTextAssetList(const engine::TextAsset& a, const engine::TextAsset& b);
    void CleanUp() { PackInfoList.clear(); }

    // Content tools (run by hand): the pack JSON text from the level budget or from the country ids;
    // nothing, logged, when there are no chapter colours or landmark counts to draw from.
    std::optional<std::string> GeneratePackInfoBase(int32_t maxLevels = 23380) const;
    std::optional<std::string> GenerateCountriesPackInfoJSON() const;
    /// Each entry followed by "\n", concatenated.
    static std::string ListToText(const std::vector<std::string>& list);

    /// The text of chapter level n from the scene's word-list parser ("" when there is no parser or
    /// no such level).
    static std::string ChapterLevelText(int32_t level);
    /// The same text, handed to the callback at once.
    static void GetChapterLevelFile(int32_t level, const std::function<void(const std::string&)>& callback);

private:
    engine::Routine BuildAfterRemoteSettings();
    /// The list of a remote comma list, or the defaults (warned once per bad text).
    std::vector<int32_t> RemoteList(const std::string& text, std::string_view defaults, std::string_view key,
                                    std::optional<std::string>& warnedFor) const;

    mutable std::optional<std::string> warnedBackgroundCsv_;
    mutable std::optional<std::string> warnedRewardCsv_;
};

}  // namespace Glyphor
