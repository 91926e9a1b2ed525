#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// A sound asset. The window backend fills `samples` (16-bit interleaved at the device rate);
/// the null backend only knows the length, which is all it needs to time playback.
struct AudioClip {
    std::string name;
    /// The file it was loaded from, when it came from the assets.
    std::string path;
    /// Seconds of one pass at pitch 1.
    float length = 0.0f;
    int frequency = 44100;
    int channels = 2;
    std::vector<std::int16_t> samples;

    /// A clip with a length and no samples (tests and the null backend).
    static std::shared_ptr<AudioClip> Silent(std::string name, float seconds);
};

}  // namespace engine
