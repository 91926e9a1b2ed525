#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Localization;
}

namespace Glyphor {
class BundleJsonParser;
class CSVLevelParser;
}  // namespace Glyphor

namespace Tovo {

/// Starts the content parsers of a start-up chain when nothing has: the word lists, then, once
/// they are parsed, the content catalogue. Sits beside the parsers on the object kept alive
/// across scenes, so a restart that destroyed them starts them again.
class StartupContent : public engine::Behaviour {
public:
    engine::Ref<Glyphor::CSVLevelParser> levelParser;
    engine::Ref<Glyphor::BundleJsonParser> world;
    engine::Localization* localization = nullptr;

    /// The word lists of the scene's parser are parsed.
    static bool WordListsParsed();
    /// The scene's catalogue has been built and not yet taken by the game.
    static bool WorldReady();
    /// Starts whatever has not started yet.
    void EnsureStarted();

protected:
    void Start() override { EnsureStarted(); }
    void OnDestroy() override;

private:
    void OnWordListsParsed();
};

}  // namespace Tovo
