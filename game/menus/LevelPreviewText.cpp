/*
 * Moves a label's glyph boxes onto a circle around the local origin, changing their centres but
 * not their sizes. The step comes from the text's length, or from the glyph count without a label.
 */
#include "game/menus/LevelPreviewText.h"

#include <cmath>

#include "engine/data/Unicode.h"

namespace Glyphor {

void LevelPreviewText::ModifyGlyphs(std::vector<engine::GlyphQuad>& glyphs) {
    const engine::Text* label = Label();
    const std::size_t n =
        label != nullptr ? engine::Unicode::CodePointCount(label->GetText()) : glyphs.size();
    if (n == 0) return;
    constexpr double kPi = 3.14159265358979323846;
    for (std::size_t k = 0; k < glyphs.size(); ++k) {
        // With 4 letters and radius 10, k = 1 gives 90 degrees and the centre (-10, 0).
        const double angle = (360.0 / static_cast<double>(n)) * static_cast<double>(k) * kPi / 180.0;
        // The up vector turned counter-clockwise.
        const float cx = static_cast<float>(-std::sin(angle)) * radius;
        const float cy = static_cast<float>(std::cos(angle)) * radius;
        engine::UiRect& box = glyphs[k].box;
        const float halfWidth = box.Width() * 0.5f;
        const float halfHeight = box.Height() * 0.5f;
        box = {cx - halfWidth, cy - halfHeight, cx + halfWidth, cy + halfHeight};
    }
}

}  // namespace Glyphor
