/*
 * Settles the interface language by trying the saved value, then the device language, then
 * English. The choice is written to the profile, so the device is consulted only while nothing is
 * saved.
 */
#include "game/startup/StartupLanguage.h"

#include <utility>

#include "engine/core/ContextState.h"
#include "engine/core/Log.h"
#include "game/content/BundleJsonParser.h"
#include "game/saves/PlayerProfile.h"

namespace Tovo {
namespace {

// Held in memory only: a later launch that finds a saved language leaves it false, even if the
// first launch fell back to English.
struct LanguageState {
    bool unidentified = false;
};

using L = engine::SystemLanguage;
// Searched from top to bottom for the device language. The codes are the game's own, which need
// not match ISO 639-1: Czech gives "cz", not "cs".
constexpr std::pair<L, const char*> kCodes[] = {
    {L::Afrikaans, "af"}, {L::Bulgarian, "bg"},  {L::Czech, "cz"},      {L::Danish, "dk"},
    {L::Dutch, "nl"},     {L::English, "en"},    {L::Finnish, "fi"},    {L::French, "fr"},
    {L::German, "de"},    {L::Greek, "gr"},      {L::Hungarian, "hu"},  {L::Indonesian, "id"},
    {L::Italian, "it"},   {L::Japanese, "ja"},   {L::Lithuanian, "lt"}, {L::Norwegian, "no"},
    {L::Polish, "pl"},    {L::Portuguese, "pt"}, {L::Romanian, "ro"},   {L::Russian, "ru"},
    {L::Slovak, "sk"},    {L::Slovenian, "sl"},  {L::Spanish, "es"},    {L::Swedish, "se"},
    {L::Turkish, "tr"},   {L::Ukrainian, "ua"},
};

}  // namespace

std::string StartupLanguage::CodeFor(engine::SystemLanguage language) {
    for (const auto& [device, code] : kCodes)
        if (device == language) return code;
    return {};
}

std::string StartupLanguage::GetStartingLang() {
    std::string code = CodeFor(engine::Application::systemLanguage());
    engine::Log::Info("Language Code: " + code);
    return code;
}

// Example: a Danish device gives "dk". If "dk" is shipped it is saved; if not, the code is
// cleared, the flag is set and "en" is saved. A language missing from the table takes the same
// fallback.
std::string StartupLanguage::GetSavedLanguage() {
    std::string language = PlayerProfile::SavedLanguage();
    if (language.empty()) {
        language = GetStartingLang();
        // A device language whose word lists do not ship has no usable code either.
        if (!language.empty() && !Glyphor::BundleJsonParser::IsLanguageShipped(language)) language.clear();
        if (language.empty()) {
            SetUnidentifiedLanguage(true);
            language = "en";
        }
        PlayerProfile::SetSavedLanguage(language);
    }
    return PlayerProfile::SavedLanguage();
}

bool StartupLanguage::UnidentifiedLanguage() {
    return engine::ContextState<LanguageState>().unidentified;
}

void StartupLanguage::SetUnidentifiedLanguage(bool value) {
    engine::ContextState<LanguageState>().unidentified = value;
}

}  // namespace Tovo
