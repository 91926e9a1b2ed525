/*
 * Turns play requests into backend voices and keeps only their ids. Play and PlayDelayed both stop
 * the main voice first; a delayed start then waits in pending_ until Update sees its time arrive.
 * Stopping goes through AudioDevice::Find(), so teardown never creates a device, while starting
 * uses Current().
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Time.h"

namespace engine {

AudioSource::~AudioSource() = default;

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (voice_ == 0) return;
    if (AudioDevice* device = AudioDevice::Find()) device->Backend().SetVolume(voice_, volume_);
}

void AudioSource::SetPitch(float pitch) { pitch_ = std::clamp(pitch, 0.1f, 3.0f); }

void AudioSource::Play() {
    Stop();
    StartNow();
}

void AudioSource::PlayDelayed(float seconds) {
    Stop();
    if (seconds <= 0.0f) {
        StartNow();
        return;
    }
    pending_ = true;
    startAt_ = Time::realtimeSinceStartup() + seconds;
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    if (!clip || !CanPlay()) return;
    AudioBackend& backend = AudioDevice::Current().Backend();
    // Ended one-shots are dropped here, so the list does not keep growing while sounds are fired
    // repeatedly.
    std::erase_if(oneShots_, [&](VoiceId v) { return !backend.IsPlaying(v); });
    // Source volume 0.5 with a scale of 0.5 starts at 0.25; later SetVolume calls touch only the
    // main voice.
    const VoiceId v = backend.Play(std::move(clip), {volume_ * std::max(0.0f, volumeScale), pitch_, false});
    if (v != 0) oneShots_.push_back(v);
}

void AudioSource::Stop() {
    pending_ = false;
    if (voice_ == 0) return;
    if (AudioDevice* device = AudioDevice::Find()) device->Backend().Stop(voice_);
    voice_ = 0;
}

bool AudioSource::isPlaying() const {
    if (pending_) return true;
    if (voice_ == 0) return false;
    AudioDevice* device = AudioDevice::Find();
    return device && device->Backend().IsPlaying(voice_);
}

bool AudioSource::CanPlay() const { return enabled() && gameObject()->activeInHierarchy(); }

// Callers have already cleared voice_, so a start that is refused leaves it at 0 and the source
// reads as not playing.
void AudioSource::StartNow() {
    if (!clip_ || !CanPlay()) return;
    voice_ = AudioDevice::Current().Backend().Play(clip_, {volume_, pitch_, loop_});
}

void AudioSource::Update() {
    if (pending_ && Time::realtimeSinceStartup() >= startAt_) {
        // Cleared before the attempt, so a delayed start that cannot play is dropped and not
        // retried each frame.
        pending_ = false;
        StartNow();
    }
}

// Also cancels a delayed start, so enabling the source again does not bring it back.
void AudioSource::StopAll() {
    Stop();
    if (AudioDevice* device = AudioDevice::Find())
        for (VoiceId v : oneShots_) device->Backend().Stop(v);
    oneShots_.clear();
}

void AudioSource::OnDisable() { StopAll(); }

void AudioSource::OnDestroy() { StopAll(); }

}  // namespace engine
