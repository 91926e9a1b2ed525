#include "scenes/startup/StartupKits.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "game/services/ServiceKits.h"
#include "kits/Analytics.h"
#include "kits/Attribution.h"
#include "kits/KitConfig.h"
#include "kits/Notifications.h"
#include "kits/RemoteConfig.h"
#include "kits/ServicesCore.h"

namespace scenes {

StartupKits::StartupKits() = default;

StartupKits::~StartupKits() {
    Close();
}

void StartupKits::Open(const std::filesystem::path& dataFolder, const std::vector<std::string>& args) {
    const kits::KitConfig config = kits::KitConfig::Load(dataFolder, args);

    kits::RemoteConfigOptions remote =
        kits::RemoteConfigOptions::ForFolders(dataFolder, dataFolder / "cloud");
    config.ApplyTo("remoteConfig", remote);
    kits::AnalyticsOptions analytics = kits::AnalyticsOptions::ForFolder(dataFolder);
    config.ApplyTo("analytics", analytics);
    kits::AttributionOptions attribution = kits::AttributionOptions::ForFolder(dataFolder);
    config.ApplyTo("attribution", attribution);
    kits::ServicesCoreOptions core;
    config.ApplyTo("servicesCore", core);
    kits::NotificationsOptions notifications = kits::NotificationsOptions::ForFolder(dataFolder);
    config.ApplyTo("notifications", notifications);

    remoteConfig_ = std::make_unique<kits::RemoteConfig>(remote);
    analytics_ = std::make_unique<kits::Analytics>(analytics);
    attribution_ = std::make_unique<kits::Attribution>(attribution);
    servicesCore_ = std::make_unique<kits::ServicesCore>(core);
    notifications_ = std::make_unique<kits::Notifications>(notifications);

    Tovo::ServiceKits& links = Tovo::ServiceKits::Current();
    links.remoteConfig = remoteConfig_.get();
    links.analytics = analytics_.get();
    links.attribution = attribution_.get();
    links.servicesCore = servicesCore_.get();
    links.notifications = notifications_.get();

    if (std::optional<bool> online = config.Online()) {
        engine::Application::SetInternetReachability(
            *online ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                    : engine::NetworkReachability::NotReachable);
        engine::Log::Info(std::string("Tovo.STARTUP.Reachability: ") + (*online ? "online" : "offline"));
    }
}

void StartupKits::Close() {
    Tovo::ServiceKits& links = Tovo::ServiceKits::Current();
    if (links.remoteConfig == remoteConfig_.get()) links.remoteConfig = nullptr;
    if (links.analytics == analytics_.get()) links.analytics = nullptr;
    if (links.attribution == attribution_.get()) links.attribution = nullptr;
    if (links.servicesCore == servicesCore_.get()) links.servicesCore = nullptr;
    if (links.notifications == notifications_.get()) links.notifications = nullptr;
}

}  // namespace scenes
