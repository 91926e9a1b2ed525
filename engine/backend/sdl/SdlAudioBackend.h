#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace engine {

/// The sound card through SDL_mixer: clips decoded to the device format, one mixer channel per voice,
/// pitch by resampling the clip when it starts.
class SdlAudioBackend final : public AudioBackend {
public:
    /// Opens the device; null (with a warning) when there is none.
    static std::unique_ptr<SdlAudioBackend> Open();
    ~SdlAudioBackend() override;

    std::shared_ptr<AudioClip> LoadClip(const std::string& path) override;
    VoiceId Play(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;
    void SetVolume(VoiceId voice, float volume) override;
    void SetPaused(bool paused) override;

private:
    /// A clip's samples in the device format, decoded once per file.
    struct Decoded {
        std::vector<short> samples;
    };
    struct Channel {
        VoiceId voice = 0;
        Mix_Chunk* chunk = nullptr;
        std::shared_ptr<Decoded> decoded;
        std::vector<short> resampled;
    };
    SdlAudioBackend(int frequency, int channels);
    /// The samples of a file, decoded on first use; null (reported once) when it cannot be read.
    std::shared_ptr<Decoded> Decode(const std::string& path);
    int Find(VoiceId voice) const;
    void Release(Channel& channel);

    std::map<std::string, std::shared_ptr<Decoded>> decoded_;
    int frequency_;
    int channels_;
    std::vector<Channel> mix_;
    VoiceId next_ = 1;
};

}  // namespace engine
