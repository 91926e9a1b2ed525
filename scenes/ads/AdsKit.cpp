/*
 * Makes the ad network from its folder defaults, the windowed choice and an optional JSON file, in
 * that order, then publishes a plain pointer to it in the current service kits. The destructor
 * withdraws that pointer before the network is freed.
 */
#include "scenes/ads/AdsKit.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "game/services/ServiceKits.h"
#include "kits/AdNetwork.h"

namespace scenes {

namespace {

// Long enough to read the test ad, short enough not to hold up play.
constexpr double kWindowedAdSeconds = 5.0;

}  // namespace

AdsKit::AdsKit(const std::filesystem::path& dataFolder, bool windowed) {
    kits::AdNetworkOptions options = kits::AdNetworkOptions::ForFolder(dataFolder);
    if (windowed) {
        options.waitForPlayer = true;
        options.showSeconds = kWindowedAdSeconds;
    }
    const std::filesystem::path file = dataFolder / "ad_network.json";
    std::error_code error;
    if (std::filesystem::exists(file, error)) {
        std::ifstream in(file);
        // Parsing without exceptions turns bad JSON into a discarded value, which ends in the
        // warning instead of a throw.
        const nlohmann::json config = nlohmann::json::parse(in, nullptr, false);
        if (config.is_discarded() || !options.Apply(config))
            engine::Log::Warning("Ad network: " + file.string() +
                                 " is not a valid setting; using the defaults");
    }
    network_ = std::make_unique<kits::AdNetwork>(std::move(options));
    Tovo::ServiceKits::Current().adNetwork = network_.get();
}

AdsKit::~AdsKit() {
    // Another network may have been linked since, so only our own pointer is cleared.
    if (Tovo::ServiceKits::Current().adNetwork == network_.get())
        Tovo::ServiceKits::Current().adNetwork = nullptr;
}

}  // namespace scenes
