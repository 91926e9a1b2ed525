/*
 * Turns text into the capitals of a content language: the language code is lower-cased, mapped to
 * a standard locale where the table has an entry, and that locale's case rules do the
 * upper-casing. The shorter forms differ only in where they take the code from.
 */
#include "game/content/LanguageLetters.h"

#include <array>
#include <utility>

#include "engine/data/Unicode.h"
#include "engine/loc/Localization.h"
#include "game/saves/PlayerProfile.h"

namespace Glyphor {

namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 7> kLocales = {{
    {"al", "sq"}, {"cz", "cs"}, {"dk", "da"}, {"gr", "el"}, {"no", "nb"}, {"se", "sv"}, {"ua", "uk"},
}};

}  // namespace

std::string LanguageLetters::LocaleFor(std::string_view code) {
    const std::string lower = engine::Unicode::AsciiToLower(code);
    for (const auto& [game, locale] : kLocales)
        if (game == lower) return std::string(locale);
    // A code without an entry passes through, so "DE" gives "de".
    return lower;
}

std::string LanguageLetters::ToDisplay(std::string_view text, std::string_view code) {
    return engine::Unicode::ToUpperForLocale(text, LocaleFor(code));
}

std::string LanguageLetters::ToDisplay(std::string_view text) {
    return ToDisplay(text, PlayerProfile::SavedLanguage());
}

std::string LanguageLetters::CaptionToDisplay(std::string_view text,
                                              const engine::Localization* localization) {
    // A library with no current language counts like no library.
    if (localization == nullptr || localization->CurrentLanguage().empty()) return ToDisplay(text);
    return ToDisplay(text, localization->CurrentLanguage());
}

}  // namespace Glyphor
