/*
 * Binds the word-list parser's three inputs to the engine's resources, the player profile and the
 * remote configuration, then parses on two occasions: Initialize at start-up and the localise
 * event afterwards. Both go through ParseAllLevelFiles, which finishes the base class parse before
 * raising OnInitCompleted. `lang` holds the language last taken up, and OnLocalize compares
 * against it.
 */
#include "game/content/CSVLevelParser.h"

#include <optional>
#include <string>

#include "engine/core/Resources.h"
#include "engine/loc/Localization.h"
#include "game/saves/PlayerProfile.h"
#include "game/services/Firebase_RemoteConfig.h"

namespace Glyphor {

CSVLevelParser::CSVLevelParser() {
    LoadTextResource = [](const std::string& path) -> std::optional<std::string> {
        std::optional<engine::TextAsset> asset = engine::Resources::LoadText(path);
        if (!asset) return std::nullopt;
        return std::move(asset->text);
    };
    SavedLanguage = [] { return PlayerProfile::SavedLanguage(); };
    ChaptersVariant = [] { return Tovo::Firebase_RemoteConfig::CHAPTERS_VARIANT; };
}

void CSVLevelParser::Initialize() {
    lang = CurrentLanguage();
    // Removed before added, so a second Initialize keeps one subscription; the event drops this
    // component by itself once it is destroyed.
    if (subscribedTo_ != nullptr) subscribedTo_->OnLocalize.Remove(this, &CSVLevelParser::OnLocalize);
    subscribedTo_ = localization;
    if (subscribedTo_ != nullptr) subscribedTo_->OnLocalize.Add(this, &CSVLevelParser::OnLocalize);
    ParseAllLevelFiles();
}

void CSVLevelParser::ParseAllLevelFiles() {
    LevelWordLists::ParseAllLevelFiles();
    OnInitCompleted.Invoke();
}

void CSVLevelParser::OnLocalize() {
    const std::string saved = CurrentLanguage();
    if (saved == lang) return;
    // Stored before the parse, so a further localise event with the same saved language returns at
    // the test above.
    lang = saved;
    ParseAllLevelFiles();
}

}  // namespace Glyphor
