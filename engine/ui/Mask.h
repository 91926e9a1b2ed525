#pragma once

#include "engine/ui/UiComponent.h"

namespace engine {

/// Clips the object's children, in drawing and in pointer hits, to its rect (its screen bounds).
class Mask : public UiBehaviour {
public:
    /// Whether the object's own graphic is drawn; it still takes pointer hits either way.
    bool showMaskGraphic = true;
};

}  // namespace engine
