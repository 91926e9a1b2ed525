#pragma once

#include <string>
#include <vector>

/// One downloadable content bundle: its file name, its source URI and its version hash (32 hex digits).
struct BundleInfo {
    std::string Name;
    std::string DownloadUrl;
    std::string Hash;

    const std::string& GetFileName() const { return Name; }
};

/// A list of bundles.
struct Bundle_List {
    std::vector<BundleInfo> Bundles;
};
