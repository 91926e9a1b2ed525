#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// A bundle's source URI and the download URL it resolved to.
struct SavedURI {
    std::string Original;
    std::string DownloadUrl;
};

/// The download-URL table, in the order entries were added.
struct SavedURIContainer {
    std::vector<SavedURI> SavedUriList;

    bool HasKey(std::string_view original) const;
    /// The first entry's URL for the URI; "" when there is none.
    std::string GetValue(std::string_view original) const;
    /// Appends, even when the URI has an entry already (the first one keeps answering).
    void AddValue(std::string original, std::string downloadUrl);

    /// {"SavedUriList":[{"Original":...,"DownloadUrl":...}]}
    std::string ToJson() const;
    /// Nothing when the text is not such an object; entries that are not objects are skipped.
    static std::optional<SavedURIContainer> FromJson(std::string_view text);
};
