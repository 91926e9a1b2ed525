#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/audio/AudioBackend.h"

namespace engine {

/// A silent device that times each voice by its clip's length and pitch, on a clock it is given
/// (by default the engine's real time), so tests see sounds end without a sound card.
class NullAudioBackend final : public AudioBackend {
public:
    using Clock = std::function<double()>;
    explicit NullAudioBackend(Clock clock = {});

    std::shared_ptr<AudioClip> LoadClip(const std::string& path) override;
    VoiceId Play(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;
    void SetVolume(VoiceId voice, float volume) override;
    void SetPaused(bool paused) override;

    /// Voices that have not ended or been stopped.
    int PlayingCount() const;

private:
    struct Voice {
        double start = 0.0;
        double duration = 0.0;
        bool loop = false;
    };
    double Now() const;

    /// Lengths read from files, for clips that came without one.
    std::map<std::string, float> lengths_;
    Clock clock_;
    std::map<VoiceId, Voice> voices_;
    VoiceId next_ = 1;
    bool paused_ = false;
    double pausedAt_ = 0.0;
};

}  // namespace engine
