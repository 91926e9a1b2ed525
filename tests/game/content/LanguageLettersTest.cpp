/*
 * Checks that a language code leads to its locale and that text is put into capitals by that
 * locale's rules, using the saved language when the caller gives no code.
 */
#include "game/content/LanguageLetters.h"

#include <gtest/gtest.h>

#include "engine/backend/headless/TestHost.h"
#include "game/saves/PlayerPrefsTovo.h"
#include "game/saves/PlayerProfile.h"

namespace {

using Glyphor::LanguageLetters;

TEST(LanguageLetters, TheGamesOwnCodesFollowTheirStandardLocales) {
    struct Case {
        const char* code;
        const char* locale;
    };
    // GR and TR show that case in the code does not matter; ja and the empty code come back
    // unchanged.
    const Case cases[] = {{"cz", "cs"}, {"dk", "da"}, {"gr", "el"}, {"se", "sv"}, {"ua", "uk"}, {"al", "sq"},
                          {"no", "nb"}, {"GR", "el"}, {"TR", "tr"}, {"ja", "ja"}, {"", ""}};
    for (const Case& c : cases) EXPECT_EQ(LanguageLetters::LocaleFor(c.code), c.locale) << c.code;
}

TEST(LanguageLetters, LettersShowInTheirLanguagesCapitals) {
    struct Case {
        const char* code;
        const char* text;
        const char* shown;
    };
    // Turkish keeps its two i's apart, so ıi gives Iİ, while English turns both into I. The Greek
    // capital drops the accent of ά.
    const Case cases[] = {
        {"tr", "ıi", "Iİ"},       {"en", "ıi", "II"},     {"gr", "σοφοσ", "ΣΟΦΟΣ"}, {"gr", "ά", "Α"},
        {"ja", "ごま", "ごま"},   {"ua", "їжак", "ЇЖАК"}, {"de", "säge", "SÄGE"},   {"cz", "řeka", "ŘEKA"},
        {"lt", "ąžuolas", "ĄŽUOLAS"},
    };
    for (const Case& c : cases) EXPECT_EQ(LanguageLetters::ToDisplay(c.text, c.code), c.shown) << c.code;
}

TEST(LanguageLetters, WithoutACodeTheSavedLanguageDecides) {
    engine::TestHost host;
    PlayerPrefsTovo::Init(host.dataDir());
    PlayerProfile::SetSavedLanguage("tr");
    EXPECT_EQ(LanguageLetters::ToDisplay("kir"), "KİR");
    // The new language must count from the next call on.
    PlayerProfile::SetSavedLanguage("en");
    EXPECT_EQ(LanguageLetters::ToDisplay("kir"), "KIR");
}

}  // namespace
