#pragma once

#include <string>

#include "engine/core/Application.h"

namespace Tovo {

/// The interface language rules shared by the boot and the loading components: one device-language
/// table and one "unidentified language" flag, kept per engine context. Main thread only.
class StartupLanguage {
public:
    /// The interface code of a device language ("cz", "dk", "gr", "se", "ua" among them); empty when
    /// the table has none.
    static std::string CodeFor(engine::SystemLanguage language);
    /// `CodeFor` of the device's language, logged as "Language Code: " and the code.
    static std::string GetStartingLang();
    /// The saved language; on a first launch the device's when its word lists ship, else "en" with the
    /// flag set. Stored in the player profile and returned as stored.
    static std::string GetSavedLanguage();
    /// Set when a first launch found no code for the device language; read by the menus.
    static bool UnidentifiedLanguage();
    static void SetUnidentifiedLanguage(bool value);
};

}  // namespace Tovo
