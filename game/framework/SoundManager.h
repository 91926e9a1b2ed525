#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Sprite.h"
#include "game/framework/ISaveable.h"
#include "game/framework/SingletonComponent.h"
#include "game/framework/SoundSource.h"

namespace engine {
class GameObject;
}

namespace zentu {

/// Plays every sound of the game by id, each on a child object of its own, and keeps the player's
/// music and sound-effect switches in the JSON save file under "sound_manager".
class SoundManager : public SingletonComponent<SoundManager>, public ISaveable {
public:
    enum class SoundType { SoundEffect = 0, Music = 1 };

    /// One sound of the table (scene data).
    struct SoundInfo {
        /// The first entry with an id wins.
        std::string id;
        std::shared_ptr<const engine::AudioClip> audioClip;
        SoundType type = SoundType::SoundEffect;
        /// Looped from the manager's start, and again when its category is switched on.
        bool playAndLoopOnStart = false;
        /// 0 to 1.
        float clipVolume = 1.0f;
    };

    struct PlayingSound {
        SoundInfo soundInfo;
        engine::Ref<engine::GameObject> object;
        SoundSource* audioSource = nullptr;
    };

    /// The sound table (scene data).
    std::vector<SoundInfo> soundInfos;
    /// Makes each sound's source; unset uses `TimedSoundSource`.
    SoundSourceFactory sourceFactory;

    void Play(std::string_view id) { Play(id, false, 0.0f); }
    /// Plays the sound on a new child "sound_<id>", unless its category is switched off. With a delay
    /// the object is made at once and the clip starts that many seconds later.
    void Play(std::string_view id, bool loop, float playDelay);
    /// Stops and removes every playing and looping sound with the id.
    void Stop(std::string_view id);
    /// The same for a whole category.
    void Stop(SoundType type);
    /// Switches a category; on restarts its loop-on-start sounds, off stops its sounds. The switch
    /// reaches the file with the save manager's next write.
    void SetSoundTypeOnOff(SoundType type, bool isOn);
    bool IsMusicOn() const { return isMusicOn; }
    bool IsSoundEffectsOn() const { return isSoundEffectsOn; }
    /// Reads the switches from the save file; false (both on) when it holds none.
    bool LoadSave();

    const std::vector<PlayingSound>& PlayingAudioSources() const { return playingAudioSources; }
    const std::vector<PlayingSound>& LoopingAudioSources() const { return loopingAudioSources; }

    std::string SaveId() const override { return "sound_manager"; }
    engine::JsonTree Save() override;

protected:
    void OnAwake() override;
    void Start() override;
    void Update() override;

private:
    void PlayLoopsOnStart(SoundType type);
    template <class Pred>
    void StopWhere(Pred pred);

    std::vector<PlayingSound> playingAudioSources;
    std::vector<PlayingSound> loopingAudioSources;
    bool isMusicOn = true;
    bool isSoundEffectsOn = true;
};

/// Plays a sound when the button on its own object is clicked.
class ButtonSound : public engine::Behaviour {
public:
    std::string soundId;

protected:
    void Awake() override;
};

/// Plays a sound when a scene event calls `PlaySound`.
class PlaySoundComponent : public engine::Behaviour {
public:
    std::string soundId;

    void PlaySound();
};

}  // namespace zentu
