#pragma once

#include "engine/ui/UiMesh.h"
#include "engine/ui/UiRect.h"

namespace engine {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };
/// Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom, 1 right, 2 top, 3 left.
using FillOrigin = int;

/// Borders of a nine-slice, in local units.
struct SliceBorder {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
};

/// What an image's mesh depends on.
struct ImageGeometry {
    UiRect rect;                      ///< local rect
    UiRect uv{0.0f, 0.0f, 1.0f, 1.0f};  ///< the part of the sprite mapped onto the rect
    Color color = Color::white();
    ImageType type = ImageType::Simple;
    SliceBorder border;               ///< sliced: border in local units
    SliceBorder uvBorder;             ///< sliced: the same border as fractions of the uv rect
    float cornerRadius = 0.0f;        ///< rounded corners in local units (simple and sliced without border)
    int cornerSegments = 6;
    FillMethod fillMethod = FillMethod::Horizontal;
    FillOrigin fillOrigin = 0;
    float fillAmount = 1.0f;
    bool fillClockwise = true;
};

/// Builds the mesh of an image into `out` (cleared first).
void BuildImageMesh(const ImageGeometry& g, UiMesh& out);

}  // namespace engine
