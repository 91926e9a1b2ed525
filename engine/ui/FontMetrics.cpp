#include "engine/ui/FontMetrics.h"

namespace engine {

float FixedAdvanceFontMetrics::Advance(char32_t codePoint, float size, FontStyle style) const {
    // Zero-width and control characters take no room, as in a real face.
    if (codePoint < 0x20 || codePoint == 0x200B || codePoint == 0xFEFF) return 0.0f;
    // Bold runs a little wider so layouts that measure styled text see a difference.
    return advance_ * size * (style.bold ? 1.1f : 1.0f);
}

}  // namespace engine
