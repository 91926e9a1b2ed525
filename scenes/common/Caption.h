#pragma once

#include <string>
#include <utility>

namespace scenes {

/// A caption of the scenes: its term in assets/Localization, and the English it reads as until the
/// terms are loaded (kept equal to the terms' English by a test).
struct Caption {
    const char* term = nullptr;
    const char* english = "";
};

/// What a label says: fixed text shown as it stands (a number, a glyph, a name, text the game fills
/// in later), or a caption that follows the current language.
struct LabelText {
    LabelText() = default;
    LabelText(const char* fixed) : text(fixed) {}
    LabelText(std::string fixed) : text(std::move(fixed)) {}
    LabelText(Caption c) : text(c.english), caption(c) {}

    /// The text shown when built.
    std::string text;
    /// Set for a caption: the label then re-reads its term on every language change.
    Caption caption;
};

}  // namespace scenes
