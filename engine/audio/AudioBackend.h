#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

struct AudioClip;  // engine/core/Sprite.h

/// Handle of one playing sound; 0 is none.
using VoiceId = std::uint32_t;

/// How a voice starts.
struct VoiceSettings {
    float volume = 1.0f;
    /// Playback speed; above 1 is higher and shorter.
    float pitch = 1.0f;
    bool loop = false;
};

/// The sound device: loads clips and mixes voices. Main thread only.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    /// Loads a WAV or OGG file; null (with an error line) when it cannot be read.
    virtual std::shared_ptr<AudioClip> LoadClip(const std::string& path) = 0;
    /// Starts a clip; the backend keeps what it needs alive while it plays, and reads the clip's file
    /// for what the clip does not say (its samples, an unknown length). 0 when nothing could start.
    virtual VoiceId Play(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings) = 0;
    /// Stopping an ended or unknown voice does nothing.
    virtual void Stop(VoiceId voice) = 0;
    virtual bool IsPlaying(VoiceId voice) const = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    /// Holds or resumes every voice (the application went to the background or came back).
    virtual void SetPaused(bool paused) = 0;
};

}  // namespace engine
