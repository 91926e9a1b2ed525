/*
 * Computes the game's worlds from fixed level counts, scene values and two remote comma lists,
 * rather than from the pack JSON, which is parsed only to report a bad one. Initialize starts a
 * routine that may wait briefly for the remote settings, then builds the skeleton, loads the extra
 * words and raises OnInitialized. The build goes from world to chapter, and each chapter's picture
 * is chosen by its global number across worlds. The language checks and the chapter level lookup
 * do not depend on that build.
 */
#include "game/content/BundleJsonParser.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Sprite.h"
#include "engine/core/Time.h"
#include "engine/data/Unicode.h"
#include "game/content/CSVLevelParser.h"
#include "game/saves/PlayerProfile.h"
#include "game/services/Firebase_RemoteConfig.h"

namespace Glyphor {

namespace {

// GetMaxWorld and GetTotalBGImagesForChapters in the header repeat these two numbers, so they must
// change together.
constexpr int32_t kWorlds = 108;
constexpr int32_t kPictures = 35;
constexpr std::string_view kDefaultRewards = "50,50";
// In seconds, summed from frame times.
constexpr float kRemoteSettingsWait = 1.5f;

// The same identity order the remote setting defaults to.
std::string IdentityOrder() {
    std::string text;
    for (int32_t i = 0; i < kPictures; ++i) {
        if (i > 0) text += ',';
        text += std::to_string(i);
    }
    return text;
}

// Names are appended piecewise: GCC 12 warns falsely on "literal" + std::to_string in release.
std::string AtlasName(int32_t number) {
    std::string name = "bg_";
    name += std::to_string(number);
    return name;
}

// Accepts a piece only if all of it is one 32-bit integer once outer white space is removed: " +12
// " gives 12, while "", "12a" and "99999999999" give nothing. The plus sign is removed by hand
// because from_chars does not accept one.
std::optional<int32_t> ParseInt(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || (text.front() >= '\t' && text.front() <= '\r')))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || (text.back() >= '\t' && text.back() <= '\r')))
        text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int32_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::vector<std::string> BundleJsonParser::languageIds() {
    return {"af", "al", "az", "bg", "cz", "de", "dk", "en", "es", "fi", "fr", "gr", "hr", "hu", "id",
            "it", "ja", "kk", "lt", "nl", "no", "pl", "pt", "ro", "ru", "se", "sk", "sl", "tr", "ua"};
}

bool BundleJsonParser::IsLanguageShipped(std::string_view language) {
    // The extensions a text resource may carry (see Resources::LoadText).
    const auto ships = [](const std::string& path) {
        return !engine::Resources::Resolve(path, {".txt", ".json", ".csv", ".bytes", ""}).empty();
    };
    const std::string upper = engine::Unicode::AsciiToUpper(language);
    const std::string lower = engine::Unicode::AsciiToLower(language);
    // Only the content's own ids; "az" has no word content of its own, whatever files lie about.
    const std::vector<std::string> ids = languageIds();
    if (lower == "az" || std::find(ids.begin(), ids.end(), lower) == ids.end()) return false;
    // All three files are needed; a language with chapters but no daily challenge or extra words
    // does not count as shipped.
    return ships("Chapters/CHAPTERS_" + upper) &&
           ships("Events/DailyChallenge/" + engine::Unicode::AsciiToLower(language)) &&
           ships("ExtraWords/" + upper);
}

std::string BundleJsonParser::ShippedLanguageOr(std::string_view saved, std::string_view device) {
    if (IsLanguageShipped(saved)) return std::string(saved);
    if (IsLanguageShipped(device)) return std::string(device);
    return "en";
}

std::vector<std::string> BundleJsonParser::ShippedLanguageIds() {
    std::vector<std::string> shipped;
    for (std::string& id : languageIds()) {
        if (IsLanguageShipped(id)) shipped.push_back(std::move(id));
    }
    return shipped;
}

void BundleJsonParser::Initialize() {
    // The flag is set before the routine starts, so a second call during the wait cannot start a
    // second build.
    if (bInitialized) return;
    bInitialized = true;
    const std::optional<engine::TextAsset>& resource =
        engine::Application::platform() == engine::RuntimePlatform::IPhonePlayer ? PackInfoTXT_IOS
                                                                                 : PackInfoTXT;
    if (resource) PackInfos = PackBundleInfo_List::FromJson(resource->text);
    if (!PackInfos) {
        engine::Log::Error(resource
                               ? "Tovo.LOADING.The pack JSON \"" + resource->name + "\" is not a pack list"
                               : std::string("Tovo.LOADING.No pack JSON is set"));
    }
    // The build may still be waiting when Initialize returns, so users of PackInfoList have to
    // wait for OnInitialized.
    StartRoutine(BuildAfterRemoteSettings());
}

engine::Routine BundleJsonParser::BuildAfterRemoteSettings() {
    float waited = 0.0f;
    // The wait ends at the first of three events: the settings arrive, the time runs out, or the
    // open count is 2 or more. A player with a higher count therefore never waits here.
    while (!Tovo::Firebase_RemoteConfig::PropertiesRefreshed && waited < kRemoteSettingsWait &&
           PlayerProfile::TimesAppOpened() < 2) {
        co_await engine::NextFrame{};
        waited += engine::Time::deltaTime();
    }
    PackInfoList = CreatePackInfoSkeleton();
    ExtraWordsFile = GetExtraWordsFile();
    // Raised last, because listeners may expect both the skeleton and the extra words to be in
    // place.
    OnInitialized.Invoke();
}

std::vector<std::unique_ptr<PackInfo>> BundleJsonParser::CreatePackInfoSkeleton() const {
    std::vector<std::unique_ptr<PackInfo>> packs;
    packs.reserve(kWorlds);
    for (int32_t world = 0; world < kWorlds; ++world) {
        // The loop stays inside the range GetWorldInfo accepts, so the optional holds a value and
        // is read unchecked below.
        const std::optional<PackBundleInfo> info = GetWorldInfo(world);
        auto pack = std::make_unique<PackInfo>();
        pack->color = info->color;
        for (size_t chapter = 0; chapter < info->categoryInfos.size(); ++chapter) {
            auto category = std::make_unique<CategoryInfo>();
            category->coinsAwarded = info->categoryInfos[chapter].CoinReward;
            // A negative count is raised to 0 first, as the cast to size_t would turn it into a
            // huge size. The slots are only created here, not filled with level text.
            category->levelFiles.resize(
                static_cast<size_t>(std::max(info->categoryInfos[chapter].LevelCount, 0)));
            category->backgroundIndex =
                GetBackgroundForChapter(GetTotalChapterFromWorld(world, static_cast<int32_t>(chapter)));
            pack->categoryInfos.push_back(std::move(category));
        }
        packs.push_back(std::move(pack));
    }
    return packs;
}

std::optional<PackBundleInfo> BundleJsonParser::GetWorldInfo(int32_t world) const {
    if (world < 0 || world >= kWorlds) {
        engine::Log::Error("Tovo.WORLD DOES NOT EXIST");
        return std::nullopt;
    }
    PackBundleInfo info;
    info.bundleName = GetBundleForWorld(world);
    info.color = GetColorForWorld(world);
    const int32_t chapters = GetChaptersPerWorld(world);
    for (int32_t chapter = 0; chapter < chapters; ++chapter)
        info.categoryInfos.push_back(GetChapterInfo(world, chapter));
    return info;
}

// With the default list {3, 5}, world 0 has 3 chapters and each later world has 5, because the
// clamp repeats the last entry. The fallback for an empty list gives the same counts.
int32_t BundleJsonParser::GetChaptersPerWorld(int32_t world) const {
    if (LandmarksPerCountry.empty()) return world == 0 ? 3 : 5;
    const auto last = static_cast<int32_t>(LandmarksPerCountry.size()) - 1;
    return LandmarksPerCountry[static_cast<size_t>(std::clamp(world, 0, last))];
}

// Only world 0 varies by chapter: 4, 8, 12, then 15. Later worlds go by bands whose upper limits
// are inclusive, so world 8 has 15 levels per chapter and world 9 has 25.
int32_t BundleJsonParser::GetLevelsPerChapter(int32_t world, int32_t chapter) {
    if (world == 0) {
        switch (chapter) {
            case 0:
                return 4;
            case 1:
                return 8;
            case 2:
                return 12;
            default:
                return 15;
        }
    }
    if (world <= 8) return 15;
    if (world <= 16) return 25;
    if (world <= 21) return 30;
    if (world <= 36) return 35;
    if (world <= 45) return 40;
    if (world <= 73) return 45;
    return 60;
}

CategoryBundleInfo BundleJsonParser::GetChapterInfo(int32_t world, int32_t chapter) const {
    return CategoryBundleInfo{GetLevelsPerChapter(world, chapter), GetCoinPerChapter(world, chapter)};
}

// Chapters past the end of the list earn its last entry: with "50,80", chapters 1 to 4 all give
// 80. The list is never empty, since RemoteList falls back to the defaults, so the upper clamp
// limit is at least 0.
int32_t BundleJsonParser::GetCoinPerChapter(int32_t /*world*/, int32_t chapter) const {
    const std::vector<int32_t> coins = CoinsPerLandmark();
    return coins[static_cast<size_t>(std::clamp(chapter, 0, static_cast<int32_t>(coins.size()) - 1))];
}

// Parses the remote text on each call, so a changed setting takes effect at the next read. As the
// skeleton build asks once per chapter, warnedFor remembers the last bad text to log it once; a
// different bad text warns again. The defaults must hold at least one number, because callers
// index the result without checking.
std::vector<int32_t> BundleJsonParser::RemoteList(const std::string& text, std::string_view defaults,
                                                  std::string_view key,
                                                  std::optional<std::string>& warnedFor) const {
    std::vector<int32_t> list = GetListFromString(text);
    if (!list.empty()) return list;
    if (warnedFor != text) {
        warnedFor = text;
        engine::Log::Warning("Tovo.LOADING.The remote " + std::string(key) + " \"" + text +
                             "\" holds no number; using \"" + std::string(defaults) + "\"");
    }
    return GetListFromString(defaults);
}

std::vector<int32_t> BundleJsonParser::CoinsPerLandmark() const {
    return RemoteList(Tovo::Firebase_RemoteConfig::REWARD_OVERRIDE_CSV, kDefaultRewards,
                      "REWARD_OVERRIDE_CSV", warnedRewardCsv_);
}

// Evaluated from left to right, with five pictures to an atlas: world 34 gives "bg_6", and world
// 37 wraps to picture 2 and gives "bg_0".
std::string BundleJsonParser::GetBundleForWorld(int32_t world) {
    return AtlasName(world % kPictures / 5);
}

engine::Color BundleJsonParser::GetColorForWorld(int32_t world) const {
    if (ChapterColors.empty()) return engine::Color::white();
    const auto count = static_cast<int32_t>(ChapterColors.size());
    // The second modulo keeps a negative world in range: with 5 colours, world -1 gives index 4.
    return ChapterColors[static_cast<size_t>(((world % count) + count) % count)];
}

std::string BundleJsonParser::BackgroundOverrideCSV() {
    return Tovo::Firebase_RemoteConfig::BG_OVERRIDE_CSV;
}

std::string BundleJsonParser::RewardOverrideCSV() {
    return Tovo::Firebase_RemoteConfig::REWARD_OVERRIDE_CSV;
}

std::vector<int32_t> BundleJsonParser::BackgroundOrderOverride() const {
    static const std::string kIdentity = IdentityOrder();
    return RemoteList(Tovo::Firebase_RemoteConfig::BG_OVERRIDE_CSV, kIdentity, "BG_OVERRIDE_CSV",
                      warnedBackgroundCsv_);
}

// The order repeats when chapters outnumber its entries: under the identity order, chapter 36 gets
// picture 1. Entries are not range-checked here; GetAtlasForImage shows picture 0 for a number
// outside its range.
int32_t BundleJsonParser::GetBackgroundForChapter(int32_t globalChapter) const {
    const std::vector<int32_t> order = BackgroundOrder();
    const auto count = static_cast<int32_t>(order.size());
    return order[static_cast<size_t>(((globalChapter % count) + count) % count)];
}

void BundleJsonParser::GetAtlasForImage(int32_t index, std::string& atlasName, std::string& imageName) {
    // Any other number shows the first picture, "bg_0" / "0".
    if (index < 0 || index >= kPictures) index = 0;
    // Picture 17 is sprite "2" in atlas "bg_3".
    atlasName = AtlasName(index / 5);
    imageName = std::to_string(index % 5);
}

std::shared_ptr<engine::Sprite> BundleJsonParser::GetImageFromAtlas(std::string_view atlasPath,
                                                                    std::string_view spriteName) {
    const std::shared_ptr<engine::SpriteAtlas> atlas = engine::Resources::LoadSpriteAtlas(atlasPath);
    return atlas ? atlas->GetSprite(spriteName) : nullptr;
}

// World 0 counts as 3 chapters and each later world as 5, so world w starts at 3 + 5(w - 1) = 5w -
// 2: world 2, chapter 1 is number 9. The numbers run on without gaps only while
// LandmarksPerCountry holds those same counts.
int32_t BundleJsonParser::GetTotalChapterFromWorld(int32_t world, int32_t chapter) {
    return world == 0 ? chapter : 5 * world - 2 + chapter;
}

std::optional<engine::TextAsset> BundleJsonParser::GetExtraWordsFile() {
    const std::string path = "ExtraWords/" + engine::Unicode::AsciiToUpper(PlayerProfile::SavedLanguage());
    std::optional<engine::TextAsset> file = engine::Resources::LoadText(path);
    if (!file) engine::Log::Error("Tovo.LOADING.No extra-word list \"" + path + "\"");
    return file;
}

std::vector<int32_t> BundleJsonParser::GetListFromString(std::string_view text) {
    std::vector<int32_t> list;
    size_t start = 0;
    while (start <= text.size()) {
        // The last piece has no comma after it, so min turns npos into the text's end; start then
        // passes the size and the loop stops. "3,,x, 7" gives 3 and 7, and an empty text gives an
        // empty list.
        const size_t end = std::min(text.find(',', start), text.size());
        if (const std::optional<int32_t> value = ParseInt(text.substr(start, end - start)))
            list.push_back(*value);
        start = end + 1;
    }
    return list;
}

int BundleJsonParser::SortTextAssetList(const engine::TextAsset& a, const engine::TextAsset& b) {
    // A name that is not an integer sorts as 0, so it ties with "0" and with other such names.
    const int32_t x = ParseInt(a.name).value_or(0);
    const int32_t y = ParseInt(b.name).value_or(0);
    return x < y ? -1 : (x > y ? 1 : 0);
}

std::string BundleJsonParser::ChapterLevelText(int32_t level) {
    CSVLevelParser* parser = CSVLevelParser::Instance();
    if (parser == nullptr) {
        engine::Log::Error("Tovo.LOADING.No word-list parser for chapter level " + std::to_string(level));
        return "";
    }
    return parser->GetLevelFromFileIndex(level, FileGameMode::CHAPTER);
}

void BundleJsonParser::GetChapterLevelFile(int32_t level,
                                           const std::function<void(const std::string&)>& callback) {
    // The text is fetched even when the callback is empty. Without a parser the callback still
    // runs and receives "".
    const std::string text = ChapterLevelText(level);
    if (callback) callback(text);
}

}  // namespace Glyphor
