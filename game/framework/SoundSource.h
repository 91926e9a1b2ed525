#pragma once

#include <functional>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Sprite.h"

namespace engine {
class GameObject;
}

namespace zentu {

/// What the sound manager needs of the audio source on a sound's own object.
class SoundSource {
public:
    virtual ~SoundSource() = default;

    /// Starts the clip from its beginning, after `delaySeconds` when above 0.
    virtual void Play(float delaySeconds) = 0;
    virtual void Stop() = 0;
    /// True while the clip plays, loops or waits for its delayed start.
    virtual bool IsPlaying() const = 0;
};

/// What a new sound asks for: its clip, loop flag and volume.
struct SoundSourceSettings {
    std::shared_ptr<const engine::AudioClip> clip;
    bool loop = false;
    float volume = 1.0f;
};

/// Puts a source on a sound's object (a component of that object, destroyed with it).
using SoundSourceFactory =
    std::function<SoundSource*(engine::GameObject& object, const SoundSourceSettings& settings)>;

/// A source that keeps time by the clip's length in game time and makes no sound: what the manager
/// uses when no audio device is wired in, and what tests listen to.
class TimedSoundSource : public engine::Behaviour, public SoundSource {
public:
    SoundSourceSettings settings;

    void Play(float delaySeconds) override;
    void Stop() override;
    bool IsPlaying() const override;
    /// True once the clip itself has started (after any delay).
    bool Started() const;

    /// The factory that adds one of these.
    static SoundSource* Add(engine::GameObject& object, const SoundSourceSettings& settings);

private:
    bool playing = false;
    double startAt = 0.0;
};

}  // namespace zentu
