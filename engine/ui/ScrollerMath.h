#pragma once

#include <vector>

namespace engine {

/// Positions of a virtualised list's cells along its scroll axis, measured from the content's start edge.
class ScrollerLayout {
public:
    /// Rebuilds the offsets from each cell's size.
    void Build(const std::vector<float>& cellSizes, float spacing, float paddingStart, float paddingEnd);

    int Count() const { return static_cast<int>(sizes_.size()); }
    float Spacing() const { return spacing_; }
    /// Distance from the content's start to cell `i`'s start edge.
    float CellStart(int i) const { return starts_[static_cast<std::size_t>(i)]; }
    float CellSize(int i) const { return sizes_[static_cast<std::size_t>(i)]; }
    /// Whole content length, padding included.
    float ContentSize() const { return contentSize_; }
    /// Farthest scroll position: the content's length beyond the viewport (0 when it fits).
    float MaxScroll(float viewport) const;

    /// First and last cell overlapping [position, position + viewport]; first > last when there is none.
    void VisibleRange(float position, float viewport, int& first, int& last) const;

    /// Scroll position that puts cell `i` at `scrollerOffset` of the viewport (0 start, 1 end), with its own
    /// point `cellOffset` (0 start edge, 1 end edge) there; `useSpacing` counts half a gap before the cell.
    /// Clamped to the scrollable range.
    float JumpPosition(int i, float viewport, float scrollerOffset, float cellOffset, bool useSpacing) const;

private:
    std::vector<float> sizes_;
    std::vector<float> starts_;
    float spacing_ = 0.0f;
    float contentSize_ = 0.0f;
};

}  // namespace engine
