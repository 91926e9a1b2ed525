/*
 * Creates the service kits, publishes plain pointers to them in Tovo::ServiceKits and takes those
 * pointers back on closing. Open goes through three stages in order: fill the options from
 * defaults and then from KitConfig, construct the kits, link them. The object owns the kits, so
 * the links are valid only while it lives; the destructor calls Close for that reason.
 */
#include "scenes/startup/StartupKits.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/saves/CloudSaveController.h"
#include "game/services/ServiceKits.h"
#include "kits/Accounts.h"
#include "kits/AdNetwork.h"
#include "kits/Analytics.h"
#include "kits/Attribution.h"
#include "kits/KitConfig.h"
#include "kits/Notifications.h"
#include "kits/RemoteConfig.h"
#include "kits/ServicesCore.h"
#include "kits/TreeDatabase.h"

namespace scenes {

namespace {

// Long enough to read the test ad, short enough not to hold up play.
constexpr double kWindowedAdSeconds = 5.0;

}  // namespace

StartupKits::StartupKits() = default;

StartupKits::~StartupKits() {
    Close();
}

std::filesystem::path StartupKits::CloudFolder(const std::filesystem::path& dataFolder,
                                               const std::vector<std::string>& args) {
    constexpr std::string_view kSwitch = "--cloud-dir=";
    // The first switch with a value wins: --cloud-dir=/tmp/c gives /tmp/c. A bare --cloud-dir= is
    // no longer than the switch itself, fails the size test and is passed over, so the search goes
    // on and may end at the default folder.
    for (const std::string& a : args)
        if (a.starts_with(kSwitch) && a.size() > kSwitch.size())
            return std::filesystem::path(a.substr(kSwitch.size()));
    return dataFolder / "cloud";
}

void StartupKits::Open(const std::filesystem::path& dataFolder, const std::vector<std::string>& args) {
    const kits::KitConfig config = kits::KitConfig::Load(dataFolder, args);
    const std::filesystem::path cloud = CloudFolder(dataFolder, args);

    kits::RemoteConfigOptions remote = kits::RemoteConfigOptions::ForFolders(dataFolder, cloud);
    // ApplyTo runs after the defaults are in place so that configured values replace them; the
    // same order holds for the other options.
    config.ApplyTo("remoteConfig", remote);
    kits::AnalyticsOptions analytics = kits::AnalyticsOptions::ForFolder(dataFolder);
    config.ApplyTo("analytics", analytics);
    kits::AttributionOptions attribution = kits::AttributionOptions::ForFolder(dataFolder);
    config.ApplyTo("attribution", attribution);
    kits::ServicesCoreOptions core;
    config.ApplyTo("servicesCore", core);
    kits::NotificationsOptions notifications = kits::NotificationsOptions::ForFolder(dataFolder);
    config.ApplyTo("notifications", notifications);

    kits::AdNetworkOptions ads = kits::AdNetworkOptions::ForFolder(dataFolder);
    // Set before ApplyTo, so the configuration still has the last word over the wait and the five
    // seconds.
    if (adsWaitForPlayer) {
        ads.waitForPlayer = true;
        ads.showSeconds = kWindowedAdSeconds;
    }
    config.ApplyTo("ads", ads);

    kits::AccountsOptions accounts = kits::AccountsOptions::ForFolders(dataFolder, cloud);
    config.ApplyTo("accounts", accounts);
    kits::TreeDatabaseOptions database = kits::TreeDatabaseOptions::ForFolders(cloud);
    config.ApplyTo("database", database);

    remoteConfig_ = std::make_unique<kits::RemoteConfig>(remote);
    analytics_ = std::make_unique<kits::Analytics>(analytics);
    attribution_ = std::make_unique<kits::Attribution>(attribution);
    servicesCore_ = std::make_unique<kits::ServicesCore>(core);
    notifications_ = std::make_unique<kits::Notifications>(notifications);
    adNetwork_ = std::make_unique<kits::AdNetwork>(std::move(ads));
    accounts_ = std::make_unique<kits::Accounts>(accounts);
    // The token is asked for through the lambda when needed, not copied now. The lambda holds a
    // plain pointer to the accounts kit, which must therefore exist first and outlast the calls.
    database_ = kits::TreeDatabase::Make(database, [a = accounts_.get()] { return a->IdToken(); });

    context_ = engine::Engine::Current().contextId();
    Tovo::ServiceKits& links = Tovo::ServiceKits::Current();
    links.remoteConfig = remoteConfig_.get();
    links.analytics = analytics_.get();
    links.attribution = attribution_.get();
    links.servicesCore = servicesCore_.get();
    links.notifications = notifications_.get();
    links.adNetwork = adNetwork_.get();
    links.accounts = accounts_.get();
    links.database = database_.get();
    // The analytics start-up asks for the cloud check; the controller outlives the scene loads.
    links.cloudStartupCheck = [](Tovo::ServiceKits::Task done) {
        // The controller is fetched when the check runs. Its bool result is dropped: done is
        // called for true and false alike, and an empty done is skipped.
        Glyphor::CloudSaveController::Ensure()->StartupCheck([done = std::move(done)](bool) {
            if (done) done();
        });
    };

    if (std::optional<bool> online = config.Online()) {
        engine::Application::SetInternetReachability(
            *online ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                    : engine::NetworkReachability::NotReachable);
        engine::Log::Info(std::string("Tovo.STARTUP.Reachability: ") + (*online ? "online" : "offline"));
    }
}

void StartupKits::Close() {
    // The links belong to the context that opened the kits; once it has ended they are gone too.
    engine::Engine* owner = context_ != 0 ? engine::Engine::FindContext(context_) : nullptr;
    if (owner == nullptr) return;
    // Current() depends on the active context, so the owner's is made active until the end of this
    // function.
    engine::Engine::Scope scope(*owner);
    Tovo::ServiceKits& links = Tovo::ServiceKits::Current();
    // A link is cleared only if it still points to this object's kit; if another StartupKits has
    // since linked its own in the same context, that one stays.
    if (links.remoteConfig == remoteConfig_.get()) links.remoteConfig = nullptr;
    if (links.analytics == analytics_.get()) links.analytics = nullptr;
    if (links.attribution == attribution_.get()) links.attribution = nullptr;
    if (links.servicesCore == servicesCore_.get()) links.servicesCore = nullptr;
    if (links.notifications == notifications_.get()) links.notifications = nullptr;
    if (links.adNetwork == adNetwork_.get()) links.adNetwork = nullptr;
    if (links.accounts == accounts_.get()) links.accounts = nullptr;
    // The cloud check is a function with no pointer to compare, so it is cleared together with the
    // database link.
    if (links.database == database_.get()) {
        links.database = nullptr;
        links.cloudStartupCheck = nullptr;
    }
}

}  // namespace scenes
