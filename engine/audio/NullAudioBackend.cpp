#include "engine/audio/NullAudioBackend.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioFileInfo.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

NullAudioBackend::NullAudioBackend(Clock clock) : clock_(std::move(clock)) {
    if (!clock_) clock_ = [] { return Time::realtimeSinceStartup(); };
}

double NullAudioBackend::Now() const { return paused_ ? pausedAt_ : clock_(); }

std::shared_ptr<AudioClip> NullAudioBackend::LoadClip(const std::string& path) {
    auto info = ReadAudioFileInfo(path);
    if (!info) {
        Log::Error("[Audio] Cannot read sound file: " + path);
        return nullptr;
    }
    auto clip = AudioClip::Silent(path, info->length);
    clip->frequency = info->frequency;
    clip->channels = info->channels;
    return clip;
}

VoiceId NullAudioBackend::Play(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings) {
    if (!clip) return 0;
    const float pitch = std::max(settings.pitch, 0.01f);
    const VoiceId id = next_++;
    voices_[id] = Voice{Now(), clip->length / pitch, settings.loop};
    return id;
}

void NullAudioBackend::Stop(VoiceId voice) { voices_.erase(voice); }

bool NullAudioBackend::IsPlaying(VoiceId voice) const {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return false;
    return it->second.loop || Now() - it->second.start < it->second.duration;
}

void NullAudioBackend::SetVolume(VoiceId, float) {}

void NullAudioBackend::SetPaused(bool paused) {
    if (paused == paused_) return;
    if (paused) {
        pausedAt_ = clock_();
    } else {
        // Voices resume where they were held.
        const double held = clock_() - pausedAt_;
        for (auto& [id, v] : voices_) v.start += held;
    }
    paused_ = paused;
}

int NullAudioBackend::PlayingCount() const {
    int n = 0;
    for (const auto& [id, v] : voices_) n += IsPlaying(id) ? 1 : 0;
    return n;
}

}  // namespace engine
