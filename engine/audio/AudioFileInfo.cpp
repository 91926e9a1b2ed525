/*
 * Finds the length, rate and channel count of a sound file without decoding any audio. The whole
 * file is read into memory, its opening bytes pick the WAV or Ogg reader, and each reader returns
 * nothing when the format fields it needs are absent.
 */
#include "engine/audio/AudioFileInfo.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace engine {
namespace {

// Assembles little-endian bytes, whatever the host's byte order: 44 AC 00 00 gives 0x0000AC44,
// which is 44100.
std::uint32_t Le32(const unsigned char* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}
std::uint16_t Le16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }

// Walks the chunks that follow the 12-byte RIFF header. Each has a 4-byte tag and a 4-byte size
// before its body, and unknown tags are skipped.
std::optional<AudioFileInfo> ReadWav(const std::vector<unsigned char>& d) {
    int channels = 0;
    std::uint32_t rate = 0;
    std::uint32_t blockAlign = 0;
    std::size_t pos = 12;
    while (pos + 8 <= d.size()) {
        const std::uint32_t size = Le32(&d[pos + 4]);
        const unsigned char* body = &d[pos + 8];
        const std::size_t avail = d.size() - pos - 8;
        if (std::memcmp(&d[pos], "fmt ", 4) == 0 && size >= 16 && avail >= 16) {
            channels = Le16(body + 2);
            rate = Le32(body + 4);
            blockAlign = Le16(body + 12);
        } else if (std::memcmp(&d[pos], "data", 4) == 0) {
            // The format chunk has to come before the data; this check also keeps the divisions
            // below from dividing by zero.
            if (channels <= 0 || rate == 0 || blockAlign == 0) return std::nullopt;
            // A truncated file plays what it holds.
            const std::size_t bytes = std::min<std::size_t>(size, avail);
            AudioFileInfo info;
            info.channels = channels;
            info.frequency = static_cast<int>(rate);
            // Whole sample frames divided by the rate: 176400 bytes at 4 bytes per frame and 44100
            // Hz last 1 second.
            info.length = static_cast<float>(static_cast<double>(bytes / blockAlign) / rate);
            return info;
        }
        // Chunks are padded to an even size, so a 5-byte body advances by 14: 8 of header, 5 of
        // body and 1 of padding.
        pos += 8 + static_cast<std::size_t>(size) + (size & 1u);
    }
    return std::nullopt;
}

std::optional<AudioFileInfo> ReadOgg(const std::vector<unsigned char>& d) {
    // The identification header (rate, channels) sits in the first page; the last page's granule
    // position is the total sample count.
    static const unsigned char kVorbis[] = {0x01, 'v', 'o', 'r', 'b', 'i', 's'};
    int channels = 0;
    std::uint32_t rate = 0;
    for (std::size_t i = 0; i + 7 + 16 <= d.size() && i < 4096; ++i) {
        if (std::memcmp(&d[i], kVorbis, 7) == 0) {
            // The 7-byte signature is followed by a 4-byte version, then the channel byte and the
            // rate.
            channels = d[i + 11];
            rate = Le32(&d[i + 12]);
            break;
        }
    }
    if (channels <= 0 || rate == 0) return std::nullopt;
    std::uint64_t granule = 0;
    // Searches backwards from the last place where a page tag, two more bytes and the 8-byte
    // granule position still fit, 14 bytes in all.
    for (std::size_t i = d.size() >= 14 ? d.size() - 14 : 0;; --i) {
        if (std::memcmp(&d[i], "OggS", 4) == 0) {
            std::uint64_t g = 0;
            for (int b = 7; b >= 0; --b) g = g << 8 | d[i + 6 + b];
            // All bits set means no packet ends on that page, so the search goes on to an earlier
            // one.
            if (g != ~std::uint64_t{0}) {
                granule = g;
                break;
            }
        }
        if (i == 0) break;
    }
    AudioFileInfo info;
    info.channels = channels;
    info.frequency = static_cast<int>(rate);
    info.length = static_cast<float>(static_cast<double>(granule) / rate);
    return info;
}

}  // namespace

std::optional<AudioFileInfo> ReadAudioFileInfo(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<unsigned char> d((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (d.size() >= 12 && std::memcmp(d.data(), "RIFF", 4) == 0 && std::memcmp(d.data() + 8, "WAVE", 4) == 0)
        return ReadWav(d);
    if (d.size() >= 28 && std::memcmp(d.data(), "OggS", 4) == 0) return ReadOgg(d);
    return std::nullopt;
}

}  // namespace engine
