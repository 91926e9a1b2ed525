#pragma once

#include "engine/core/ContextField.h"
#include "engine/core/Event.h"
#include "game/content/LevelWordLists.h"
#include "game/framework/SingletonComponent.h"

namespace engine {
class Localization;
}

namespace Glyphor {

/// What `CSVLevelParser` keeps per engine context (its static names read the current one).
struct CSVLevelParserState {
    engine::Event<> OnInitCompleted;
};

/// The scene's word-list parser: the word lists of the saved language, parsed at start-up and again
/// whenever the localisation library reports a change of language, with the level road over them.
/// Its resource loading, saved language and override switch are bound to the engine's resources,
/// `PlayerProfile.SavedLanguage` and the remote `CHAPTERS_VARIANT`; a test may rebind them.
class CSVLevelParser : public SingletonComponent<CSVLevelParser>, public LevelWordLists {
public:
    /// Raised after every complete parse.
    static constexpr engine::ContextField<&CSVLevelParserState::OnInitCompleted> OnInitCompleted{};

    /// The localisation library whose localise event re-parses; set before Initialize. A later
    /// Initialize unsubscribes from the earlier one, which must still be alive then.
    engine::Localization* localization = nullptr;

    CSVLevelParser();

    /// Start-up, once by the loading scene: takes the saved language, subscribes to the localise
    /// event and parses.
    void Initialize();
    /// Parses the files of the saved language, then raises OnInitCompleted.
    void ParseAllLevelFiles();
    /// The localise event's handler: parses again only when the saved language differs from lang.
    void OnLocalize();

private:
    engine::Localization* subscribedTo_ = nullptr;
};

}  // namespace Glyphor
