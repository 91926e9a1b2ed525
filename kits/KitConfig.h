#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace kits {

/// The behaviour of every stand-in, from one JSON file in the data folder ("kits.json": one object
/// per kit under its name) and from command-line switches, which win over the file. Each kit's
/// options read their own section (`Apply`) and switches (`ApplySwitch`).
///
///     kits::KitConfig config = kits::KitConfig::Load(dataFolder, args);
///     kits::AnalyticsOptions analytics = kits::AnalyticsOptions::ForFolder(dataFolder);
///     config.ApplyTo("analytics", analytics);
class KitConfig {
public:
    static constexpr std::string_view FileName = "kits.json";

    /// Reads the file when it is there; a malformed file is logged and counts as empty.
    static KitConfig Load(const std::filesystem::path& dataFolder, std::vector<std::string> args);
    static KitConfig FromJson(nlohmann::json root, std::vector<std::string> args = {});

    /// The kit's section, or null.
    const nlohmann::json* Section(std::string_view kit) const;

    /// Applies the kit's section, then every switch the options take. A section the options refuse
    /// is logged and leaves them as they were.
    template <class Options>
    void ApplyTo(std::string_view kit, Options& options) const {
        if (const nlohmann::json* section = Section(kit); section != nullptr && !options.Apply(*section))
            Refused(kit);
        for (const std::string& a : args_) options.ApplySwitch(a);
    }

    /// The reachability the run starts with: "--offline" / "--online", else the file's
    /// "reachability" ("offline" or "online"); unset when neither says.
    std::optional<bool> Online() const;

private:
    static void Refused(std::string_view kit);

    nlohmann::json root_ = nlohmann::json::object();
    std::vector<std::string> args_;
};

}  // namespace kits
