#pragma once

#include <optional>
#include <string>

namespace engine {

/// What a sound file's headers tell without decoding it.
struct AudioFileInfo {
    float length = 0.0f;
    int frequency = 0;
    int channels = 0;
};

/// Reads the length of a WAV (PCM or IEEE float) or Ogg Vorbis file from its headers;
/// nothing when the file is missing or is neither.
std::optional<AudioFileInfo> ReadAudioFileInfo(const std::string& path);

}  // namespace engine
