#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Behaviour.h"

namespace engine {

struct AudioClip;  // engine/core/Sprite.h

/// Plays a clip on the context's sound device. A source plays one sound at a time (plus any
/// one-shots); disabling or destroying it stops its sounds.
class AudioSource : public Behaviour {
public:
    ~AudioSource() override;

    const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
    void SetClip(std::shared_ptr<const AudioClip> clip) { clip_ = std::move(clip); }
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    float volume() const { return volume_; }
    /// Clamped to 0..1; applies to the sound already playing too.
    void SetVolume(float volume);
    float pitch() const { return pitch_; }
    /// Playback speed for the next start (clamped to 0.1..3).
    void SetPitch(float pitch);

    /// Starts the clip from the beginning, replacing what this source was playing.
    void Play();
    /// Starts the clip after `seconds` of real time; the source counts as playing meanwhile.
    void PlayDelayed(float seconds);
    /// Plays a clip once on top of the main sound, at the current pitch and volume times `volumeScale`.
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1.0f);
    /// Stops the main sound and any pending delayed start (not one-shots).
    void Stop();
    /// True while the main sound plays, loops, or waits for its delayed start.
    bool isPlaying() const;

protected:
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool CanPlay() const;
    void StartNow();
    void StopAll();

    std::shared_ptr<const AudioClip> clip_;
    bool loop_ = false;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    VoiceId voice_ = 0;
    std::vector<VoiceId> oneShots_;
    bool pending_ = false;
    double startAt_ = 0.0;
};

}  // namespace engine
