/*
 * Forwards a sound manager's play, stop and status calls to an engine audio source. Add creates
 * both components on one object and links them; until that link is set, playing and stopping do
 * nothing and IsPlaying answers false.
 */
#include "scenes/main/EngineSoundSource.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

namespace scenes {

void EngineSoundSource::Play(float delaySeconds) {
    if (source_ == nullptr) return;
    if (delaySeconds > 0.0f)
        source_->PlayDelayed(delaySeconds);
    else
        source_->Play();
}

void EngineSoundSource::Stop() {
    if (source_ != nullptr) source_->Stop();
}

bool EngineSoundSource::IsPlaying() const {
    return source_ != nullptr && source_->isPlaying();
}

zentu::SoundSource* EngineSoundSource::Add(engine::GameObject& object,
                                           const zentu::SoundSourceSettings& settings) {
    auto* audio = object.AddComponent<engine::AudioSource>();
    audio->SetClip(settings.clip);
    audio->SetLoop(settings.loop);
    audio->SetVolume(settings.volume);
    auto* source = object.AddComponent<EngineSoundSource>();
    // Linked last, after clip, loop and volume are set.
    source->source_ = audio;
    return source;
}

}  // namespace scenes
