#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/Text.h"

namespace Glyphor {

/// Places the glyphs of the label beside it evenly on a circle: the first at the top, the others
/// counter-clockwise, each kept upright.
class LevelPreviewText : public engine::Behaviour, public engine::GlyphModifier {
public:
    /// Radius of the circle, in the label's local units.
    float radius = 0.0f;

    void ModifyGlyphs(std::vector<engine::GlyphQuad>& glyphs) override;
    /// The label beside it, or null.
    engine::Text* Label() const { return GetComponent<engine::Text>(); }
};

}  // namespace Glyphor
