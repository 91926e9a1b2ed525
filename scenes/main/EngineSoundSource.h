#pragma once

#include "engine/core/Behaviour.h"
#include "game/framework/SoundSource.h"

namespace engine {
class AudioSource;
}

namespace scenes {

/// A sound manager's source played through the engine's audio device.
class EngineSoundSource : public engine::Behaviour, public zentu::SoundSource {
public:
    void Play(float delaySeconds) override;
    void Stop() override;
    bool IsPlaying() const override;
    /// The factory that adds one of these, with an engine audio source beside it.
    static zentu::SoundSource* Add(engine::GameObject& object, const zentu::SoundSourceSettings& settings);

private:
    engine::AudioSource* source_ = nullptr;
};

}  // namespace scenes
