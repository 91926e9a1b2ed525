#pragma once

// A save folder that outlives the engine runs in it, and a scene holding the save and sound managers.

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/headless/TestHost.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/AtomicFile.h"
#include "game/framework/SaveManager.h"
#include "game/framework/SoundManager.h"

namespace framework_test {

struct SaveFolder {
    std::filesystem::path path;
    SaveFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "glyphor-save-XXXXXX").string();
        path = ::mkdtemp(pattern.data());
    }
    ~SaveFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::filesystem::path File() const { return path / "save.json"; }
    std::string Text() const { return engine::AtomicFile::Read(File()).text; }
    void Write(const std::string& text) const { ASSERT_TRUE(engine::AtomicFile::Write(File(), text)); }
};

inline std::shared_ptr<const engine::AudioClip> Clip(float seconds) {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->length = seconds;
    return clip;
}

/// One run of the app over a save folder: a save manager and a sound manager with "music" (music,
/// looped from the start), "click" (effect, 1 s) and "theme" (music, 2 s).
struct AppRun {
    engine::TestHost host;
    engine::GameObject* managers = nullptr;
    zentu::SaveManager* saves = nullptr;
    zentu::SoundManager* sounds = nullptr;

    static engine::TestHostSettings In(const SaveFolder& folder) {
        engine::TestHostSettings settings;
        settings.dataDir = folder.path.string();
        return settings;
    }

    explicit AppRun(const SaveFolder& folder, bool withSound = true) : host(In(folder)) {
        managers = engine::GameObject::Create("Managers");
        managers->SetActive(false);
        saves = managers->AddComponent<zentu::SaveManager>();
        if (withSound) {
            sounds = managers->AddComponent<zentu::SoundManager>();
            using Type = zentu::SoundManager::SoundType;
            sounds->soundInfos = {
                {"music", Clip(3.0f), Type::Music, true, 0.5f},
                {"click", Clip(1.0f), Type::SoundEffect, false, 1.0f},
                {"theme", Clip(2.0f), Type::Music, false, 1.0f},
            };
        }
        managers->SetActive(true);
    }

    /// The sound objects under the manager, by name.
    std::vector<std::string> SoundObjects() const {
        std::vector<std::string> names;
        for (int i = 0; i < managers->transform()->childCount(); ++i)
            names.push_back(managers->transform()->GetChild(i)->gameObject()->name());
        return names;
    }
};

}  // namespace framework_test
