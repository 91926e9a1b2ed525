#pragma once

#include "engine/core/Event.h"
#include "engine/loc/TermTable.h"
#include "engine/loc/TextFormat.h"

#include <filesystem>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Localizable;

/// The term-keyed localisation library: term tables loaded from CSV files, the current language, translation
/// with "{0}", "{1}" arguments, and the localise event. Main thread only.
class Localization {
public:
    Localization() = default;
    ~Localization();
    Localization(const Localization&) = delete;
    Localization& operator=(const Localization&) = delete;

    /// Loads every "*.csv" file of the folder, in file-name order, and remembers the folder for
    /// ReloadSources. Returns false (logged) when the folder cannot be read or holds no usable table.
    bool LoadFolder(const std::filesystem::path& folder);
    /// Adds the terms of one CSV text (header "Key,<lang>,<lang>...").
    bool LoadCsv(std::string_view text, std::string_view sourceName);
    /// Forgets every term and re-reads the folders loaded so far, then LocalizeAll.
    void ReloadSources();
    const TermTable& Terms() const { return terms_; }

    /// The language translations are made in ("" until one is set).
    const std::string& CurrentLanguage() const { return language_; }
    /// Switches the language; when it differs from the current one, runs LocalizeAll. A language without
    /// a column in the tables is accepted (terms then read as their keys) and logged.
    void SetCurrentLanguage(std::string_view language);

    /// True when the term has a translation in the current language.
    bool HasTerm(std::string_view term) const;
    /// The translation of the term in the current language, or false.
    bool TryTranslate(std::string_view term, std::string& translation) const;
    /// The translation in the current language as stored; a missing term reads as the term key itself
    /// (logged once per term and language).
    std::string Translate(std::string_view term) const;
    /// As Translate, with "{0}", "{1}"... replaced by the arguments (see FormatText).
    std::string TranslateWith(std::string_view term, std::span<const std::string> arguments) const;
    /// Arguments may be strings or numbers (numbers in invariant form).
    template <typename... Args>
    std::string Translate(std::string_view term, const Args&... args) const {
        const std::string arguments[] = {ToTextArgument(args)...};
        return TranslateWith(term, arguments);
    }

    /// Calls OnLocalize of every registered localisable, then raises the localise event. Also run by a
    /// language change; handlers must expect to be called when nothing changed.
    void LocalizeAll();
    /// Adds a localisable (moving it from another library if registered there); no effect if present.
    void Register(Localizable& localizable);
    void Unregister(Localizable& localizable);

    /// The localise event, raised by LocalizeAll after the localisables.
    Event<> OnLocalize;

private:
    TermTable terms_;
    std::vector<std::filesystem::path> folders_;
    std::string language_;
    std::vector<Localizable*> localizables_;
    mutable std::set<std::pair<std::string, std::string>> reportedMissing_;
};

}  // namespace engine
