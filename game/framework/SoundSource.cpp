/*
 * Models playback with two values, a flag and a start time, which the queries compare with the
 * engine clock when asked, so nothing runs per frame.
 */
#include "game/framework/SoundSource.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace zentu {

void TimedSoundSource::Play(float delaySeconds) {
    playing = true;
    startAt = engine::Time::time() + (delaySeconds > 0.0f ? delaySeconds : 0.0f);
}

void TimedSoundSource::Stop() {
    playing = false;
}

bool TimedSoundSource::IsPlaying() const {
    if (!playing) return false;
    if (settings.loop) return true;
    // A missing clip counts as 0 seconds, so a non-looping source is over as soon as its delay has
    // passed.
    const double length = settings.clip ? settings.clip->length : 0.0;
    return engine::Time::time() < startAt + length;
}

bool TimedSoundSource::Started() const {
    return playing && engine::Time::time() >= startAt;
}

SoundSource* TimedSoundSource::Add(engine::GameObject& object, const SoundSourceSettings& settings) {
    auto* source = object.AddComponent<TimedSoundSource>();
    source->settings = settings;
    return source;
}

}  // namespace zentu
