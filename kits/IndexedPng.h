#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace kits {

/// A palette picture: one byte per pixel indexing up to 256 opaque colours, row by row from the top.
struct IndexedPicture {
    int width = 0;
    int height = 0;
    std::vector<std::array<std::uint8_t, 3>> palette;
    std::vector<std::uint8_t> pixels;

    IndexedPicture(int w, int h, std::uint8_t fill = 0);
    /// Fills the rectangle, clipped to the picture.
    void FillRect(int x, int y, int w, int h, std::uint8_t colour);
    /// Fills the ellipse inside the rectangle, clipped to the picture.
    void FillEllipse(int x, int y, int w, int h, std::uint8_t colour);
};

/// The picture as PNG bytes (colour type 3, deflated); empty when it is malformed.
std::string EncodePng(const IndexedPicture& picture);

}  // namespace kits
