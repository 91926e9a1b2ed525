/*
 * Turns CSV text into a map from term to translations by language. Loading and lookup both pass
 * language names through LanguageKey, so they agree whatever the case or outer spaces, while terms
 * must match exactly. Successive loads merge into the same map until Clear.
 */
#include "engine/loc/TermTable.h"

#include "engine/core/Log.h"
#include "engine/data/Csv.h"
#include "engine/data/Unicode.h"

#include <algorithm>
#include <unordered_set>

namespace engine {

namespace {

std::string LanguageKey(std::string_view language) { return Unicode::AsciiToLower(Unicode::TrimWhiteSpace(language)); }

}  // namespace

bool TermTable::LoadCsv(std::string_view text, std::string_view sourceName) {
    const std::vector<Csv::Row> rows = Csv::Parse(text, sourceName);
    const std::string source(sourceName);
    if (rows.empty() || rows.front().size() < 2 || LanguageKey(rows.front().front()) != "key") {
        Log::Warning("[Localization] " + source + " has no \"Key,<language>...\" header; ignored");
        return false;
    }

    std::vector<std::string> columns;  // language key of each column after the first; "" = unused column
    for (size_t c = 1; c < rows.front().size(); ++c) {
        const std::string_view name = Unicode::TrimWhiteSpace(rows.front()[c]);
        std::string key = LanguageKey(name);
        if (!key.empty() && std::find(columns.begin(), columns.end(), key) != columns.end()) {
            Log::Warning("[Localization] " + source + " repeats the language column \"" + std::string(name) +
                         "\"; the later one is ignored");
            // The blank entry holds the column's place, so that cell c always matches columns[c -
            // 1]: "Key,en,EN,fr" gives "en", "", "fr".
            key.clear();
        }
        if (!key.empty() && !HasLanguage(key)) languages_.emplace_back(name);
        columns.push_back(std::move(key));
    }

    std::unordered_set<std::string> seen;
    for (size_t r = 1; r < rows.size(); ++r) {
        const Csv::Row& row = rows[r];
        if (row.empty() || row.front().empty()) continue;
        const std::string& term = row.front();
        // The set lives for one call, so overriding a term from an earlier source is not logged.
        if (!seen.insert(term).second)
            Log::Warning("[Localization] " + source + " lists the term \"" + term + "\" twice; the later row wins");
        // Creates the entry even if all its cells are empty; such a term is counted, but Find
        // returns null for it.
        auto& translations = terms_[term];
        for (size_t c = 1; c < row.size() && c - 1 < columns.size(); ++c) {
            // An empty cell leaves an earlier translation in place, so a repeated row wins cell by
            // cell.
            if (columns[c - 1].empty() || row[c].empty()) continue;
            translations[columns[c - 1]] = row[c];
        }
    }
    return true;
}

void TermTable::Clear() {
    languages_.clear();
    terms_.clear();
}

bool TermTable::HasLanguage(std::string_view language) const {
    const std::string key = LanguageKey(language);
    return std::any_of(languages_.begin(), languages_.end(),
                       [&](const std::string& known) { return LanguageKey(known) == key; });
}

const std::string* TermTable::Find(std::string_view term, std::string_view language) const {
    const auto entry = terms_.find(std::string(term));
    if (entry == terms_.end()) return nullptr;
    const auto translation = entry->second.find(LanguageKey(language));
    // The pointer refers into the table, so it must not be kept across Clear, and a later load can
    // change its text.
    return translation == entry->second.end() ? nullptr : &translation->second;
}

}  // namespace engine
