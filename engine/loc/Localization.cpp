/*
 * Keeps the loaded terms, the current language and the objects that show translated text. Lookups
 * go to the term table with the current language, and a language change or reload ends in
 * LocalizeAll, which refreshes the registered objects and then raises the event. Loading alone
 * refreshes nothing. Registration links both ways through raw pointers, and each side's destructor
 * cuts the link, so either may be destroyed first.
 */
#include "engine/loc/Localization.h"

#include "engine/core/Log.h"
#include "engine/data/AtomicFile.h"
#include "engine/loc/Localizable.h"

#include <algorithm>
#include <system_error>

namespace engine {

Localizable::~Localizable() {
    if (localization_ != nullptr) localization_->Unregister(*this);
}

Localization::~Localization() {
    for (Localizable* localizable : localizables_) localizable->localization_ = nullptr;
}

bool Localization::LoadFolder(const std::filesystem::path& folder) {
    // Remembered once, even if reading fails below, so that ReloadSources tries the folder again
    // without reading it twice.
    if (std::find(folders_.begin(), folders_.end(), folder) == folders_.end()) folders_.push_back(folder);

    std::error_code ec;
    std::vector<std::filesystem::path> files;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().extension() == ".csv" && it->is_regular_file(ec)) files.push_back(it->path());
    if (ec) {
        Log::Error("[Localization] Could not read the folder " + folder.string() + ": " + ec.message());
        return false;
    }
    // Directory order is unspecified, and later files override earlier ones: for a term in both
    // a.csv and b.csv, the latter wins.
    std::sort(files.begin(), files.end());

    bool loaded = false;
    for (const std::filesystem::path& file : files) {
        const FileText text = AtomicFile::Read(file);
        if (!text.Ok()) {
            Log::Error("[Localization] Could not read " + file.string());
            continue;
        }
        // LoadCsv stands on the left of the || so that it still runs after an earlier file has
        // succeeded.
        loaded = LoadCsv(text.text, file.filename().string()) || loaded;
    }
    if (!loaded) Log::Error("[Localization] No term table in " + folder.string());
    return loaded;
}

bool Localization::LoadCsv(std::string_view text, std::string_view sourceName) {
    return terms_.LoadCsv(text, sourceName);
}

void Localization::ReloadSources() {
    // Terms added by a direct LoadCsv call are dropped here as well and do not come back from the
    // folders.
    terms_.Clear();
    // Terms still missing after the reload are logged afresh.
    reportedMissing_.clear();
    const std::vector<std::filesystem::path> folders = folders_;
    for (const std::filesystem::path& folder : folders) LoadFolder(folder);
    LocalizeAll();
}

void Localization::SetCurrentLanguage(std::string_view language) {
    // The comparison is exact, so going from "en" to "EN" runs LocalizeAll although both find the
    // same translations.
    if (language == language_) return;
    language_ = std::string(language);
    if (!terms_.HasLanguage(language_))
        Log::Warning("[Localization] No translations for the language \"" + language_ + "\"; terms read as keys");
    LocalizeAll();
}

bool Localization::HasTerm(std::string_view term) const { return terms_.Find(term, language_) != nullptr; }

bool Localization::TryTranslate(std::string_view term, std::string& translation) const {
    const std::string* found = terms_.Find(term, language_);
    if (found == nullptr) return false;
    translation = *found;
    return true;
}

std::string Localization::Translate(std::string_view term) const {
    if (const std::string* found = terms_.Find(term, language_)) return *found;
    // The insertion succeeds only the first time for a term and language, which limits the warning
    // to one per pair.
    if (reportedMissing_.emplace(std::string(term), language_).second)
        Log::Warning("[Localization] Missing term \"" + std::string(term) + "\" for the language \"" + language_ +
                     "\"");
    return std::string(term);
}

std::string Localization::TranslateWith(std::string_view term, std::span<const std::string> arguments) const {
    return FormatText(Translate(term), arguments);
}

void Localization::LocalizeAll() {
    // A snapshot, so that a localisable may register or unregister others (or be destroyed) while this runs.
    const std::vector<Localizable*> localizables = localizables_;
    for (Localizable* localizable : localizables) {
        // The pointer is looked up in the live list before use, because an earlier handler may
        // have destroyed its object. Objects registered during the pass wait for the next one.
        if (std::find(localizables_.begin(), localizables_.end(), localizable) != localizables_.end())
            localizable->OnLocalize();
    }
    OnLocalize.Invoke();
}

void Localization::Register(Localizable& localizable) {
    if (localizable.localization_ == this) return;
    // Leaving the old library first keeps an object in one list at a time, which its single back
    // pointer requires.
    if (localizable.localization_ != nullptr) localizable.localization_->Unregister(localizable);
    localizable.localization_ = this;
    localizables_.push_back(&localizable);
}

void Localization::Unregister(Localizable& localizable) {
    if (localizable.localization_ != this) return;
    localizable.localization_ = nullptr;
    localizables_.erase(std::remove(localizables_.begin(), localizables_.end(), &localizable), localizables_.end());
}

}  // namespace engine
