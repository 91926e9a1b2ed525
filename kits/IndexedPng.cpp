/*
 * Paints filled shapes into a buffer of palette indices and packs that buffer into a PNG held in
 * memory. The drawing calls clip to the picture and do not check colours; EncodePng checks the
 * indices against the palette, so the palette must be set before encoding. It then deflates the
 * rows with zlib and wraps each part in a checksummed chunk.
 */
#include "kits/IndexedPng.h"

#include <zlib.h>

#include <algorithm>

namespace kits {
namespace {

// PNG integers are big-endian: 640 is written as the bytes 00 00 02 80.
void PutU32(std::string& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((v >> shift) & 0xFF));
}

// The length counts the data alone, while the checksum covers type and data. A 13-byte header thus
// becomes a 25-byte chunk.
void Chunk(std::string& out, const char* type, const std::string& data) {
    PutU32(out, static_cast<std::uint32_t>(data.size()));
    const std::string typed = std::string(type, 4) + data;
    out += typed;
    PutU32(out, static_cast<std::uint32_t>(crc32(0L, reinterpret_cast<const Bytef*>(typed.data()),
                                                 static_cast<uInt>(typed.size()))));
}

}  // namespace

IndexedPicture::IndexedPicture(int w, int h, std::uint8_t fill)
    : width(w), height(h), pixels(static_cast<std::size_t>(std::max(0, w) * std::max(0, h)), fill) {}

void IndexedPicture::FillRect(int x, int y, int w, int h, std::uint8_t colour) {
    const int x0 = std::max(0, x), y0 = std::max(0, y);
    // The right and bottom edges are exclusive: x = -10 with w = 30 fills columns 0 to 19.
    const int x1 = std::min(width, x + w), y1 = std::min(height, y + h);
    for (int row = y0; row < y1; ++row)
        std::fill_n(pixels.begin() + row * width + x0, std::max(0, x1 - x0), colour);
}

void IndexedPicture::FillEllipse(int x, int y, int w, int h, std::uint8_t colour) {
    const double cx = x + w / 2.0, cy = y + h / 2.0, rx = w / 2.0, ry = h / 2.0;
    if (rx <= 0 || ry <= 0) return;
    for (int row = std::max(0, y); row < std::min(height, y + h); ++row) {
        for (int col = std::max(0, x); col < std::min(width, x + w); ++col) {
            // Adding 0.5 tests the pixel's centre, which keeps the shape symmetric.
            const double dx = (col + 0.5 - cx) / rx, dy = (row + 0.5 - cy) / ry;
            if (dx * dx + dy * dy <= 1.0) pixels[static_cast<std::size_t>(row * width + col)] = colour;
        }
    }
}

std::string EncodePng(const IndexedPicture& picture) {
    const auto w = static_cast<std::size_t>(picture.width), h = static_cast<std::size_t>(picture.height);
    if (w == 0 || h == 0 || picture.pixels.size() != w * h || picture.palette.empty() ||
        picture.palette.size() > 256)
        return {};
    for (std::uint8_t p : picture.pixels)
        if (p >= picture.palette.size()) return {};

    std::string raw;
    // Each row carries one extra filter byte, so 640 by 440 needs 641 * 440 = 282,040 bytes.
    raw.reserve((w + 1) * h);
    for (std::size_t row = 0; row < h; ++row) {
        raw.push_back('\0');  // no filter
        raw.append(reinterpret_cast<const char*>(picture.pixels.data() + row * w), w);
    }
    // packedSize goes in as the buffer's capacity and comes out as the length used, hence the
    // resize.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::string packed(packedSize, '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize,
                  reinterpret_cast<const Bytef*>(raw.data()), static_cast<uLong>(raw.size()), 9) != Z_OK)
        return {};
    packed.resize(packedSize);

    std::string header;
    PutU32(header, static_cast<std::uint32_t>(w));
    PutU32(header, static_cast<std::uint32_t>(h));
    // The explicit length keeps the zero bytes, at which a plain C string would end.
    header += std::string("\x08\x03\x00\x00\x00", 5);  // 8 bits, palette, deflate, no filter, no interlace
    std::string palette;
    for (const auto& c : picture.palette) palette.append(reinterpret_cast<const char*>(c.data()), 3);

    std::string png("\x89PNG\r\n\x1a\n", 8);
    Chunk(png, "IHDR", header);
    Chunk(png, "PLTE", palette);
    Chunk(png, "IDAT", packed);
    Chunk(png, "IEND", "");
    return png;
}

}  // namespace kits
