#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"

namespace engine {

class AudioBackend;
struct AudioClip;  // engine/core/Sprite.h

/// The engine context's sound device, held by an object kept alive across scene loads. Made on
/// first use with the null backend; the window backend installs its own at start-up.
class AudioDevice final : public Component {
public:
    AudioDevice();
    ~AudioDevice() override;

    /// The current context's device, created when there is none.
    static AudioDevice& Current();
    /// The current context's device, or null; never creates one (safe during teardown).
    static AudioDevice* Find();
    /// Replaces the current context's backend; voices of the old one end.
    static void Install(std::unique_ptr<AudioBackend> backend);
    /// Loads a clip through the current backend; null with an error line on failure.
    static std::shared_ptr<AudioClip> LoadClip(const std::string& path);

    AudioBackend& Backend() { return *backend_; }

private:
    std::unique_ptr<AudioBackend> backend_;
};

}  // namespace engine
