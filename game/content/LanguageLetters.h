#pragma once

#include <string>
#include <string_view>

namespace engine {
class Localization;
}

namespace Glyphor {

/// How a content language shows its letters. Levels, their ids and the dictionary keep the lower-case
/// letters of the word lists; only what is drawn goes through here.
class LanguageLetters {
public:
    LanguageLetters() = delete;

    /// The locale whose case rules a content language id follows: the game's own codes map to the
    /// standard ones ("cz" cs, "dk" da, "gr" el, "se" sv, "ua" uk, "al" sq, "no" nb), others stay as
    /// they are, lower-cased; "" stays "".
    static std::string LocaleFor(std::string_view code);
    /// Text upper-cased by the language's own rules, for display only (Turkish i to İ, ı to I;
    /// Greek σ to Σ; kana unchanged).
    static std::string ToDisplay(std::string_view text, std::string_view code);
    /// The same for the saved language.
    static std::string ToDisplay(std::string_view text);
    /// A translated caption in the capitals of the language it is shown in (the library's current
    /// one; the saved one without a library).
    static std::string CaptionToDisplay(std::string_view text, const engine::Localization* localization);
};

}  // namespace Glyphor
