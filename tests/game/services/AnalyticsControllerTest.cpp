/*
 * Drives analytics start-up and the queue that holds events until the kit can take them.
 * CustomEvent and SetUserProperty may be called before Init; a later poll in game time replays
 * what waited, ahead of newer events. Start-up counts as complete once both the cloud check and
 * the remote settings have answered, or once the kit has turned out to be unavailable. The tests
 * step this by hand, with main_ running the posted completions and ElapseGameTime letting the poll
 * fire, so the order of those calls is part of each scenario.
 */
#include "game/services/AnalyticsController.h"

#include "engine/core/Log.h"
#include "tests/game/services/ServiceFixture.h"

namespace {

using Tovo::AnalyticsController;
using Tovo::Firebase_Analytics;
using Tovo::Firebase_RemoteConfig;

class AnalyticsControllerTest : public ServiceFixture {
protected:
    std::vector<std::string> KitEventNames() const {
        std::vector<std::string> names;
        for (const auto& line : KitLines()) {
            // User property lines carry no "event" key, and reading a missing key from a const
            // JSON object is undefined, so the check must come before the access.
            if (line.contains("event")) names.push_back(line["event"]);
        }
        return names;
    }
};

TEST_F(AnalyticsControllerTest, EventsBeforeTheKitIsReadyAreSentInOrderOnceItIs) {
    StartKits();
    AnalyticsController::CustomEvent("FIRST_RUN");
    AnalyticsController::CustomEvent("SHOW_HINT", "Coins", "120");
    AnalyticsController::SetUserProperty("lang", "en");
    // Setting a waiting property again replaces its value: a single "lang" line with "el" is sent
    // later, after the queued events.
    AnalyticsController::SetUserProperty("lang", "el");
    ElapseGameTime();  // still waiting: nothing sent
    EXPECT_TRUE(KitLines().empty());
    // Two and not three or four, since waiting user properties are kept apart from the events.
    ASSERT_EQ(AnalyticsController::PendingEvents().size(), 2u);

    AnalyticsController::Init();
    ASSERT_TRUE(main_.RunUntil([] { return Firebase_Analytics::FirebaseAvailable; }));
    // An event raised before the next poll must not overtake the queued ones.
    AnalyticsController::CustomEvent("START_LEVEL_1");
    ElapseGameTime();
    AnalyticsController::CustomEvent("LEVEL_COMPLETED_1");

    auto lines = KitLines();
    // Two queued events, one property, the event raised before the poll and the one raised after
    // it make five.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0]["event"], "FIRST_RUN");
    EXPECT_FALSE(lines[0].contains("params"));
    EXPECT_EQ(lines[1]["event"], "SHOW_HINT");
    EXPECT_EQ(lines[1]["params"], nlohmann::json::parse(R"({"Coins": "120"})"));
    EXPECT_EQ(lines[2]["userProperty"], "lang");
    EXPECT_EQ(lines[2]["value"], "el");
    EXPECT_EQ(lines[3]["event"], "START_LEVEL_1");
    EXPECT_EQ(lines[4]["event"], "LEVEL_COMPLETED_1");
    EXPECT_TRUE(AnalyticsController::PendingEvents().empty());
}

TEST_F(AnalyticsControllerTest, SecondInitDoesNothing) {
    StartKits();
    int cloudChecked = 0;
    Firebase_Analytics::OnCloudChecked.Add(&cloudChecked, [&] { ++cloudChecked; });
    engine::LogCapture log;
    AnalyticsController::Init();
    AnalyticsController::Init();
    ASSERT_TRUE(main_.RunUntil([] { return AnalyticsController::IsInitializeComplete(); }));
    int starts = 0;
    // Compares the whole text, trailing space included, so a change to the log wording makes the
    // count 0 rather than 1.
    for (const auto& line : log.Lines()) starts += line.text == "Tovo.Firebase InitFirebase 1 " ? 1 : 0;
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(cloudChecked, 1);
}

TEST_F(AnalyticsControllerTest, StartUpCompletesOnceWhicheverCheckAnswersLast) {
    // Completion depends on two answers that may come in either order, so both orders run through
    // the same checks.
    for (bool cloudFirst : {true, false}) {
        SCOPED_TRACE(cloudFirst ? "cloud check first" : "remote settings first");
        // Start-up state is static and survives the first pass. Without the reset the second Init
        // would do nothing, as it does after any earlier Init.
        ResetProcess();
        PlayerPrefsTovo::Init(root_ / "data");
        StartKits();
        std::function<void()> answerCloud;
        // Replaces the cloud check before Init runs it. It either answers on the spot or stores
        // the callback, so that the test decides when the answer comes.
        Tovo::ServiceKits::Current().cloudStartupCheck = [&](std::function<void()> done) {
            if (cloudFirst) {
                done();
            } else {
                answerCloud = std::move(done);
            }
        };
        int completed = 0;
        AnalyticsController::OnInitializeComplete.Add(&completed, [&] { ++completed; });
        AnalyticsController::Init();
        // Waits for the settings and not for completion, because in the second pass completion
        // cannot come until answerCloud is called below.
        ASSERT_TRUE(main_.RunUntil([] { return Firebase_RemoteConfig::PropertiesRefreshed; }));
        if (!cloudFirst) {
            EXPECT_EQ(completed, 0);
            // Calling an empty std::function throws, so the test stops here if the check was never
            // started.
            ASSERT_TRUE(answerCloud);
            answerCloud();
        }
        EXPECT_EQ(completed, 1);
    }
}

TEST_F(AnalyticsControllerTest, UnavailableKitStillEndsStartUpAndAnswersLateSubscribers) {
    struct Case {
        const char* name;
        const char* status;  // as the kit's switch takes it; null: no kit at all
        const char* log;
    };
    const Case cases[] = {
        {"dependencies missing", "UnavailableMissing",
         "Could not resolve all Firebase dependencies: UnavailableMissing"},
        {"check cannot start", "throw", "FAILED TO INIT FIREBASE"},
        {"no kit", nullptr, "FAILED TO INIT FIREBASE"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ResetProcess();
        PlayerPrefsTovo::Init(root_ / "data");
        analyticsOptions_ = kits::AnalyticsOptions::ForFolder(root_ / "data");
        if (c.status != nullptr) {
            // Builds the switch from the case, for example "--analytics=throw", and must do so
            // before StartKits for the kit to start with it.
            ASSERT_TRUE(analyticsOptions_.ApplySwitch(std::string("--analytics=") + c.status));
        }
        StartKits(c.status != nullptr);
        int cloudChecked = 0;
        int completed = 0;
        Firebase_Analytics::OnCloudChecked.Add(&cloudChecked, [&] { ++cloudChecked; });
        AnalyticsController::OnInitializeComplete.Add(&completed, [&] { ++completed; });
        engine::LogCapture log;
        AnalyticsController::CustomEvent("FIRST_RUN");
        AnalyticsController::Init();
        ASSERT_TRUE(main_.RunUntil([] { return AnalyticsController::IsInitializeComplete(); }));
        EXPECT_TRUE(log.Contains(c.log));
        // Failure takes the same way out as success: both notifications are raised, once each, so
        // code waiting for start-up is not left hanging when analytics is missing.
        EXPECT_EQ(cloudChecked, 1);
        EXPECT_EQ(completed, 1);
        EXPECT_FALSE(Firebase_Analytics::FirebaseAvailable);
        EXPECT_FALSE(Firebase_RemoteConfig::PropertiesRefreshed);
        ElapseGameTime();
        EXPECT_EQ(AnalyticsController::PendingEvents().size(), 1u) << "kept, still waiting for the kit";

        bool late = false;
        // Subscribing after completion runs the callback at once, within the call, so no queue or
        // game time has to advance before the check.
        AnalyticsController::WhenInitializeComplete([&] { late = true; });
        EXPECT_TRUE(late);
    }
}

TEST_F(AnalyticsControllerTest, FullStartUpAnswersEarlySubscribersAndSendsTheAudienceEvents) {
    StartKits();
    int early = 0;
    AnalyticsController::WhenInitializeComplete([&] { ++early; });
    AnalyticsController::Init();
    ASSERT_TRUE(main_.RunUntil([] { return AnalyticsController::IsInitializeComplete(); }));
    EXPECT_EQ(early, 1);
    // The event names carry the setting's value, here the built-in 0, 60 and 15, so changing one
    // of those defaults changes this list.
    EXPECT_EQ(KitEventNames(),
              (std::vector<std::string>{"MinutesWithoutAdsStart_0", "TimeBetweenInterstitials_60",
                                        "LevelsForInterstitialStart_15"}));
}

}  // namespace
