/*
 * Keeps one sound device component per engine context, found through a static map keyed by context
 * id. Current() creates the component on a kept-alive object when the lookup comes back empty,
 * while Find() only looks, so a caller that merely stops or adjusts a sound does not create a
 * device.
 */
#include "engine/audio/AudioDevice.h"

#include <cstdint>
#include <unordered_map>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
namespace {

// A lookup cache only: a handle from another context never reads as live.
std::unordered_map<std::uint32_t, Ref<AudioDevice>>& Devices() {
    static std::unordered_map<std::uint32_t, Ref<AudioDevice>> devices;
    return devices;
}

}  // namespace

AudioDevice::AudioDevice() : backend_(std::make_unique<NullAudioBackend>()) {}

AudioDevice::~AudioDevice() {
    // The entry is erased only when it refers to this device, so another device registered for the
    // same context stays reachable.
    if (Engine* engine = Engine::CurrentOrNull()) {
        auto it = Devices().find(engine->contextId());
        if (it != Devices().end() && it->second.Get() == this) Devices().erase(it);
    }
}

AudioDevice& AudioDevice::Current() {
    Engine& engine = Engine::Current();
    Ref<AudioDevice>& slot = Devices()[engine.contextId()];
    if (AudioDevice* device = slot.Get()) return *device;
    GameObject* holder = GameObject::Create("[Audio]");
    engine.KeepAlive(holder);
    AudioDevice* device = holder->AddComponent<AudioDevice>();
    slot = device;
    return *device;
}

AudioDevice* AudioDevice::Find() {
    Engine* engine = Engine::CurrentOrNull();
    if (!engine) return nullptr;
    auto it = Devices().find(engine->contextId());
    return it == Devices().end() ? nullptr : it->second.Get();
}

void AudioDevice::Install(std::unique_ptr<AudioBackend> backend) {
    // A null backend is ignored, which keeps Backend() able to dereference its pointer.
    if (!backend) return;
    Current().backend_ = std::move(backend);
}

std::shared_ptr<AudioClip> AudioDevice::LoadClip(const std::string& path) { return Current().Backend().LoadClip(path); }

}  // namespace engine
