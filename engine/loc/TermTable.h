#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

/// Translations of terms by language, read from CSV text whose header row is "Key,<lang>,<lang>..." and
/// whose every further row is a term followed by its translation in each language of the header.
class TermTable {
public:
    /// Adds the terms of one CSV text; a later source overrides earlier translations of the same term and
    /// language, and an empty cell adds nothing. Returns false (logged, nothing added) when the text has
    /// no usable header.
    bool LoadCsv(std::string_view text, std::string_view sourceName);
    void Clear();

    /// Languages in the order their columns first appeared.
    const std::vector<std::string>& Languages() const { return languages_; }
    /// True when some source has a column for the language (ids compare ignoring ASCII case).
    bool HasLanguage(std::string_view language) const;
    /// The non-empty translation of the term in the language, or null.
    const std::string* Find(std::string_view term, std::string_view language) const;
    /// Number of distinct terms.
    std::size_t TermCount() const { return terms_.size(); }

private:
    std::vector<std::string> languages_;
    // term -> language key (ASCII lower case) -> translation
    std::unordered_map<std::string, std::unordered_map<std::string, std::string>> terms_;
};

}  // namespace engine
