#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <thread>

#include "engine/core/Log.h"
#include "kits/Analytics.h"
#include "kits/KitConfig.h"
#include "kits/Notifications.h"
#include "kits/RemoteConfig.h"
#include "kits/ServicesCore.h"
#include "tests/fixtures/TempFolder.h"

namespace {

struct StandIns : ::testing::Test {
    StandIns() : dir(test_support::MakeTempFolder("standins")) {}
    ~StandIns() override { std::filesystem::remove_all(dir); }
    std::filesystem::path dir;
};

TEST_F(StandIns, EachKitReadsItsSectionAndSwitchesWinOverTheFile) {
    test_support::WriteWholeFile(dir / "kits.json", R"({
        "remoteConfig": {"outcome": "failure", "delayMs": 250},
        "analytics": {"status": "never"},
        "servicesCore": {"outcome": "bogus"},
        "reachability": "offline"})");
    const kits::KitConfig config = kits::KitConfig::Load(dir, {"--remote-config=success", "--online"});
    kits::RemoteConfigOptions remote;
    config.ApplyTo("remoteConfig", remote);
    EXPECT_EQ(remote.outcome, kits::FetchStatus::Success) << "the switch wins";
    EXPECT_EQ(remote.delay, std::chrono::milliseconds(250)) << "the file's delay stays";
    kits::AnalyticsOptions analytics;
    config.ApplyTo("analytics", analytics);
    EXPECT_TRUE(analytics.neverAnswer);
    engine::LogCapture log;
    kits::ServicesCoreOptions core;
    config.ApplyTo("servicesCore", core);
    EXPECT_EQ(core.outcome, kits::ServicesCoreOptions::Outcome::Success)
        << "a malformed section changes nothing";
    EXPECT_TRUE(log.Contains("servicesCore"));
    EXPECT_EQ(config.Online(), std::optional<bool>(true));
    EXPECT_EQ(kits::KitConfig::Load(dir, {}).Online(), std::optional<bool>(false));
}

TEST_F(StandIns, AnUnreadableSettingsFileIsLoggedAndEveryKitKeepsItsDefaults) {
    test_support::WriteWholeFile(dir / "kits.json", "{ not json");
    engine::LogCapture log;
    const kits::KitConfig config = kits::KitConfig::Load(dir, {});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "kits.json"));
    kits::RemoteConfigOptions remote;
    config.ApplyTo("remoteConfig", remote);
    EXPECT_EQ(remote.outcome, kits::FetchStatus::Success);
    EXPECT_FALSE(config.Online().has_value());
}

TEST_F(StandIns, SchedulesOutliveTheRunAndEachChannelIsCancelledAlone) {
    kits::NotificationsOptions options = kits::NotificationsOptions::ForFolder(dir);
    options.desktop = false;
    {
        kits::Notifications kit(options);
        kit.RegisterChannel({"a", "A", ""});
        kits::ScheduledNotification daily{0, "a", "Daily", "", "daily", "", "", "", 1000, 500};
        kits::ScheduledNotification once{0, "b", "Once", "", "once", "", "", "", 1200, 0};
        const int d = kit.Schedule(daily);
        const int o = kit.Schedule(once);
        EXPECT_EQ(kit.Status(o), "Scheduled");
        EXPECT_EQ(kit.DeliverDue(999), 0);
        EXPECT_EQ(kit.DeliverDue(1300), 2);
        EXPECT_EQ(kit.Status(o), "Delivered");
        EXPECT_EQ(kit.Status(d), "Scheduled") << "a daily one moves on to its next time";
        EXPECT_EQ(kit.Delivered(), (std::vector<std::string>{"Daily", "Once"}));
        kit.Schedule(once);
    }
    kits::Notifications again(options);
    ASSERT_EQ(again.Pending().size(), 2u);
    EXPECT_EQ(again.Pending()[0].fireTicks, 1500);
    EXPECT_EQ(again.Channels().size(), 1u);
    again.CancelChannel("b");
    ASSERT_EQ(again.Pending().size(), 1u);
    EXPECT_EQ(again.Pending()[0].channel, "a");
}

TEST_F(StandIns, ThePermissionIsAnsweredAsConfiguredAndTheOpeningNotificationComesFromTheSwitch) {
    kits::NotificationsOptions options;
    ASSERT_TRUE(options.ApplySwitch("--notification-permission=Denied"));
    ASSERT_TRUE(options.ApplySwitch("--opened-by-notification=daily"));
    EXPECT_FALSE(options.ApplySwitch("--notification-permission=Maybe"));
    options.desktop = false;
    kits::Notifications kit(options);
    EXPECT_EQ(kit.OpenedBy(), std::optional<std::string>("daily"));
    EXPECT_EQ(kit.PermissionStatus(), kits::NotificationPermission::NotRequested);
    kit.RequestPermission();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (kit.PermissionStatus() == kits::NotificationPermission::Pending &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::yield();
    EXPECT_EQ(kit.PermissionStatus(), kits::NotificationPermission::Denied);
}

TEST_F(StandIns, AnUnreachableDesktopServiceIsLoggedNotFatal) {
    kits::NotificationsOptions options = kits::NotificationsOptions::ForFolder(dir);
    engine::LogCapture log;
    int failures = 0;
    {
        // No session bus here: the desktop cannot take it, and the game goes on.
        const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
        const std::string saved = bus != nullptr ? bus : "";
        setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus", 1);
        kits::Notifications kit(options);
        kit.Schedule({0, "a", "Hello", "", "", "", "", "", 0, 0});
        EXPECT_EQ(kit.DeliverDue(1), 1);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (kit.DesktopFailures() == 0 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::yield();
        failures = kit.DesktopFailures();
        if (bus != nullptr)
            setenv("DBUS_SESSION_BUS_ADDRESS", saved.c_str(), 1);
        else
            unsetenv("DBUS_SESSION_BUS_ADDRESS");
    }
    EXPECT_EQ(failures, 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "No desktop notification service answered"));
}

TEST_F(StandIns, TheServicesCoreAnswersAsConfigured) {
    for (const char* outcome : {"success", "failure"}) {
        SCOPED_TRACE(outcome);
        kits::ServicesCoreOptions options;
        ASSERT_TRUE(options.ApplySwitch(std::string("--services-core=") + outcome));
        kits::ServicesCore core(options);
        std::promise<std::string> error;
        core.InitializeAsync([&error](std::string e) { error.set_value(std::move(e)); });
        auto answer = error.get_future();
        ASSERT_EQ(answer.wait_for(std::chrono::seconds(10)), std::future_status::ready);
        EXPECT_EQ(answer.get().empty(), std::string(outcome) == "success");
    }
}

}  // namespace
