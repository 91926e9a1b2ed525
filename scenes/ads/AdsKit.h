#pragma once

#include <filesystem>
#include <memory>

namespace kits {
class AdNetwork;
}

namespace scenes {

/// The program's ad network: made from the data folder's "ad_network.json" (when there is one) and
/// linked into the service kits for as long as this object lives.
class AdsKit {
public:
    /// `windowed`: ads wait for the player to close them instead of closing by themselves.
    AdsKit(const std::filesystem::path& dataFolder, bool windowed);
    ~AdsKit();
    AdsKit(const AdsKit&) = delete;
    AdsKit& operator=(const AdsKit&) = delete;

    kits::AdNetwork* network() const { return network_.get(); }

private:
    std::unique_ptr<kits::AdNetwork> network_;
};

}  // namespace scenes
