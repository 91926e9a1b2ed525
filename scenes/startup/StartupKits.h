#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace kits {
class Accounts;
class AdNetwork;
class Analytics;
class Attribution;
class Notifications;
class RemoteConfig;
class ServicesCore;
class TreeDatabase;
}  // namespace kits

namespace scenes {

/// The stand-ins the game runs on, configured from the data folder's "kits.json" and the command
/// line, and installed as the services' kits of the current engine context. Outlives the engine.
class StartupKits {
public:
    StartupKits();
    ~StartupKits();

    /// Makes every kit for the data folder and installs them; also sets the engine's reachability
    /// when the configuration says. The cloud folder, which devices of one player share, is
    /// "--cloud-dir=DIR", else the data folder's "cloud" subfolder.
    static std::filesystem::path CloudFolder(const std::filesystem::path& dataFolder,
                                             const std::vector<std::string>& args);
    void Open(const std::filesystem::path& dataFolder, const std::vector<std::string>& args);
    /// Set before `Open` when a window shows the ads: each then waits for the player to close it.
    bool adsWaitForPlayer = false;
    /// Takes the kits out of the services again.
    void Close();

    kits::Notifications* notifications() const { return notifications_.get(); }

private:
    /// The engine context whose service links `Open` set; 0 before.
    std::uint32_t context_ = 0;
    std::unique_ptr<kits::RemoteConfig> remoteConfig_;
    std::unique_ptr<kits::Analytics> analytics_;
    std::unique_ptr<kits::Attribution> attribution_;
    std::unique_ptr<kits::ServicesCore> servicesCore_;
    std::unique_ptr<kits::Notifications> notifications_;
    std::unique_ptr<kits::AdNetwork> adNetwork_;
    std::unique_ptr<kits::Accounts> accounts_;
    // After the accounts: it asks them for the signed-in user's token.
    std::unique_ptr<kits::TreeDatabase> database_;
};

}  // namespace scenes
