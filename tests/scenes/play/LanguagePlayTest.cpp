// The first three levels of other languages over the shipped assets, played as a player plays: the
// letters read off the wheel in the language's own capitals and traced with the pointer.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/data/SaveFile.h"
#include "engine/data/Unicode.h"
#include "game/content/LanguageLetters.h"
#include "game/puzzle/ExtraWordsPopup.h"
#include "game/puzzle/LoadExtraWordsWorker.h"
#include "game/puzzle/SelectedLetters.h"
#include "game/puzzle/WordBoardCell.h"
#include "tests/scenes/play/PlayKit.h"

namespace play_test {
namespace {

using Glyphor::LanguageLetters;

struct Language {
    std::string code;
    /// Whether a found word must hold a letter outside ASCII (ä, ı, ł ...); levels after the third
    /// are played until one is found, up to the twelfth.
    bool accentedWord;
};

constexpr int kLastLevelForAccents = 12;

std::string CodeOf(const ::testing::TestParamInfo<Language>& info) { return info.param.code; }
void PrintTo(const Language& language, std::ostream* out) { *out << language.code; }

/// The three word files of a language, as the game loads them.
std::vector<std::filesystem::path> WordFiles(const std::string& code) {
    const std::filesystem::path assets = AssetsDir();
    const std::string upper = engine::Unicode::AsciiToUpper(code);
    return {assets / "Chapters" / ("CHAPTERS_" + upper + ".txt"),
            assets / "Events" / "DailyChallenge" / (code + ".txt"), assets / "ExtraWords" / (upper + ".txt")};
}

bool IsAscii(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

/// The wheel letters, one each, that spell `letters` (compared through `key`); "" when they do not.
template <typename Key>
std::string Spell(const std::u32string& letters, const std::vector<std::string>& wheel, Key key) {
    std::vector<bool> used(wheel.size(), false);
    std::string traced;
    for (char32_t c : letters) {
        const std::string letter = engine::Unicode::Encode(c);
        std::size_t i = 0;
        while (i < wheel.size() && (used[i] || key(wheel[i]) != letter)) ++i;
        if (i == wheel.size()) return "";
        used[i] = true;
        traced += wheel[i];
    }
    return traced;
}

/// A traced word off the board whose folded form is a dictionary word, words with a letter outside
/// ASCII first; "" if none. Dictionary words spelled by the wheel's own letters come first; then
/// those whose folded letters the wheel's letters (folded alike) spell, as an accented entry is
/// found from plain wheel letters.
std::string ExtraWordFrom(const std::vector<std::string>& wheel, const std::vector<std::string>& board,
                          const std::vector<std::string>& dictionary, std::size_t shortest) {
    using Glyphor::LoadExtraWordsWorker;
    const auto same = [](const std::string& letter) { return letter; };
    const auto folded = [](const std::string& letter) { return LoadExtraWordsWorker::Fold(letter); };
    for (bool fold : {false, true}) {
        std::string plain;
        for (const std::string& entry : dictionary) {
            const std::size_t length = engine::Unicode::CodePointCount(entry);
            if (length < shortest || length > wheel.size()) continue;
            const std::string traced =
                fold ? Spell(engine::Unicode::Decode(LoadExtraWordsWorker::Fold(entry)), wheel, folded)
                     : Spell(engine::Unicode::Decode(entry), wheel, same);
            if (traced.empty() || std::find(board.begin(), board.end(), traced) != board.end()) continue;
            if (!IsAscii(traced)) return traced;
            if (plain.empty()) plain = traced;
        }
        if (!plain.empty()) return plain;
    }
    return "";
}

struct LanguagePlay : PlayFixture, ::testing::WithParamInterface<Language> {
    std::string code;
    std::vector<std::string> dictionary;  // the extra-word list, lower-cased, in file order

    /// The labels a player reads for a word, one per letter.
    std::vector<std::string> Labels(const std::string& word) const {
        std::vector<std::string> labels;
        for (char32_t c : engine::Unicode::Decode(word))
            labels.push_back(LanguageLetters::ToDisplay(engine::Unicode::Encode(c), code));
        return labels;
    }

    /// Presses the free wheel letters showing the labels, dragging from one to the next, and
    /// releases; checks that the selected-letters display shows the letters so far as they go.
    void TraceLabels(const std::vector<std::string>& labels) {
        std::vector<engine::Vector2> points;
        std::vector<const Glyphor::LetterUI*> used;
        for (const std::string& label : labels) {
            const Glyphor::LetterUI* pick = nullptr;
            for (const auto& ref : Wheel()->letterUIs) {
                if (ref && std::find(used.begin(), used.end(), ref.Get()) == used.end() &&
                    ref->letterText->GetText() == label) {
                    pick = ref.Get();
                    break;
                }
            }
            ASSERT_NE(pick, nullptr) << "no free letter " << label << " on the wheel";
            used.push_back(pick);
            points.push_back(ScreenOf(*pick->RectT()));
        }
        auto* display = engine::FindObjectOfType<Glyphor::SelectedLetters>();
        ASSERT_NE(display, nullptr);
        engine::EventSystem* events = engine::EventSystem::Current();
        events->PointerDown(0, points.front());
        host->RunFrame();
        EXPECT_EQ(display->selectedLettersText->GetText(), labels.front());
        std::string shown = labels.front();
        for (std::size_t i = 1; i < points.size(); ++i) {
            for (int s = 1; s <= 6; ++s) {
                events->PointerMove(0, engine::Vector2::LerpUnclamped(points[i - 1], points[i],
                                                                      static_cast<float>(s) / 6.0f));
                host->RunFrame();
            }
            shown += labels[i];
            EXPECT_EQ(display->selectedLettersText->GetText(), shown);
        }
        events->PointerUp(0, points.back());
        host->RunFrame();
    }

    /// The letters the wheel's letters stand for.
    std::vector<std::string> WheelLetters() {
        std::vector<std::string> letters;
        for (const auto& ref : Wheel()->letterUIs)
            if (ref) letters.push_back(ref->letter);
        return letters;
    }

    /// A dictionary word spelled by the wheel's letters that is not a board word; "" if none.
    std::string ExtraWordOnTheWheel() {
        std::vector<std::string> board;
        for (const auto& w : Level().levelData->Words()) board.push_back(w.LowerWord());
        return ExtraWordFrom(WheelLetters(), board, dictionary, code == "ja" ? 2 : 3);
    }

    /// Every cell of the found board words shows its letter in the language's capitals.
    void ExpectBoardInCapitals() {
        auto* grid = engine::GameObject::Find("WordBoardGrid")->GetComponent<Glyphor::WordBoardGrid>();
        for (const auto& w : Level().levelData->Words()) {
            const std::u32string letters = engine::Unicode::Decode(w.LowerWord());
            for (std::size_t i = 0; i < letters.size(); ++i) {
                const int row = w.BoardRowStartIndex + (w.IsVerticalOnBoard ? static_cast<int>(i) : 0);
                const int col = w.BoardColStartIndex + (w.IsVerticalOnBoard ? 0 : static_cast<int>(i));
                Glyphor::WordBoardCell* cell = grid->CellAt(row, col);
                ASSERT_NE(cell, nullptr) << w.LowerWord();
                EXPECT_EQ(cell->letterText->GetText(),
                          LanguageLetters::ToDisplay(engine::Unicode::Encode(letters[i]), code))
                    << w.LowerWord() << " letter " << i;
            }
        }
    }
};

TEST_P(LanguagePlay, LevelsOneToThreeByTracingTheWheelsCapitals) {
    code = GetParam().code;
    for (const std::filesystem::path& file : WordFiles(code)) {
        // The content step of the build makes these; a missing one is a failure, never a skip.
        ASSERT_TRUE(std::filesystem::is_regular_file(file))
            << file << " is missing: run `bash scripts/content/build_languages.sh " << code << "` (make content)";
    }
    {
        std::istringstream lines(test_support::ReadWholeFile(WordFiles(code)[2]));
        for (std::string line; std::getline(lines, line);) {
            std::string word = engine::Unicode::ToLowerWord(engine::Unicode::TrimWhiteSpace(line));
            if (!word.empty()) dictionary.push_back(std::move(word));
        }
    }
    engine::SaveFile store(dataDir);
    store.Set<std::string>("SaveFile.es3", "SavedLanguage", code);
    ASSERT_EQ(store.Store("SaveFile.es3"), engine::SaveStatus::Ok);
    Launch();
    ASSERT_EQ(PlayerProfile::SavedLanguage(), code) << "the language's files were not taken as shipped";
    // The dictionary is read on its own thread; a large list under the sanitizers takes a while.
    ASSERT_TRUE(host->RunUntil([this] { return Game().allWords != nullptr; }, 200000)) << "no dictionary";

    bool extraFound = false;
    bool accentedFound = false;
    for (int level = 1; level <= 3 || (GetParam().accentedWord && !accentedFound && level <= kLastLevelForAccents);
         ++level) {
        SCOPED_TRACE(code + " level " + std::to_string(level));
        ASSERT_EQ(LevelNumber(), level);
        // The wheel shows each of the level's own letters in capitals.
        for (const auto& ref : Wheel()->letterUIs)
            EXPECT_EQ(ref->letterText->GetText(), LanguageLetters::ToDisplay(ref->letter, code));

        if (!extraFound || (GetParam().accentedWord && !accentedFound)) {
            const std::string extra = ExtraWordOnTheWheel();
            if (!extra.empty()) {
                SCOPED_TRACE("extra word " + extra);
                TraceLabels(Labels(extra));
                EXPECT_TRUE(Playing("word-extra"));
                ASSERT_FALSE(Level().levelSaveData->foundExtraWords.empty());
                EXPECT_EQ(Level().levelSaveData->foundExtraWords.back(), extra);
                extraFound = true;
                accentedFound = accentedFound || !IsAscii(extra);
                Settle(0.5f);
                // The extra-word list shows it in capitals.
                Tap("ExtraWordsButton");
                Settle(0.5f);
                auto* popups = zentu::PopupManager::Instance();
                auto* list = dynamic_cast<Glyphor::ExtraWordsPopup*>(
                    popups->GetPopupById(scenes::MainScene::ExtraWordsPopupId));
                ASSERT_NE(list, nullptr);
                ASSERT_FALSE(list->usedElements.empty());
                EXPECT_EQ(list->usedElements.back()->word->GetText(), LanguageLetters::ToDisplay(extra, code));
                Tap("CloseButton");
                Settle(0.5f);
            }
        }

        const std::string id = LevelId();
        std::vector<Glyphor::WordData> words = Level().levelData->Words();
        for (const Glyphor::WordData& w : words) {
            if (IsFound(w.Word)) continue;  // completed by crossing words
            SCOPED_TRACE("board word " + w.LowerWord());
            TraceLabels(Labels(w.LowerWord()));
            if (LevelId() != id) break;
            EXPECT_TRUE(IsFound(w.Word));
            accentedFound = accentedFound || !IsAscii(w.LowerWord());
            Settle(0.3f);
        }
        if (LevelId() == id) ExpectBoardInCapitals();
        PlayNext(id);
    }
    EXPECT_GE(PlayerProfile::MaxLevel(), 3);
    EXPECT_EQ(LevelNumber(), PlayerProfile::MaxLevel() + 1);
    EXPECT_TRUE(extraFound) << "no dictionary word off the board on the wheels played";
    if (GetParam().accentedWord) EXPECT_TRUE(accentedFound) << "no word with a letter outside ASCII found";
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguagePlay,
                         ::testing::Values(Language{"ru", false}, Language{"gr", false}, Language{"ja", false},
                                           Language{"de", true}, Language{"fr", false}, Language{"tr", true},
                                           Language{"pl", true}),
                         CodeOf);

}  // namespace
}  // namespace play_test
