/*
 * Requests relayouts and turns the child alignment into a fraction per axis.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/ui/LayoutRebuilder.h"

namespace engine {

void LayoutGroup::SetDirty() {
    if (RectTransform* rt = GetRectTransform()) LayoutRebuilder::MarkForRebuild(*rt);
}

float LayoutGroup::AlignmentAlong(int axis) const {
    // Relies on three anchors per row: value 5 is column 2, row 1, giving 1.0 across and 0.5 down.
    const int a = static_cast<int>(childAlignment);
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

}  // namespace engine
