// A level of each kind of alphabet, from a word-list line to a judged word: the wheel shows the
// letters in the language's own capitals, a trace over those labels gives the level's own lower-case
// letters, and the verdict finds board words and (folded) dictionary words from them.

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/data/Unicode.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/LanguageLetters.h"
#include "game/content/LevelData.h"
#include "game/content/LevelSaveData.h"
#include "game/content/LevelWordLists.h"
#include "game/framework/glyphor/LineGraphic.h"
#include "game/puzzle/BoardProgress.h"
#include "game/puzzle/LetterUI.h"
#include "game/puzzle/LetterWheel.h"
#include "game/puzzle/LoadExtraWordsWorker.h"
#include "tests/game/puzzle/BoardCellKit.h"

namespace Glyphor {
namespace {

// Used twice, to place the wheel and to turn a letter's position inside the wheel into a screen
// point, so the two cannot drift apart.
constexpr engine::Vector2 kWheelCentre{0, -400};

// One traced word and the verdict it must get. The recorded text is checked for extra words alone
// and stays empty for the other verdicts.
struct Trace {
    std::string word;
    WordVerdict verdict;
    /// How an extra word shows in the extra-word list.
    std::string recorded = "";
};

struct LanguageCase {
    std::string code;
    /// One chapter line.
    std::string line;
    /// The extra-word list as shipped: full forms, accents and all.
    std::string dictionary;
    /// Labels the wheel must show, in any order.
    std::vector<std::string> labels;
    // Played in order against one saved progress, so an earlier trace can change a later verdict:
    // in Turkish "kır" is first an extra word and then already found.
    std::vector<Trace> traces;
};

// The labels hold as many copies of a letter as the most demanding single word needs. For
// "kırk,kir,ırk" that is two K for "kırk" and one each of I, İ and R. "rik" can be traced from
// these letters but is in neither list, so it is invalid.
const LanguageCase kCases[] = {
    {"tr", "kırk,kir,ırk", "kırk\nkir\nırk\nkır\n", {"K", "K", "I", "İ", "R"},
     {{"kır", WordVerdict::ExtraWord, "KIR"},  // not the board's "kir": ı and i stay two letters
      {"kir", WordVerdict::BoardWord},
      {"kırk", WordVerdict::BoardWord},
      {"kır", WordVerdict::AlreadyFound},
      {"rik", WordVerdict::Invalid}}},
    {"de", "säge,gas", "Säge\ngas\nsag\nsäe\n", {"S", "Ä", "G", "E", "A"},
     {{"säe", WordVerdict::ExtraWord, "SÄE"},  // found through the folded dictionary
      {"säge", WordVerdict::BoardWord},
      {"gas", WordVerdict::BoardWord}}},
    {"ru", "война,вой", "война\nвой\nной\nона\n", {"В", "О", "Й", "Н", "А"},
     {{"ной", WordVerdict::ExtraWord, "НОЙ"},
      {"она", WordVerdict::ExtraWord, "ОНА"},
      {"вой", WordVerdict::BoardWord},
      {"война", WordVerdict::BoardWord}}},
    {"gr", "ποσο,σου", "πόσο\nσου\nόπου\n", {"Π", "Ο", "Σ", "Ο", "Υ"},
     {{"οπου", WordVerdict::ExtraWord, "ΟΠΟΥ"},  // the dictionary's όπου, from letters without tonos
      {"σου", WordVerdict::BoardWord},
      {"ποσο", WordVerdict::BoardWord}}},
    {"ja", "たまご,たま", "たまご\nたま\nごま\n", {"た", "ま", "ご"},
     {{"ごま", WordVerdict::ExtraWord, "ごま"},
      {"たま", WordVerdict::BoardWord},
      {"たまご", WordVerdict::BoardWord}}},
    {"pl", "łąka,kła", "łąka\nkła\nłka\n", {"Ł", "Ą", "K", "A"},
     {{"łka", WordVerdict::ExtraWord, "ŁKA"},
      {"kła", WordVerdict::BoardWord},
      {"łąka", WordVerdict::BoardWord}}},
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it has to stay
// in the namespace of LanguageCase. Failures then name the language and its words instead of
// dumping bytes.
void PrintTo(const LanguageCase& c, std::ostream* out) { *out << c.code << " " << c.line; }

// Builds a working wheel with a line and a letter template, and collects in `traced` the words it
// reports. The tests reach it through pointer events rather than by calling its selection code.
struct TracedWords : ::testing::TestWithParam<LanguageCase> {
    puzzle_test::PuzzleViewKit kit;
    engine::RectTransform& rt = kit.Rect("wheel", kWheelCentre, {600, 600});
    LetterWheel& wheel = *rt.gameObject()->AddComponent<LetterWheel>();
    std::vector<std::string> traced;

    TracedWords() {
        rt.gameObject()->AddComponent<engine::Image>()->SetColor({0, 0, 0, 0});
        auto& line = *kit.Rect("line", {}, {600, 600}, &rt).gameObject()->AddComponent<UILine>();
        // The line's rect covers the whole 600 x 600 wheel, so it is taken out of raycasts to keep
        // it from catching the pointer meant for the letters.
        line.raycastTarget = false;
        wheel.uiLine = &line;
        wheel.letterUITemplate = puzzle_test::LetterTemplate();
        wheel.playSound = [](const std::string&) {};
        wheel.Initialize();
        wheel.OnWordSelected.Add(&wheel, [this](const std::string& s) { traced.push_back(s); });
    }

    /// Presses, one after the other, the free letters whose labels read the word in capitals.
    std::string TraceByLabels(const std::string& word, const std::string& code) {
        // Splits the word into code points, not bytes, since "ı" or "た" takes several bytes in
        // UTF-8. The word must not be empty, because the first and last points are read without a
        // check.
        std::vector<engine::Vector2> points;
        std::vector<const LetterUI*> used;
        for (char32_t c : engine::Unicode::Decode(word)) {
            const std::string label = LanguageLetters::ToDisplay(engine::Unicode::Encode(c), code);
            const LetterUI* pick = nullptr;
            for (const auto& ref : wheel.letterUIs) {
                // A letter already in the path is skipped, so the second "k" of "kırk" picks the
                // other K label.
                if (std::find(used.begin(), used.end(), ref.Get()) == used.end() &&
                    ref->letterText->GetText() == label) {
                    pick = ref.Get();
                    break;
                }
            }
            if (pick == nullptr) {
                // This records a failure without ending the test. The empty string returned then
                // fails the caller's comparison with the expected word too.
                ADD_FAILURE() << "no free letter " << label << " for " << word;
                return "";
            }
            used.push_back(pick);
            points.push_back(puzzle_test::PuzzleViewKit::Screen(kWheelCentre + pick->RectT()->anchoredPosition()));
        }
        // Cleared per gesture, so that the count at the end covers this trace alone.
        traced.clear();
        kit.events->PointerDown(0, points.front());
        kit.Frame();
        for (std::size_t i = 1; i < points.size(); ++i) {
            // Moves in eight steps per leg with a frame after each, as a dragged finger would. At
            // s = 8 the factor is 1, so the leg ends exactly on the letter's centre.
            for (int s = 1; s <= 8; ++s) {
                kit.events->PointerMove(0, engine::Vector2::LerpUnclamped(points[i - 1], points[i], s / 8.0f));
                kit.Frame();
            }
        }
        kit.events->PointerUp(0, points.back());
        kit.Frame();
        // One gesture must report one word. No report or several both give an empty string, which
        // matches none of the expected words.
        return traced.size() == 1 ? traced.front() : "";
    }
};

TEST_P(TracedWords, WheelLettersShowInCapitalsAndTraceAsTheLevelsOwnLetters) {
    const LanguageCase& c = GetParam();
    // The language is given in two places, the player profile here and the word lists' own hook
    // below, and they must agree for the case to make sense.
    PlayerProfile::SetSavedLanguage(c.code);

    LevelWordLists lists;
    lists.SavedLanguage = [&c] { return c.code; };
    lists.LoadTextResource = [&c](const std::string& path) -> std::optional<std::string> {
        // Only chapter paths yield text, and other resources count as absent, so the level can
        // come from nothing but this case's line.
        return path.starts_with("Chapters/") ? std::optional<std::string>(c.line) : std::nullopt;
    };
    lists.ParseAllLevelFiles();
    const std::string json = lists.GetLevelFromFileIndex(1, FileGameMode::CHAPTER);
    ASSERT_FALSE(json.empty()) << c.line;
    LevelData level(json);
    ASSERT_FALSE(level.Id().empty());
    // The level text keeps the word list's own letters: display casing never reaches it or its id.
    EXPECT_NE(json.find("\"letters\":\"" + level.LevelLetters() + "\""), std::string::npos) << json;
    // Lower-casing changes nothing, which shows that the letters are in lower case already.
    EXPECT_EQ(engine::Unicode::ToLowerWord(level.LevelLetters()), level.LevelLetters());
    // Commas separate the words, so the count is commas plus one: "kırk,kir,ırk" has two commas
    // and three words.
    ASSERT_EQ(level.Words().size(), static_cast<std::size_t>(std::count(c.line.begin(), c.line.end(), ',') + 1));

    std::vector<std::string> words;
    for (const WordData& w : level.Words()) words.push_back(w.LowerWord());
    wheel.Setup(level.LevelLetters(), words, engine::Color::white());
    std::vector<std::string> labels;
    for (const auto& ref : wheel.letterUIs) labels.push_back(ref->letterText->GetText());
    std::vector<std::string> expected = c.labels;
    // Both lists are sorted because the order of letters around the wheel is not part of what is
    // tested. Byte order is enough, as both sides use the same one.
    std::sort(labels.begin(), labels.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(labels, expected);

    LoadExtraWordsWorker worker(c.dictionary);
    // Called directly, so the dictionary is filled before the first verdict reads it.
    worker.Run();
    LevelSaveData progress(level);
    // The rules work on `progress`, which outlives the loop, so an extra word found by one trace
    // is still there for the next.
    BoardProgress rules(level, progress);
    for (const Trace& t : c.traces) {
        SCOPED_TRACE(t.word);
        const std::string word = TraceByLabels(t.word, c.code);
        EXPECT_EQ(word, t.word) << "a trace gives the level's own letters";
        const WordVerdictOutcome outcome = rules.Judge(word, &worker.allWords);
        EXPECT_EQ(outcome.verdict, t.verdict);
        // outcome.word is read only after the verdict says there is a board word to point at.
        if (t.verdict == WordVerdict::BoardWord) EXPECT_EQ(outcome.word->LowerWord(), t.word);
        if (t.verdict == WordVerdict::ExtraWord) {
            // The newest entry must be the traced spelling, not the dictionary's: tracing "οπου"
            // matches "όπου" but is saved without the accent.
            EXPECT_EQ(progress.foundExtraWords.back(), t.word) << "recorded as traced";
            EXPECT_EQ(LanguageLetters::ToDisplay(t.word, c.code), t.recorded);
        }
    }
}

// The language code becomes the test name suffix. GoogleTest requires these suffixes to be unique,
// so a second case for the same language would need another naming rule.
INSTANTIATE_TEST_SUITE_P(Languages, TracedWords, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<LanguageCase>& info) { return info.param.code; });

}  // namespace
}  // namespace Glyphor
