/*
 * Drives whole start-ups in a headless engine, from "Boot" or "Loading" up to a playable "Main",
 * and checks the log, the saves, the scenes and the files left in the data folder. A test writes
 * the service answers first, then opens the engine, may swap a service link, and loads the first
 * scene last. Pump advances game time until a condition holds or its limit runs out, so the limits
 * are part of what is tested. Tests that run several starts call Stop after each one, while the
 * data folder stays for the whole test.
 */
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/content/CSVLevelParser.h"
#include "game/framework/PopupManager.h"
#include "game/puzzle/GameController.h"
#include "game/saves/PlayerPrefsTovo.h"
#include "game/saves/SaveContainer.h"
#include "game/services/AnalyticsController.h"
#include "game/services/Firebase_RemoteConfig.h"
#include "game/startup/ServiceStartupController.h"
#include "game/startup/StartupSeams.h"
#include "tests/game/startup/StartupKit.h"

namespace startup_test {
namespace {

using Tovo::Firebase_RemoteConfig;

struct BootChain : StartupFixture {
    // Returns -1 when no object has that name, so a check for a fill of at least 0 also proves
    // that the bar exists.
    float FillOf(const char* barName) {
        engine::GameObject* bar = engine::GameObject::Find(barName);
        return bar != nullptr ? bar->GetComponent<engine::Image>()->GetFillAmount() : -1.0f;
    }
};

TEST_F(BootChain, AnsweringServicesBringRemoteValuesAndAnalyticsIntoAPlayableMain) {
    WriteServer(R"({"PRICE_HINT": 75, "USE_SINGULAR": true})");
    Launch("Boot");
    engine::LogCapture log;
    // The bar is drawn from the first frame, filled to half by the boot scene and on by "Startup".
    host->RunFrame();
    EXPECT_GE(FillOf("Canvas/ProgressBar/Fill"), 0.0f);
    // Nine seconds is less than the ten-second hold measured with the silent cloud check below, so
    // passing here means that the answers ended the wait and not the time limit.
    ASSERT_TRUE(Pump([] { return SceneLoaded("Startup"); }, 9.0f));
    // Pump tests its condition before it runs a frame, so the fill is read as soon as "Startup" is
    // loaded, before later frames move it on from one half.
    EXPECT_NEAR(FillOf("Canvas/ProgressBar/Fill"), 0.5f, 0.01f);
    ASSERT_TRUE(Pump(MainPlayable, 5.0f));
    EXPECT_EQ(Firebase_RemoteConfig::PRICE_HINT, 75);
    EXPECT_TRUE(Tovo::Firebase_Analytics::FirebaseAvailable);
    EXPECT_TRUE(log.Contains("Tovo.Firebase_RemoteConfig. Recieved Remote Config"));
    // The engine is still running when the files are read, so this second gives queued events time
    // to be written.
    host->RunFor(1.0f);
    const std::string events = test_support::ReadWholeFile(dataDir / "analytics.jsonl");
    EXPECT_NE(events.find("\"FIRST_RUN\""), std::string::npos) << events;
    EXPECT_NE(test_support::ReadWholeFile(dataDir / "attribution.jsonl").find("\"start\":true"),
              std::string::npos);
}

TEST_F(BootChain, OfflineStartsWithoutWaiting) {
    engine::LogCapture log;
    Launch("Boot", {"--offline"});
    host->RunFrame();
    // Set after the first frame, so the 0 read below must come from the start itself. That read
    // defaults to 1, so a key that was deleted would fail too.
    PlayerPrefsTovo::SetInt(SaveContainer::Tovo_UpdateI2Loc, 1);
    // With the frame above this makes eight frames, far too few for any wait on a service to fit
    // in.
    host->RunFrames(7);
    EXPECT_TRUE(SceneLoaded("Startup")) << "the run-up alone is a few frames";
    EXPECT_FALSE(log.Contains("Tovo.STATUS RemoteSettingsFetched"));
    EXPECT_EQ(PlayerPrefsTovo::GetInt(SaveContainer::Tovo_UpdateI2Loc, 1), 0)
        << "the term sources were reloaded";
    ASSERT_TRUE(Pump(MainPlayable, 5.0f));
    EXPECT_GT(localization->Terms().TermCount(), 0u);
}

TEST_F(BootChain, AnAnalyticsKitThatCannotStartDoesNotHoldTheBootScene) {
    // One kit reports that it is unavailable and the other throws; both must release the boot
    // scene within 5 s, half of the ten-second hold.
    for (const char* status : {"UnavailableOther", "throw"}) {
        SCOPED_TRACE(status);
        WriteKits(std::string(R"({"analytics": {"status": ")") + status + "\"}}");
        Launch("Boot");
        ASSERT_TRUE(Pump([] { return SceneLoaded("Startup"); }, 5.0f))
            << "no remote settings can come: no wait";
        EXPECT_TRUE(Pump(MainPlayable, 5.0f));
        // Open builds the new host before the assignment drops the old one, so without this two
        // engines would be alive at once in the second pass.
        Stop();
    }
}

TEST_F(BootChain, ACloudCheckThatNeverEndsHoldsTheBootSceneForTenSeconds) {
    WriteServer("{}");
    Open();
    // The replacement drops the callback, so the check never reports back. It has to go in after
    // Open has set up the kits and before the scene loads, which is why Launch, which does both,
    // is not used.
    Tovo::ServiceKits::Current().cloudStartupCheck = [](std::function<void()>) {};
    engine::SceneManager::LoadScene("Boot");
    // The remote values are in within two seconds, which leaves the cloud check as the thing that
    // holds the scene.
    ASSERT_TRUE(Pump([] { return Firebase_RemoteConfig::PropertiesRefreshed; }, 2.0f));
    ASSERT_TRUE(Pump([] { return SceneLoaded("Startup"); }, 12.0f));
    // The clock belongs to the engine opened above, so it reads the length of the whole start: ten
    // seconds, with a little room for the frames around it.
    EXPECT_GE(engine::Time::time(), 9.9);
    EXPECT_LE(engine::Time::time(), 10.3);
    EXPECT_TRUE(Pump(MainPlayable, 5.0f));
}

TEST_F(BootChain, TheRestartSceneStartsTheGameAfreshWithNothingOfTheOldRunLeft) {
    Launch("Boot");
    ASSERT_TRUE(Pump(MainPlayable, 10.0f));
    // These references do not keep their objects alive: they turn false once the object is
    // destroyed, and the checks after the reload rely on that.
    engine::Ref<Glyphor::GameController> oldGame = Glyphor::GameController::Instance();
    engine::Ref<Glyphor::CSVLevelParser> oldParser = Glyphor::CSVLevelParser::Instance();
    ASSERT_TRUE(oldGame && oldParser);
    engine::SceneManager::LoadScene("CloudSaves");
    ASSERT_TRUE(Pump([] { return SceneLoaded("Startup"); }, 2.0f));
    EXPECT_FALSE(oldGame) << "the game scene went with the load";
    EXPECT_FALSE(oldParser) << "the kept-alive parsers were destroyed";
    ASSERT_TRUE(Pump([] { return SceneLoaded("Main") && Glyphor::GameController::Exists(); }, 5.0f))
        << "the parsers were started again, so the second start-up scene did not wait in vain";
    // Leaves time for a second parser to turn up before they are counted.
    host->RunFor(0.5f);
    EXPECT_EQ(engine::FindObjectsOfType<Glyphor::CSVLevelParser>().size(), 1u);
    EXPECT_NE(Glyphor::GameController::Instance(), nullptr);
}

TEST_F(BootChain, TheFourteenthLevelStartOffersTheRatePromptAndFourStarsOpenTheStorePage) {
    Launch("Boot");
    // The count can be written once the boot scene has opened the store, and it must be there
    // before "Main" starts its first level: 13 starts saved make that one the fourteenth.
    ASSERT_TRUE(Pump([] { return PlayerPrefsTovo::IsInitialized(); }, 1.0f));
    PlayerPrefsTovo::SetInt(SaveContainer::UIController_GamesStarted, 13);
    ASSERT_TRUE(Pump(
        [] {
            return zentu::PopupManager::Exists() &&
                   zentu::PopupManager::Instance()->IsPopupShowing("rateapp");
        },
        10.0f));
    host->RunFor(0.5f);
    // Halves round to the even number, so 3.5 counts as four stars, which is enough for the store
    // page.
    engine::GameObject::Find("StarSlider")->GetComponent<engine::Slider>()->SetValue(3.5f);
    auto* submit = engine::GameObject::Find("RateSubmitButton")->GetComponent<engine::RectTransform>();
    // The button's centre is carried through its canvas to screen pixels, so the tap has to find
    // the button through the event system as a finger would, instead of calling its handler.
    const engine::Vector2 at = engine::Canvas::RectToScreen(*submit).Apply(submit->rect().center());
    engine::EventSystem::Current()->PointerDown(0, at);
    // Press and release fall in different frames, as in a real tap.
    host->RunFrame();
    engine::EventSystem::Current()->PointerUp(0, at);
    host->RunFor(0.5f);
    EXPECT_FALSE(zentu::PopupManager::Instance()->IsPopupShowing("rateapp"));
    // Stops the test here, since back() on an empty list is undefined.
    ASSERT_FALSE(engine::Application::openedUrls().empty());
    EXPECT_EQ(engine::Application::openedUrls().back(),
              "market://details?id=" + engine::Application::identifier());
    EXPECT_TRUE(PlayerPrefsTovo::HasKey(SaveContainer::RateApp_HasRated));
}

struct LoadingChain : StartupFixture {};

// Each step of the ordered start answering, failing or never answering: the game scene always comes,
// within the bound of each silent step.
TEST_F(LoadingChain, EveryStepAnsweringFailingOrSilentEndsInAPlayableMain) {
    struct Case {
        const char* name;
        std::string kits;
        bool adsSilent;
        const char* expectLine;
        float within;
    };
    // Cases that get an answer have 8 s and silent ones 13 s, which leaves room for a step to run
    // into its time limit. The expected line shows how the step ended: a failed remote fetch, for
    // one, must still let the ads step after it complete.
    const std::vector<Case> cases = {
        {"all answer", "{}", false, "Tovo.STARTUP.COMPLETE SINGULAR", 8.0f},
        {"core fails", R"({"servicesCore": {"outcome": "failure"}})", false,
         "services core initialisation failed", 8.0f},
        {"core silent", R"({"servicesCore": {"outcome": "never"}})", false, "no answer in time", 13.0f},
        {"analytics unavailable", R"({"analytics": {"status": "UnavailableMissing"}})", false,
         "Tovo.STARTUP.COMPLETE FIREBASE", 8.0f},
        {"analytics silent", R"({"analytics": {"status": "never"}})", false, "Tovo.STARTUP.TIMEOUT FIREBASE",
         13.0f},
        {"remote fails", R"({"remoteConfig": {"outcome": "failure"}})", false,
         "Tovo.STARTUP.COMPLETE APPLOVIN", 8.0f},
        {"ads silent", "{}", true, "Tovo.STARTUP.TIMEOUT APPLOVIN", 13.0f},
        {"ad network never starts", R"({"ads": {"startSeconds": -1}})", false, "Tovo.STARTUP.TIMEOUT APPLOVIN",
         13.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteKits(c.kits);
        // Created inside the loop and before Open, so it holds this case's lines from the very
        // start and none of the previous case's.
        engine::LogCapture log;
        Open();
        // Replaces the ads step itself, whereas "ad network never starts" keeps the step and
        // silences the kit behind it; both must end in the same timeout line.
        if (c.adsSilent) {
            Tovo::StartupSeams::Current().initializeAds = [] {};
            Tovo::StartupSeams::Current().adsInitialized = [] { return false; };
        }
        engine::SceneManager::LoadScene("Loading");
        ASSERT_TRUE(Pump([] { return SceneLoaded("Main"); }, c.within));
        EXPECT_TRUE(log.Contains(c.expectLine));
        EXPECT_TRUE(Pump(MainPlayable, 5.0f));
        // "Main" is loaded while "Loading" is still fading out, so its unloading is checked a
        // little later.
        host->RunFor(1.5f);
        EXPECT_FALSE(SceneLoaded("Loading")) << "the loading scene fades and unloads itself";
        Stop();
    }
}

TEST_F(LoadingChain, WithoutAttributionTheStartEndsRightAfterTheAdsManager) {
    WriteServer(R"({"USE_SINGULAR": false})");
    WriteKits("{}");
    engine::LogCapture log;
    Launch("Loading");
    ASSERT_TRUE(Pump([] { return SceneLoaded("Main"); }, 8.0f));
    // The step is still entered and logged; the switch is read inside it, and the controller is
    // then not initialised.
    EXPECT_TRUE(log.Contains("Tovo.STARTUP.START SINGULAR UseSingular: False"));
    EXPECT_FALSE(log.Contains("SingularController: Initialize"));
    EXPECT_TRUE(test_support::ReadWholeFile(dataDir / "attribution.jsonl").empty());
}

TEST_F(LoadingChain, OfflineLoadsAtOnceAndStartsTheServicesWhenInternetReturnsWithoutASecondMain) {
    Launch("Loading", {"--offline"});
    int completions = 0;
    Tovo::ServiceStartupController::OnStartupComplete().Add(&completions, [&completions] { ++completions; });
    ASSERT_TRUE(Pump([] { return SceneLoaded("Main"); }, 8.0f));
    // Three more seconds show that the count stays at one while there is no connection.
    host->RunFor(3.0f);
    EXPECT_EQ(completions, 1) << "completion is reported at once offline";
    EXPECT_FALSE(Tovo::Firebase_Analytics::FirebaseAvailable) << "nothing online while offline";
    scenes::StartupTimeline::ToggleReachability();
    ASSERT_TRUE(Pump([&completions] { return completions >= 2; }, 9.0f))
        << "and again once the services started";
    EXPECT_TRUE(Tovo::Firebase_Analytics::FirebaseAvailable);
    // The second completion reaches the same listeners as the first, so the loaded scenes are
    // counted to show that it did not load "Main" again.
    int mains = 0;
    for (int i = 0; i < engine::SceneManager::sceneCount(); ++i)
        if (engine::SceneManager::GetSceneAt(i)->name() == "Main") ++mains;
    EXPECT_EQ(mains, 1);
}

TEST_F(LoadingChain, TwoCallersInitialiseTheServicesCoreOnce) {
    // The delay keeps the first call unfinished while the second is made, so the second has to
    // join a start in progress and not merely find it done.
    WriteKits(R"({"servicesCore": {"delayMs": 20}})");
    engine::LogCapture log;
    Open();
    engine::Tasks::Run(Tovo::ServiceStartupController::EnsureServicesCoreInitialized());
    engine::Tasks::Run(Tovo::ServiceStartupController::EnsureServicesCoreInitialized());
    ASSERT_TRUE(Pump([] { return Tovo::ServiceStartupController::servicesCoreInitCompleted(); }, 9.0f));
    int starts = 0;
    // Compares the whole line, so other lines that mention the same step are not counted.
    for (const auto& line : log.Lines()) starts += line.text == "Tovo.STARTUP.START UGS" ? 1 : 0;
    EXPECT_EQ(starts, 1);
}

}  // namespace
}  // namespace startup_test
