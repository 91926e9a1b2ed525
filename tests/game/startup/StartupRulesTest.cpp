/*
 * Checks the separate rules of the start-up: language choice, reminder dates, the rate prompt,
 * version comparison, the frame rate check, play-time averages and attribution. Pure rules are
 * called directly with tables of cases, while components are put on game objects and driven frame
 * by frame. Each test gets a fresh engine with the store opened on it, but the cases inside one
 * test share that state. Loops therefore reset saved keys, switches and service links themselves,
 * and in one test the order of the rows matters. Kits are owned by the test and linked by raw
 * pointer, so the link is cleared before the kit goes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/backend/headless/TestHost.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/framework/PopupManager.h"
#include "game/saves/PlayerPrefsTovo.h"
#include "game/saves/PlayerProfile.h"
#include "game/saves/SaveContainer.h"
#include "game/services/AnalyticsController.h"
#include "game/services/Firebase_RemoteConfig.h"
#include "game/services/ServiceKits.h"
#include "game/services/SingularController.h"
#include "game/services/StatisticsReporter.h"
#include "game/startup/AndroidNotificationsComponent.h"
#include "game/startup/AppRateComponent.h"
#include "game/startup/NotificationDates.h"
#include "game/startup/QualityCheckerComponent.h"
#include "game/startup/RateAppPopup.h"
#include "game/startup/StartupLanguage.h"
#include "game/startup/VersionCompareComponent.h"
#include "kits/Attribution.h"
#include "kits/Notifications.h"
#include "tests/fixtures/PlayProcess.h"
#include "tests/fixtures/TempFolder.h"

namespace {

using engine::DateTime;
using engine::DayOfWeek;

/// A fresh context with the store open on a temporary folder.
struct Rules : ::testing::Test {
    // The host comes first because the store's path is asked of the running engine.
    Rules() {
        host = std::make_unique<engine::TestHost>();
        PlayerPrefsTovo::Init(engine::Application::persistentDataPath());
    }
    ~Rules() override { host.reset(); }
    // Gives the names of the waiting events in the order they were queued and leaves the queue as
    // it is, so it can be called repeatedly.
    static std::vector<std::string> Events() {
        std::vector<std::string> names;
        for (const auto& e : Tovo::AnalyticsController::PendingEvents()) names.push_back(e.EventAction);
        return names;
    }
    std::unique_ptr<engine::TestHost> host;
};

TEST_F(Rules, DeviceLanguagesMapToTheGamesOwnCodesAndASavedLanguageIsKept) {
    using L = engine::SystemLanguage;
    // These codes differ from ISO 639-1, which has cs, da, el, sv and uk for the same five
    // languages, so a standard table cannot replace the mapping.
    EXPECT_EQ(Tovo::StartupLanguage::CodeFor(L::Czech), "cz");
    EXPECT_EQ(Tovo::StartupLanguage::CodeFor(L::Danish), "dk");
    EXPECT_EQ(Tovo::StartupLanguage::CodeFor(L::Greek), "gr");
    EXPECT_EQ(Tovo::StartupLanguage::CodeFor(L::Swedish), "se");
    EXPECT_EQ(Tovo::StartupLanguage::CodeFor(L::Ukrainian), "ua");
    // A language without a code gives an empty string; the fall back to English is made later, in
    // GetSavedLanguage.
    EXPECT_EQ(Tovo::StartupLanguage::CodeFor(L::ChineseTraditional), "");
    EXPECT_EQ(Tovo::StartupLanguage::CodeFor(L::Unknown), "");

    // Assets in which English and German ship; French has no files.
    const std::filesystem::path assets = test_support::MakeTempFolder("startup-assets");
    // A language is covered by three files, with the code in upper case in two of the folders and
    // in lower case under DailyChallenge.
    for (const char* file : {"Chapters/CHAPTERS_EN.txt", "Events/DailyChallenge/en.txt", "ExtraWords/EN.txt",
                             "Chapters/CHAPTERS_DE.txt", "Events/DailyChallenge/de.txt", "ExtraWords/DE.txt"}) {
        std::filesystem::create_directories((assets / file).parent_path());
        test_support::WriteWholeFile(assets / file, "x\n");
    }
    engine::TestHostSettings settings;
    settings.assetsDir = assets.string();
    // The assets folder is fixed when a host is built, so a new one is needed. The old one is
    // released first to keep two engines from overlapping, and the store is opened again for the
    // new engine.
    host.reset();
    host = std::make_unique<engine::TestHost>(settings);
    PlayerPrefsTovo::Init(engine::Application::persistentDataPath());

    struct Case {
        std::string saved;
        L device;
        std::string language;
        bool unidentified;
    };
    // The first row shows that a saved language wins over the device's. With nothing saved, the
    // device language is taken if its files exist, otherwise "en" is used and the choice is marked
    // as unidentified.
    const Case cases[] = {
        {"de", L::Korean, "de", false},
        {"", L::Korean, "en", true},
        {"", L::German, "de", false},
        {"", L::French, "en", true},  // a code whose word lists do not ship
        {"", L::Unknown, "en", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved + "/" + std::to_string(static_cast<int>(c.device)));
        // GetSavedLanguage stores what it picks, so without this the "en" chosen for Korean would
        // count as saved in the German case.
        PlayerProfile::SetSavedLanguage(c.saved);
        // The flag would otherwise stay raised from an earlier row, and the German row expects it
        // down.
        Tovo::StartupLanguage::SetUnidentifiedLanguage(false);
        engine::Application::SetSystemLanguage(c.device);
        EXPECT_EQ(Tovo::StartupLanguage::GetSavedLanguage(), c.language);
        // Reading the language also saves it: the profile must now hold the chosen code even when
        // it was empty before.
        EXPECT_EQ(PlayerProfile::SavedLanguage(), c.language);
        EXPECT_EQ(Tovo::StartupLanguage::UnidentifiedLanguage(), c.unidentified);
    }
    std::filesystem::remove_all(assets);
}

TEST_F(Rules, ReminderDatesFollowTheWeekAndTheEvening) {
    struct Case {
        const char* name;
        DateTime now;
        DateTime expected;
        DateTime (*rule)(DateTime);
    };
    // The day found is later than today even when today is the wanted weekday: Monday 2 March at
    // 10:00 gives 9 March at 11:00, not 11:00 the same day.
    auto monday = [](DateTime t) { return Tovo::NotificationDates::Weekday(t, DayOfWeek::Monday); };
    auto friday = [](DateTime t) { return Tovo::NotificationDates::Weekday(t, DayOfWeek::Friday); };
    // Half an hour later while the evening allows it, so 19:00 gives 19:30; at 20:45 it is too
    // late and the reminder moves to noon the next day.
    auto comeBack = [](DateTime t) { return Tovo::NotificationDates::ComeBack(t); };
    // Daily gives no value for an impossible time; 17:30 is valid, so it can be dereferenced here.
    // From 28 February 2026 at 18:00 it gives 1 March at 17:30, across the month's end.
    auto daily = [](DateTime t) { return *Tovo::NotificationDates::Daily(t, 17, 30); };
    // 2026-03-02 is a Monday.
    const Case cases[] = {
        {"a Monday's Monday is next week", DateTime::FromParts(2026, 3, 2, 10, 0, 0),
         DateTime::FromParts(2026, 3, 9, 11, 0, 0), monday},
        {"Sunday to Monday", DateTime::FromParts(2026, 3, 8, 23, 0, 0),
         DateTime::FromParts(2026, 3, 9, 11, 0, 0), monday},
        {"Friday from Wednesday", DateTime::FromParts(2026, 3, 4, 9, 0, 0),
         DateTime::FromParts(2026, 3, 6, 11, 0, 0), friday},
        {"come back at 19:00", DateTime::FromParts(2026, 3, 2, 19, 0, 0),
         DateTime::FromParts(2026, 3, 2, 19, 30, 0), comeBack},
        {"come back at 20:45", DateTime::FromParts(2026, 3, 2, 20, 45, 0),
         DateTime::FromParts(2026, 3, 3, 12, 0, 0), comeBack},
        {"daily is tomorrow", DateTime::FromParts(2026, 2, 28, 18, 0, 0),
         DateTime::FromParts(2026, 3, 1, 17, 30, 0), daily},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.rule(c.now).ticks, c.expected.ticks);
    }
    // Hour 24 and minute 60 are the first values past the end of their ranges, and each is
    // refused.
    EXPECT_FALSE(Tovo::NotificationDates::Daily(DateTime::FromParts(2026, 3, 2), 24, 0));
    EXPECT_FALSE(Tovo::NotificationDates::Daily(DateTime::FromParts(2026, 3, 2), 17, 60));
}

TEST_F(Rules, BothReminderSetsKeepTheirSchedulesAndTheOpeningAndPermissionAreReported) {
    const auto dir = test_support::MakeTempFolder("reminders");
    kits::NotificationsOptions options = kits::NotificationsOptions::ForFolder(dir);
    options.desktop = false;
    // Makes the launch look as if the player had tapped the "daily" reminder, which the component
    // must report.
    options.openedBy = "daily";
    options.permissionAnswer = kits::NotificationPermission::Denied;
    auto kit = std::make_unique<kits::Notifications>(options);
    // Linked before the components are added, since they look for the kit as they start.
    Tovo::ServiceKits::Current().notifications = kit.get();
    // Counts by channel, because both components schedule into the same kit and are told apart by
    // their channel alone.
    auto count = [&kit](const char* channel) {
        int n = 0;
        for (const auto& p : kit->Pending()) n += p.channel == channel ? 1 : 0;
        return n;
    };
    engine::GameObject* go = engine::GameObject::Create("Reminders");
    go->AddComponent<Tovo::AndroidNotificationsComponent>();
    go->AddComponent<Tovo::AppNotifications>();
    host->RunFrame();
    EXPECT_EQ(count(Tovo::AndroidNotificationsComponent::ChannelId), 4);
    EXPECT_EQ(count(Tovo::AppNotifications::ChannelId), 41);
    // Pausing and resuming must replace the first set, not add to it: 4 stays 4 and does not
    // become 8. The 41 of the other channel must survive the cancelling.
    host->Pause(true);
    host->Pause(false);
    host->RunFrame();
    EXPECT_EQ(count(Tovo::AndroidNotificationsComponent::ChannelId), 4) << "rescheduled on resume";
    EXPECT_EQ(count(Tovo::AppNotifications::ChannelId), 41) << "the other set is left alone";
    // Losing focus adds one reminder to the first set, so 4 becomes 5.
    host->Focus(false);
    EXPECT_EQ(count(Tovo::AndroidNotificationsComponent::ChannelId), 5) << "the come-back reminder";

    // The request goes out after its delay; the kit answers on its own thread.
    ASSERT_TRUE(host->RunUntil(
        [&kit] { return kit->PermissionStatus() != kits::NotificationPermission::NotRequested; }, 600));
    // The kit's thread runs on real time and not on frames, so this wait is bounded by the steady
    // clock instead of by game time.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (kit->PermissionStatus() == kits::NotificationPermission::Pending &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::yield();
    // Lets frames run so that the answer is taken over on the main thread and reported as an
    // event.
    host->RunFor(1.0f);
    const std::vector<std::string> events = Events();
    auto sent = [&events](const std::string& name) { return std::count(events.begin(), events.end(), name); };
    EXPECT_EQ(sent("NOTIFICATION_OPENED_daily"), 2) << "at start and at the resume";
    EXPECT_EQ(sent("CONSENT_NOTIFICATIONS_Denied"), 1);
    EXPECT_FALSE(Tovo::AndroidNotificationsComponent::hasPermission()) << "a later launch does not ask again";
    // The teardown goes from user to owner: the components are destroyed and a frame is run while
    // the kit still lives, then the link is cleared, then the kit and its folder are removed.
    engine::Destroy(go);
    host->RunFrame();
    Tovo::ServiceKits::Current().notifications = nullptr;
    kit.reset();
    std::filesystem::remove_all(dir);
}

TEST_F(Rules, TheRatePromptWaitsItsDaysAndAClockSetBackDoesNotHoldItBack) {
    const std::int64_t hour = engine::TimeSpan::TicksPerHour;
    const std::int64_t last = DateTime::FromParts(2026, 3, 2, 12, 0, 0).ticks;
    struct Case {
        const char* name;
        bool rated;
        // Zero stands for a prompt that was not shown before.
        std::int64_t last;
        std::int64_t now;
        bool shows;
    };
    // The limit is inclusive: with two days, 47 hours is too early and exactly 48 is enough.
    // Rating beats every date, as the rated row would show by its dates alone. A present time
    // before the last showing counts as due, otherwise a clock set back would block the prompt
    // until it caught up.
    const Case cases[] = {
        {"never shown", false, 0, last, true},
        {"47 hours ago", false, last, last + 47 * hour, false},
        {"48 hours ago", false, last, last + 48 * hour, true},
        {"already rated", true, 0, last, false},
        {"clock set back", false, last, last - 5 * hour, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Tovo::RatePromptRule::MayShow(c.rated, c.last, c.now, 2), c.shows);
    }
}

/// A rate popup laid out as a scene would hold it, registered under "rateapp".
struct RatePopup : Rules {
    // Builds the popup by hand and registers it with the manager, leaving it hidden until a test
    // calls TryShowRatePopup.
    RatePopup() {
        engine::GameObject* root = engine::GameObject::Create("Popups");
        // The root stays inactive until all references are set, so that no component starts with
        // its buttons, stars or groups still null.
        root->SetActive(false);
        root->AddComponent<engine::RectTransform>();
        root->AddComponent<engine::Canvas>();
        popups = root->AddComponent<zentu::PopupManager>();
        rate = root->AddComponent<Tovo::AppRateComponent>();
        engine::GameObject* go = engine::GameObject::Create("rateapp", root->transform());
        go->AddComponent<engine::RectTransform>();
        popup = go->AddComponent<Tovo::RateAppPopup>();
        auto make = [&](const char* name) {
            engine::GameObject* child = engine::GameObject::Create(name, go->transform());
            child->AddComponent<engine::RectTransform>();
            return child;
        };
        slider = make("slider")->AddComponent<engine::Slider>();
        // With a maximum of 5 the slider's value reads directly as a number of stars.
        slider->SetMaxValue(5.0f);
        engine::GameObject* submit = make("submit");
        popup->submitButton = submit->AddComponent<engine::Button>();
        popup->submitText = make("label")->AddComponent<engine::Text>();
        popup->cancelButton = make("cancel")->AddComponent<engine::Button>();
        popup->starSlider = slider;
        for (int i = 0; i < 5; ++i) popup->starList.emplace_back(make("star")->AddComponent<engine::Image>());
        popup->starListCanvasGroup = make("stars")->AddComponent<engine::CanvasGroup>();
        popup->thanksCanvasGroup = make("thanks")->AddComponent<engine::CanvasGroup>();
        popups->popupInfos.push_back({"rateapp", popup});
        root->SetActive(true);
        host->RunFrame();
    }
    // Tells a lit star by its colour being exactly the popup's starOnColor, so it sees what the
    // player sees and not the popup's own count.
    int LitStars() const {
        return static_cast<int>(
            std::count_if(popup->starList.begin(), popup->starList.end(),
                          [this](const auto& s) { return s->GetColor() == popup->starOnColor; }));
    }
    // Not owned: the engine holds these objects, and they are valid for as long as the host lives.
    zentu::PopupManager* popups;
    Tovo::AppRateComponent* rate;
    Tovo::RateAppPopup* popup;
    engine::Slider* slider;
};

TEST_F(RatePopup, StarsRoundHalvesToEvenAndOnlyALowRatingShowsTheThanks) {
    struct Case {
        float value;
        int stars;
        bool storePage;
        std::vector<std::string> events;
    };
    // 3.5 lies between 3 and 4 and goes to the even 4; 2.5 goes to 2, where rounding halves up
    // would give 3. Four stars and more open the store page, while two stars also leave a cancel
    // event.
    const Case cases[] = {
        {3.5f, 4, true, {"RATEAPP_4"}},
        {2.5f, 2, false, {"RATEAPP_2", "RATEAPP_CANCEL"}},
        {5.0f, 5, true, {"RATEAPP_5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // The events are compared as a whole list below, so nothing of the previous case may
        // remain. The two keys are deleted as well, because a saved rating or a recent date would
        // refuse the prompt.
        test_support::ResetPlayProcess();
        PlayerPrefsTovo::Init(engine::Application::persistentDataPath());
        PlayerPrefsTovo::DeleteKey(SaveContainer::RateApp_HasRated);
        PlayerPrefsTovo::DeleteKey(SaveContainer::RateApp_LastDate);
        // The list of opened addresses grows over all cases, so each one is measured against its
        // length beforehand.
        const std::size_t urls = engine::Application::openedUrls().size();
        ASSERT_TRUE(rate->TryShowRatePopup());
        host->RunFrame();
        slider->SetValue(c.value);
        EXPECT_EQ(LitStars(), c.stars);
        popup->ClickSubmit();
        // Gives the popup time to close, including after a low rating.
        host->RunFor(1.2f);
        EXPECT_FALSE(popups->IsPopupShowing("rateapp"));
        EXPECT_EQ(Events(), c.events) << "a positive rating is no cancel";
        EXPECT_EQ(engine::Application::openedUrls().size(), urls + (c.storePage ? 1 : 0));
        EXPECT_FALSE(rate->TryShowRatePopup()) << "rated for good, whatever the stars";
    }
    EXPECT_EQ(engine::Application::openedUrls().back(),
              "market://details?id=" + engine::Application::identifier());
}

TEST_F(RatePopup, NoStarLeavesSubmitDisabledAndDimmed) {
    ASSERT_TRUE(rate->TryShowRatePopup());
    host->RunFrame();
    // 0.4 rounds to zero stars, so the slider can be off its lower end and still not count as a
    // rating.
    slider->SetValue(0.4f);
    EXPECT_EQ(LitStars(), 0);
    EXPECT_FALSE(popup->submitButton->GetInteractable());
    EXPECT_FLOAT_EQ(popup->submitText->GetColor().a, 0.25f);
    // The button follows the slider on each change, so the first full star enables it again
    // without reopening the popup.
    slider->SetValue(1.0f);
    EXPECT_TRUE(popup->submitButton->GetInteractable());
}

TEST_F(Rules, VersionsCompareByPartsAndAnAbsentPartIsOlder) {
    struct Case {
        const char* a;
        const char* b;
        // The order is -1 when the first version is older, 0 when equal and 1 when newer; no value
        // means that the two cannot be compared.
        std::optional<int> order;
    };
    // Parts compare as numbers, so 1.10 is newer than 1.9. An absent part ranks below a zero,
    // which makes 1.5 older than 1.5.0. Versions of two to four numeric parts are accepted; "1",
    // "1.x" and five parts give no order.
    const Case cases[] = {
        {"1.4.2", "1.5.0", -1},     {"1.5.0", "1.5", 1},
        {"1.2", "1.2.0", -1},       {"2.0.0.1", "2.0.0.1", 0},
        {"1.10", "1.9", 1},         {"1.x", "1.0", std::nullopt},
        {"1", "1.0", std::nullopt}, {"1.2.3.4.5", "1.0", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
        EXPECT_EQ(Tovo::VersionCompareComponent::CompareVersions(c.a, c.b), c.order);
    }
}

TEST_F(Rules, TheUpdateNoticeShowsOncePerPublishedVersionAndTheButtonWhileOlder) {
    engine::Application::SetVersion("1.5.0");
    struct Start {
        const char* remote;
        bool button;
        bool notice;
    };
    // The rows are successive launches on one store, so their order matters: the second 1.6.0
    // keeps the button but not the notice, and 1.7.0 brings the notice back. The last row, "1.5",
    // is older than the installed 1.5.0, so neither shows.
    const Start starts[] = {
        {"1.6.0", true, true}, {"1.6.0", true, false}, {"1.7.0", true, true}, {"1.5", false, false}};
    for (const Start& s : starts) {
        SCOPED_TRACE(s.remote);
        Tovo::Firebase_RemoteConfig::VERSION_ANDROID = s.remote;
        engine::GameObject* go = engine::GameObject::Create("Version");
        // Kept inactive while the button and the notice are attached, so the comparison starts
        // with both in place.
        go->SetActive(false);
        auto* check = go->AddComponent<Tovo::VersionCompareComponent>();
        engine::GameObject* button = engine::GameObject::Create("UpdateButton", go->transform());
        engine::GameObject* notice = engine::GameObject::Create("UpdateNotice", go->transform());
        check->_updateButton = button;
        check->_updatePopup = notice->AddComponent<engine::CanvasGroup>();
        go->SetActive(true);
        host->RunFrame();
        EXPECT_EQ(button->activeSelf(), s.button);
        EXPECT_EQ(notice->activeSelf(), s.notice);
        // Just past the ten seconds after which the notice goes; the button is not tied to this
        // time.
        host->RunFor(10.1f);
        EXPECT_FALSE(notice->activeSelf()) << "the notice hides itself after 10 s";
        engine::Destroy(go);
        host->RunFrame();
    }
}

TEST_F(Rules, TheFrameRateCheckCountsOnlyItsOwnWindow) {
    struct Case {
        const char* name;
        float slowLoad;  // one long frame before the window opens
        float frame;
        bool staysOn;
    };
    // The last row adds one frame but four seconds before the window. An average that took them in
    // would sink although the game runs at 60 fps afterwards.
    const Case cases[] = {
        {"60 fps", 0.0f, 1.0f / 60.0f, true},
        {"10 fps", 0.0f, 0.1f, false},
        {"a slow load, then 60 fps", 4.0f, 1.0f / 60.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The switch is shared by all cases, and the 10 fps case turns it off, so each pass turns
        // it on again.
        Tovo::DisableEyeCandyComponent::SetEyeCandyEnabled(true);
        engine::GameObject* go = engine::GameObject::Create("Quality");
        auto* checker = go->AddComponent<Tovo::QualityCheckerComponent>();
        engine::GameObject* extra = engine::GameObject::Create("Sparkles");
        extra->AddComponent<Tovo::DisableEyeCandyComponent>();
        if (c.slowLoad > 0.0f) host->RunFrame(c.slowLoad);
        host->RunFor(0.6f, 1.0f / 60.0f);
        // The window is still open here even after the four-second frame, so that time was not
        // charged to it.
        ASSERT_TRUE(checker->bIsChecking);
        // Together with the 0.6 s above this runs past the end of the window, and the verdict is
        // in.
        host->RunFor(5.2f, c.frame);
        EXPECT_FALSE(checker->bIsChecking);
        EXPECT_EQ(Tovo::DisableEyeCandyComponent::eyeCandyEnabled(), c.staysOn) << checker->averagefps;
        // Objects with the component follow the switch, so a frame is run before looking at one.
        host->RunFrame();
        EXPECT_EQ(extra->activeSelf(), c.staysOn);
        engine::Destroy(go);
        engine::Destroy(extra);
        host->RunFrame();
    }
    // 900 frames in 60 s make exactly 15, while 899 make about 14.98 and fall under the minimum.
    // With no time elapsed the rate is 0 instead of a division by zero.
    EXPECT_FLOAT_EQ(Tovo::QualityCheckerComponent::Rate(900, 60.0), 15.0f);
    EXPECT_LT(Tovo::QualityCheckerComponent::Rate(899, 60.0), Tovo::QualityCheckerComponent::MinimumFps);
    EXPECT_EQ(Tovo::QualityCheckerComponent::Rate(10, 0.0), 0.0f);
}

TEST_F(Rules, PlayTimeAveragesRunOnAndReportRoundedValues) {
    struct Case {
        std::vector<float> times;
        float average;
        int count;
    };
    // The second row runs (83.6 + 40.0) / 2 = 61.8.
    const Case cases[] = {
        {{83.6f}, 83.6f, 1},
        {{83.6f, 40.0f}, 61.8f, 2},
        {{2.5f, 3.5f}, 3.0f, 2},
    };
    for (const Case& c : cases) {
        Tovo::PlayTimeAverage avg;
        // With returns a new average and leaves the old one unchanged, so the result has to be
        // assigned. The average and the count are enough to go on; earlier times are not kept.
        for (float t : c.times) avg = avg.With(t);
        EXPECT_NEAR(avg.average, c.average, 1e-4);
        EXPECT_EQ(avg.count, c.count);
    }
    // Through the component: a chapter level and then a daily level, each with its own average.
    auto* reporter = engine::GameObject::Create("Stats")->AddComponent<Tovo::StatisticsReporter>();
    host->RunFrame();
    // No frame runs between setting a time and completing the level, so exactly this value is
    // averaged and reported.
    reporter->timeEllapsedChapter = 2.5f;
    reporter->CompletedChapter();
    reporter->timeEllapsedEvent = 3.5f;
    reporter->CompletedEvent();
    const auto& events = Tovo::AnalyticsController::PendingEvents();
    // Each completion queues two events, first the running average and then the level's own time.
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].EventAction, "AVG_CHAPTERS");
    // Reported values are rounded with halves to even: 2.5 becomes "2" here, and 3.5 becomes "4"
    // below.
    EXPECT_EQ(events[0].ParameterValue, "2");
    // rfind with position 0 can match at the very start only, so this tests for the prefix.
    EXPECT_EQ(events[1].EventAction.rfind("TIME_LEVEL_", 0), 0u);
    EXPECT_EQ(events[2].EventAction, "AVG_DAILY");
    EXPECT_EQ(events[2].ParameterValue, "4");
    EXPECT_EQ(events[3].EventAction, "TIME_EVENT_0");
    // One, although two levels were completed: the chapter level went into the other average.
    EXPECT_EQ(PlayerPrefsTovo::GetInt(SaveContainer::Satistics_AvgSizeCompleteEvents, 0), 1);
}

TEST_F(Rules, AttributionStartsOnlyWithItsSwitchAndRecordsRevenueAsNumbers) {
    using Tovo::Attribution::SingularController;
    const auto dir = test_support::MakeTempFolder("attribution");
    for (bool use : {false, true}) {
        SCOPED_TRACE(use);
        // Each pass starts without the file, so the lines read later were written by this pass.
        std::filesystem::remove(dir / "attribution.jsonl");
        kits::Attribution kit(kits::AttributionOptions::ForFolder(dir));
        Tovo::ServiceKits::Current().attribution = &kit;
        Tovo::Firebase_RemoteConfig::USE_SINGULAR = use;
        int completions = 0;
        // The address of the counter serves as the key under which the handler is registered, and
        // RemoveAll uses it below. The handler must go before the counter leaves scope, since the
        // event outlives the pass.
        SingularController::OnInitializeComplete().Add(&completions, [&completions] { ++completions; });
        auto* reporter = engine::GameObject::Create("Attribution")->AddComponent<SingularController>();
        host->RunFrame();
        // The component has already initialised in its first frame, so this is the second call.
        // Listeners hear of both, with the switch off as well, so a start that waits for this step
        // is not held up.
        SingularController::Initialize();
        EXPECT_EQ(completions, 2) << "raised at every Initialize";
        EXPECT_EQ(kit.Initialized(), use);
        reporter->TotalRevenueUpdated("INTER", 0.0, 1.0);
        reporter->TotalRevenueUpdated("INTER", 0.012, 1.5);
        const std::string lines = test_support::ReadWholeFile(dir / "attribution.jsonl");
        if (use) {
            // The property holds the latest total, 1.5, as text, while the single payment of 0.012
            // is written to the file as a bare number without quotes.
            EXPECT_EQ(kit.GlobalProperties().at("AdRevenue"), "1.5");
            EXPECT_NE(lines.find("\"revenue\":0.012"), std::string::npos) << lines;
            // The first and the last match are at the same place, so the second Initialize added
            // no further start line.
            EXPECT_EQ(lines.find("\"start\":true"), lines.rfind("\"start\":true")) << "started once";
        } else {
            EXPECT_TRUE(lines.empty()) << lines;
        }
        SingularController::OnInitializeComplete().RemoveAll(&completions);
        engine::Destroy(reporter->gameObject());
        host->RunFrame();
        // The kit is a local of this pass, so the link is cleared before it is destroyed, after
        // the component using it has gone.
        Tovo::ServiceKits::Current().attribution = nullptr;
    }
    // Leaves the shared switch on, whatever the last pass of the loop had set.
    Tovo::Firebase_RemoteConfig::USE_SINGULAR = true;
    std::filesystem::remove_all(dir);
}

}  // namespace
