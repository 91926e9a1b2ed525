/*
 * Simulates playback with arithmetic on a clock: Play stores a start time and a duration, and
 * IsPlaying compares them with Now(). Pausing freezes Now(), and resuming shifts the stored starts
 * so that the held time does not count.
 */
#include "engine/audio/NullAudioBackend.h"

#include <algorithm>

#include "engine/audio/AudioFileInfo.h"
#include "engine/core/Log.h"
#include "engine/core/Sprite.h"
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
    auto clip = std::make_shared<AudioClip>();
    clip->name = path;
    clip->path = path;
    clip->length = info->length;
    return clip;
}

VoiceId NullAudioBackend::Play(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings) {
    if (!clip) return 0;
    float length = clip->length;
    if (length <= 0.0f && !clip->path.empty()) {
        auto it = lengths_.find(clip->path);
        // A failed read is cached as length 0, so the same file is not opened again on each play.
        if (it == lengths_.end()) {
            auto info = ReadAudioFileInfo(clip->path);
            it = lengths_.emplace(clip->path, info ? info->length : 0.0f).first;
        }
        length = it->second;
    }
    // The floor avoids dividing by zero or a negative pitch; a 2-second clip at pitch 0.5 lasts 4
    // seconds.
    const float pitch = std::max(settings.pitch, 0.01f);
    const VoiceId id = next_++;
    voices_[id] = Voice{Now(), length / pitch, settings.loop};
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
    // A repeated pause must not move pausedAt_, or the time already held would be lost.
    if (paused == paused_) return;
    if (paused) {
        pausedAt_ = clock_();
    } else {
        // Voices resume where they were held.
        const double held = clock_() - pausedAt_;
        // A voice started at 10, held at 12 and resumed at 20 gets start 18, so it has still
        // played 2 seconds.
        for (auto& [id, v] : voices_) v.start += held;
    }
    paused_ = paused;
}

int NullAudioBackend::PlayingCount() const {
    int n = 0;
    // Finished voices remain in the map until Stop, so its size alone would count too many.
    for (const auto& [id, v] : voices_) n += IsPlaying(id) ? 1 : 0;
    return n;
}

}  // namespace engine
