/*
 * Runs two parsers in order: the end of the word list parse starts the catalogue, through an event
 * or directly when the lists are already there. The static queries let other components ask about
 * progress that they were too late to hear of.
 */
#include "game/startup/StartupContent.h"

#include "game/content/BundleJsonParser.h"
#include "game/content/CSVLevelParser.h"

namespace Tovo {

bool StartupContent::WordListsParsed() {
    const Glyphor::CSVLevelParser* parser = Glyphor::CSVLevelParser::Instance();
    return parser != nullptr && !parser->levelsChapters.empty();
}

bool StartupContent::WorldReady() {
    const Glyphor::BundleJsonParser* world = Glyphor::BundleJsonParser::Instance();
    return world != nullptr && world->bInitialized && !world->PackInfoList.empty();
}

void StartupContent::EnsureStarted() {
    Glyphor::CSVLevelParser* parser = levelParser.Get();
    if (parser == nullptr) return;
    // Removing first keeps a single registration when EnsureStarted is called again.
    Glyphor::CSVLevelParser::OnInitCompleted.Remove(this, &StartupContent::OnWordListsParsed);
    Glyphor::CSVLevelParser::OnInitCompleted.Add(this, &StartupContent::OnWordListsParsed);
    // Lists that are already parsed are not parsed again; the catalogue step is called directly in
    // place of the event.
    if (!parser->levelsChapters.empty()) {
        OnWordListsParsed();
        return;
    }
    parser->localization = localization;
    parser->Initialize();
}

void StartupContent::OnWordListsParsed() {
    // Later parses follow language changes; the catalogue is built once (its own guard).
    if (Glyphor::BundleJsonParser* catalogue = world.Get()) catalogue->Initialize();
}

void StartupContent::OnDestroy() {
    Glyphor::CSVLevelParser::OnInitCompleted.Remove(this, &StartupContent::OnWordListsParsed);
}

}  // namespace Tovo
