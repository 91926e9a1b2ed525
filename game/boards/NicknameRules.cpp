/*
 * Filters decoded code points into a nickname fit to store, and judges an edit by what the same
 * filter leaves.
 */
#include "game/boards/NicknameRules.h"

#include "engine/data/Unicode.h"

namespace Glyphor {

std::string NicknameRules::Clean(std::string_view text) {
    std::u32string kept;
    for (char32_t cp : engine::Unicode::Decode(text)) {
        if (cp == U'\uFFFD') continue;
        const engine::UnicodeCategory category = engine::Unicode::GetCategory(cp);
        // Format characters include the direction overrides that would turn a row's text around.
        if (category == engine::UnicodeCategory::Control || category == engine::UnicodeCategory::Format)
            continue;
        // Tested after the filters, so dropped characters do not use up the limit: 24 letters with
        // 3 control characters among them all stay.
        if (static_cast<int>(kept.size()) >= MaxLength) break;
        kept.push_back(cp);
    }
    return engine::Unicode::Encode(kept);
}

bool NicknameRules::IsAcceptable(std::string_view text) {
    return !engine::Unicode::TrimWhiteSpace(Clean(text)).empty();
}

}  // namespace Glyphor
