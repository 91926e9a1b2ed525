/*
 * Plays sounds by id, each on its own child object, and keeps the music and effects switches in
 * the save file. Play files a sound under the one-shot or the looping list; Update clears finished
 * one-shots, while loops stay until stopped or destroyed. The switches are checked when a sound
 * starts, so turning a type off also has to stop what is already playing.
 */
#include "game/framework/SoundManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "game/framework/SaveManager.h"

namespace zentu {

namespace {

// The scene singletons this file reaches, each through its one accessor here.
SaveManager* TheSaveManager() { return SaveManager::Instance(); }

}  // namespace

// The switches are loaded here so that Start's loops already respect them.
void SoundManager::OnAwake() {
    if (SaveManager* saves = TheSaveManager()) saves->Register(this);
    playingAudioSources.clear();
    loopingAudioSources.clear();
    LoadSave();
}

// Without a saved node both switches default to on. Once a node exists, a key missing from it
// reads as off, so a node holding only is_music_on true gives music on and effects off.
bool SoundManager::LoadSave() {
    engine::JsonNode node;
    if (SaveManager* saves = TheSaveManager()) node = saves->LoadSave(*this);
    if (!node) {
        isMusicOn = true;
        isSoundEffectsOn = true;
        return false;
    }
    isMusicOn = node["is_music_on"].AsBool(false);
    isSoundEffectsOn = node["is_sound_effects_on"].AsBool(false);
    return true;
}

engine::JsonTree SoundManager::Save() {
    engine::JsonTree state = engine::JsonTree::object();
    state["is_music_on"] = isMusicOn;
    state["is_sound_effects_on"] = isSoundEffectsOn;
    return state;
}

void SoundManager::Start() {
    for (const SoundInfo& info : soundInfos)
        if (info.playAndLoopOnStart) Play(info.id, true, 0.0f);
}

void SoundManager::Play(std::string_view id, bool loop, float playDelay) {
    const auto found = std::find_if(soundInfos.begin(), soundInfos.end(),
                                    [&](const SoundInfo& info) { return info.id == id; });
    if (found == soundInfos.end()) {
        engine::Log::Error("[SoundManager] There is no Sound Info with the given id: " + std::string(id));
        return;
    }
    const SoundInfo& info = *found;
    // A sound of a switched-off type is dropped, not queued; turning the type on later restarts
    // only its start-up loops.
    if ((info.type == SoundType::SoundEffect && !isSoundEffectsOn) ||
        (info.type == SoundType::Music && !isMusicOn))
        return;

    engine::GameObject* object = engine::GameObject::Create("sound_" + info.id, transform());
    const SoundSourceSettings settings{info.audioClip, loop, info.clipVolume};
    SoundSource* source =
        sourceFactory ? sourceFactory(*object, settings) : TimedSoundSource::Add(*object, settings);
    // Without a source the new object would stay behind empty, as neither list would know it.
    if (source == nullptr) {
        engine::Destroy(object);
        return;
    }
    source->Play(playDelay > 0.0f ? playDelay : 0.0f);
    PlayingSound playing{info, object, source};
    (loop ? loopingAudioSources : playingAudioSources).push_back(std::move(playing));
}

void SoundManager::Update() {
    for (std::size_t i = 0; i < playingAudioSources.size(); ++i) {
        PlayingSound& sound = playingAudioSources[i];
        engine::GameObject* object = sound.object.Get();
        // The object is tested first, since the source is used only while its object lives.
        if (object != nullptr && sound.audioSource->IsPlaying()) continue;
        if (object != nullptr) engine::Destroy(object);
        playingAudioSources.erase(playingAudioSources.begin() + static_cast<std::ptrdiff_t>(i));
        // Steps back because the next element has moved into this slot. At index 0 the unsigned
        // value wraps round and the loop's increment brings it back to 0.
        --i;
    }
    // A looping sound whose object was destroyed elsewhere is only forgotten.
    std::erase_if(loopingAudioSources, [](const PlayingSound& s) { return s.object.Get() == nullptr; });
}

// Goes through both lists, so a sound stops whether it loops or not. An entry whose object is
// already gone is dropped without touching its source. With several copies of one id playing, all
// of them end.
template <class Pred>
void SoundManager::StopWhere(Pred pred) {
    for (auto* list : {&playingAudioSources, &loopingAudioSources}) {
        std::erase_if(*list, [&](const PlayingSound& sound) {
            if (!pred(sound.soundInfo)) return false;
            if (engine::GameObject* object = sound.object.Get()) {
                sound.audioSource->Stop();
                engine::Destroy(object);
            }
            return true;
        });
    }
}

void SoundManager::Stop(std::string_view id) {
    StopWhere([id](const SoundInfo& info) { return info.id == id; });
}

void SoundManager::Stop(SoundType type) {
    StopWhere([type](const SoundInfo& info) { return info.type == type; });
}

void SoundManager::SetSoundTypeOnOff(SoundType type, bool isOn) {
    bool& current = type == SoundType::Music ? isMusicOn : isSoundEffectsOn;
    if (current == isOn) return;
    // Must be set before the loops are started, because Play checks this switch and would
    // otherwise refuse them.
    current = isOn;
    if (isOn)
        PlayLoopsOnStart(type);
    else
        Stop(type);
}

// A loop begun by a direct Play call is not resumed here unless its info is also marked to loop on
// start.
void SoundManager::PlayLoopsOnStart(SoundType type) {
    for (const SoundInfo& info : soundInfos)
        if (info.type == type && info.playAndLoopOnStart) Play(info.id, true, 0.0f);
}

// The sound manager is looked up at each click, not here, so it need not exist yet when the button
// wakes. With none registered the click is silent.
void ButtonSound::Awake() {
    if (auto* button = gameObject()->GetComponent<engine::Button>()) {
        button->onClick.AddListener(this, [this] {
            if (SoundManager::Exists()) SoundManager::Instance()->Play(soundId);
        });
    }
}

void PlaySoundComponent::PlaySound() {
    if (SoundManager::Exists()) SoundManager::Instance()->Play(soundId);
}

}  // namespace zentu
