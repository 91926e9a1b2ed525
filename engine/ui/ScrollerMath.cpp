/*
 * Turns a list of cell sizes into start offsets and answers range and jump queries from them.
 * Build must run again after sizes, spacing or padding change, since the queries use its stored
 * results.
 */
#include "engine/ui/ScrollerMath.h"

#include <algorithm>

namespace engine {

void ScrollerLayout::Build(const std::vector<float>& cellSizes, float spacing, float paddingStart, float paddingEnd) {
    sizes_ = cellSizes;
    spacing_ = spacing;
    starts_.resize(sizes_.size());
    float pos = paddingStart;
    for (std::size_t i = 0; i < sizes_.size(); ++i) {
        starts_[i] = pos;
        // No gap follows the last cell: sizes 10 and 20 with spacing 5 and start padding 2 give
        // starts 2 and 17, and the end padding is added at 37.
        pos += sizes_[i] + (i + 1 < sizes_.size() ? spacing : 0.0f);
    }
    contentSize_ = pos + paddingEnd;
}

float ScrollerLayout::MaxScroll(float viewport) const { return std::max(0.0f, contentSize_ - viewport); }

void ScrollerLayout::VisibleRange(float position, float viewport, int& first, int& last) const {
    first = 0;
    last = -1;
    if (sizes_.empty()) return;
    const float end = position + viewport;
    // Starts are sorted: the first visible cell is the last one starting at or before the window's start.
    auto it = std::upper_bound(starts_.begin(), starts_.end(), position);
    int i = it == starts_.begin() ? 0 : static_cast<int>(it - starts_.begin()) - 1;
    if (CellStart(i) + CellSize(i) <= position) ++i;  // it ends before the window (or in a gap)
    if (i >= Count() || CellStart(i) >= end) return;
    first = i;
    // A cell starting exactly at the window's end is left out.
    auto jt = std::lower_bound(starts_.begin(), starts_.end(), end);
    last = static_cast<int>(jt - starts_.begin()) - 1;
    last = std::max(last, first);
}

float ScrollerLayout::JumpPosition(int i, float viewport, float scrollerOffset, float cellOffset, bool useSpacing) const {
    if (sizes_.empty()) return 0.0f;
    i = std::clamp(i, 0, Count() - 1);
    float cellStart = CellStart(i);
    float cellSize = CellSize(i);
    if (useSpacing && i > 0) {
        // Widens the cell by half a gap on both sides, which keeps its centre. Start 100, size 40
        // and spacing 10, centred in a viewport of 200, give 95 + 25 - 100 = 20.
        cellStart -= spacing_ * 0.5f;
        cellSize += spacing_;
    }
    const float pos = cellStart + cellSize * cellOffset - viewport * scrollerOffset;
    return std::clamp(pos, 0.0f, MaxScroll(viewport));
}

}  // namespace engine
