/*
 * Drives the certificate scene end to end on a headless host: a claim on the eco manager loads the
 * scene, its controller asks the kit chosen through CertificateService, and the answer becomes a
 * saved certificate with its event and display, or an error state. The fixture builds a fresh game
 * for each test. A test registers the scene, picks a kit, then claims, in that order. Two clocks
 * are in play: RunFor moves game time, which time-outs and countdowns follow, while a kit's answer
 * takes real time, which Until waits for.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "engine/backend/headless/TestHost.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/eco/CertificateDisplayFullScreen.h"
#include "game/eco/CertificateInBoxManager.h"
#include "game/eco/CertificateService.h"
#include "game/eco/RequestCertificateComponent.h"
#include "game/eco/VuzoEcoManager.h"
#include "game/framework/SoundManager.h"
#include "game/saves/PlayerPrefsTovo.h"
#include "game/services/Firebase_RemoteConfig.h"
#include "kits/ImpactCertificates.h"
#include "scenes/eco/EcoScene.h"
#include "tests/fixtures/PlayProcess.h"
#include "tests/fixtures/ScriptedHttpServer.h"
#include "tests/fixtures/TempFolder.h"

namespace {

// An environment variable that is unset or empty falls back to the assets folder of the source
// tree, whose root is fixed at compile time.
std::string AssetsDir() {
    const char* env = std::getenv("GLYPHOR_ASSETS_DIR");
    return env != nullptr && *env != '\0' ? std::string(env) : std::string(GLYPHOR_SOURCE_DIR) + "/assets";
}

/// The certificate scene over a bare game: the eco manager with five full bottles, a sound manager
/// and the event system, on a data folder of its own.
class CertificateSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = test_support::MakeTempFolder("certscene");
        test_support::ResetPlayProcess();
        engine::TestHostSettings settings;
        settings.dataDir = dir_.string();
        settings.assetsDir = AssetsDir();
        host = std::make_unique<engine::TestHost>(settings);
        engine::Screen::SetSize(1080, 1920);
        PlayerPrefsTovo::Init(dir_);
        // One level count for the bottles; the 2s handed to SetBottleCollectedByType match it,
        // which is what makes HasAllBottles true.
        Tovo::Firebase_RemoteConfig::VUZO_LEVELSPERBOTTLE_LIST = "2";
        VuzoEcoManager::SetIsVuzoEcoActive(true);
        PlayerPrefsTovo::SetBool("shownVuzoInfo", true);

        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        engine::GameObject* managers = engine::GameObject::Create("Managers");
        // The object stays inactive while its components are added, so the sound manager comes to
        // life with its list already filled.
        managers->SetActive(false);
        auto* sounds = managers->AddComponent<zentu::SoundManager>();
        zentu::SoundManager::SoundInfo unlock;
        unlock.id = "certunlock";
        unlock.audioClip = engine::Resources::LoadAudioClip("Sounds/certunlock");
        sounds->soundInfos.push_back(unlock);
        eco = managers->AddComponent<VuzoEcoManager>();
        managers->SetActive(true);
        host->RunFrame();
        // Set after the first frame, once the managers have started. Five entries of 2 against a
        // level count of 2 give five full bottles, so a claim is possible.
        eco->SetBottleCollectedByType({2, 2, 2, 2, 2});
        created = 0;
        // The event belongs to the class and not to a scene's controller, so certificates that
        // arrive after the scene has closed are counted too.
        RequestCertificateComponent::OnCertificateCreated().Add(
            this, [this](const CertificateDetails&) { ++created; });
    }
    void TearDown() override {
        // The host goes first, while its data folder still exists; the folder is removed last.
        host.reset();
        test_support::ResetPlayProcess();
        std::filesystem::remove_all(dir_);
    }

    /// Registers the scene with a request time-out in seconds of game time.
    void Register(float timeout = 3600.0f) {
        // The default of an hour keeps the time-out out of the way of tests that are about
        // something else. Call this before Claim, which needs the scene to be registered.
        scenes::EcoStyle style;
        style.requestTimeout = timeout;
        scenes::EcoScene::RegisterCertificateScene(nullptr, scenes::PlayScreenStyle{}, style);
    }
    void UseKit(kits::ImpactCertificateOptions options) { CertificateService::Use(options); }
    kits::ImpactCertificateOptions StandIn(const char* outcome = "success") const {
        auto options = kits::ImpactCertificateOptions::ForFolder(dir_);
        EXPECT_TRUE(options.ApplySwitch(std::string("--certificates=") + outcome));
        return options;
    }

    /// The claim: the scene loads and its request goes out.
    void Claim() {
        eco->RequestCertificate(1, "Alice Moss", "alice@example.org");
        // ASSERT_TRUE returns without a value, so this helper has to stay void. The controller's
        // appearance is the sign that the scene is up; an older scene must be closed first, or its
        // controller would end the wait at once.
        ASSERT_TRUE(host->RunUntil([] { return Controller() != nullptr; }, 10)) << "the scene did not load";
    }
    /// Frames until the predicate holds; the kit answers on its own thread, so this also waits (at
    /// most ten seconds) for it.
    bool Until(const std::function<bool()>& predicate) {
        // The deadline is real time because game time can run far ahead of the kit's thread. A
        // frame runs before each check, so the predicate sees an answer that the frame has just
        // handled.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < deadline) {
            host->RunFrame();
            if (predicate()) return true;
            std::this_thread::yield();
        }
        return false;
    }
    bool Answered() {
        // The end of waiting says nothing about the result: a certificate, an error and a time-out
        // all end it, so callers check which one came. The scene must be open, as the controller
        // is used without a null check.
        return Until([] { return !Controller()->IsWaiting(); });
    }

    static RequestCertificateComponent* Controller() {
        // Looked up anew on each call, and null when no certificate scene is loaded; the tests use
        // that null as proof that the scene has closed.
        return engine::FindObjectOfType<RequestCertificateComponent>();
    }
    static CertificateDisplayFullScreen* Screen() { return Controller()->certificateDisplay.Get(); }
    static bool ErrorShown() { return Controller()->unexpectedError->activeSelf(); }
    static bool Playing(const std::string& id) {
        for (const auto& s : zentu::SoundManager::Instance()->PlayingAudioSources())
            if (s.soundInfo.id == id) return true;
        return false;
    }

    static engine::Vector2 ScreenOf(const engine::RectTransform& rt, engine::Vector2 local = {}) {
        // The offset counts from the centre of the rect, not from its pivot, so the default of
        // zero gives the middle of the element.
        return engine::Canvas::RectToScreen(rt).Apply(rt.rect().center() + local);
    }
    void Tap(engine::RectTransform& rt) {
        auto* events = engine::EventSystem::Current();
        events->PointerDown(0, ScreenOf(rt));
        // A frame between press and release lets the press be handled as an event of its own.
        host->RunFrame();
        events->PointerUp(0, ScreenOf(rt));
        host->RunFrame();
    }
    /// Drags the reveal knob to a fraction of the slider's track.
    void DragSliderTo(float fraction) {
        engine::Slider* slider = Screen()->revealSlider.Get();
        auto* track = slider->GetComponent<engine::RectTransform>();
        auto* events = engine::EventSystem::Current();
        // The drag starts where the knob is now, so a second drag picks it up where the first one
        // left it.
        const engine::Vector2 from = ScreenOf(*slider->handleRect);
        const float width = track->rect().width - 110.0f;  // the knob's travel inside the track's ends
        // Fraction 0.5 is the track's centre. On a track 910 wide the travel is 800, so 0.3 gives
        // (0.3 - 0.5) * 800, 160 to the left of the centre, and 1.0 gives 400 to the right.
        const engine::Vector2 to = ScreenOf(*track, {(fraction - 0.5f) * width, 0.0f});
        events->PointerDown(0, from);
        host->RunFrame();
        // Eight moves with a frame each make a gradual drag; the last has s / 8 = 1 and lands
        // exactly on the target before the release.
        for (int s = 1; s <= 8; ++s) {
            events->PointerMove(0, engine::Vector2::LerpUnclamped(from, to, static_cast<float>(s) / 8.0f));
            host->RunFrame();
        }
        events->PointerUp(0, to);
        host->RunFrame();
    }

    std::filesystem::path dir_;
    std::unique_ptr<engine::TestHost> host;
    // Owned by the Managers object, so it is valid while the host lives.
    VuzoEcoManager* eco = nullptr;
    // Certificates announced since the last reset; tests that play several rounds set it back to
    // zero themselves.
    int created = 0;
};

TEST_F(CertificateSceneTest, EveryWayTheServiceCanAnswer) {
    const CertificateDetails served = [] {
        CertificateDetails d;
        d.certificate_id = "cert-77";
        d.certificate_url = "https://impact.example.org/c/77";
        d.name_on_certificate = "Alice Moss";
        d.impact_qty = 1;
        return d;
    }();
    struct Case {
        const char* name;
        bool standIn;
        const char* outcome;
        test_support::ScriptedHttpServer::Answer answer;
        bool certificate;
    };
    const Case cases[] = {
        {"stand-in answering", true, "success", {}, true},
        {"stand-in failing", true, "failure", {}, false},
        {"stand-in garbage", true, "garbage", {}, false},
        {"loopback answering", false, "", {200, kits::ImpactCertificateJson(served)}, true},
        {"loopback failing", false, "", {503, "{\"error\":\"busy\"}"}, false},
        {"loopback garbage", false, "", {200, "certificate? what certificate"}, false},
    };
    Register();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A success empties the bottles, so each case fills them again.
        eco->SetBottleCollectedByType({2, 2, 2, 2, 2});
        created = 0;
        // The inbox keeps growing over the cases, so sizes are compared with this one. The fourth
        // case starts with 1 certificate from the first and expects 2.
        const std::size_t before = CertificateInBoxManager::GetSavedCertificates().size();
        std::unique_ptr<test_support::ScriptedHttpServer> server;
        if (c.standIn) {
            UseKit(StandIn(c.outcome));
        } else {
            server = std::make_unique<test_support::ScriptedHttpServer>(c.answer);
            auto options = kits::ImpactCertificateOptions::ForFolder(dir_);
            options.url = server->Url();
            UseKit(options);
        }
        Claim();
        EXPECT_TRUE(Controller()->requestingCanvasGroup->GetAlpha() > 0.5f) << "the requesting overlay shows";
        ASSERT_TRUE(Answered());
        // Gives the overlay time to fade out and the result time to show before their alphas are
        // read.
        host->RunFor(1.0f);
        EXPECT_EQ(created, c.certificate ? 1 : 0);
        EXPECT_EQ(ErrorShown(), !c.certificate);
        EXPECT_EQ(CertificateInBoxManager::GetSavedCertificates().size(), before + (c.certificate ? 1 : 0));
        EXPECT_EQ(eco->HasAllBottles(), !c.certificate)
            << "a failure leaves the bottles full for another claim";
        EXPECT_LT(Controller()->requestingCanvasGroup->GetAlpha(), 0.01f);
        if (c.certificate) {
            EXPECT_FALSE(Screen()->IsRevealed()) << "a new certificate waits for its reveal";
            EXPECT_EQ(Screen()->nameText->GetText(), "Thank you Alice Moss");
            EXPECT_EQ(Screen()->impactAmountText->GetText(), "For saving 1 turtle hatchling.");
        }
        if (server) {
            const auto sent = server->Bodies();
            // Exactly one body, for the 503 and the garbage as well: a failed request is not sent
            // again without a tap on retry.
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_NE(sent.front().find("\"remote_user_id\":\"" + CertificateService::DeviceId() + "\""),
                      std::string::npos);
        }
        // Closed before the next case, since Claim takes any controller it finds for the newly
        // loaded one.
        Controller()->HideWebViewAndUnload();
        host->RunFor(0.5f);
        EXPECT_EQ(Controller(), nullptr) << "closed";
    }
    EXPECT_EQ(CertificateService::DeviceId().size(), 32u);
}

// The time-out counts game time, so RunFor crosses its 20 seconds without a real wait of that
// length. Both kinds of service stay silent in turn, and each round ends with a successful retry.
TEST_F(CertificateSceneTest, AnUnansweredRequestEndsInTheErrorStateAndTheRetryCanSucceed) {
    Register(20.0f);
    for (bool standIn : {true, false}) {
        SCOPED_TRACE(standIn ? "stand-in never answering" : "loopback never answering");
        eco->SetBottleCollectedByType({2, 2, 2, 2, 2});
        test_support::ScriptedHttpServer silent({200, "", true});
        auto options = StandIn("never");
        if (!standIn) options.url = silent.Url();
        UseKit(options);
        Claim();
        host->RunFor(19.0f);
        EXPECT_TRUE(Controller()->IsWaiting());
        EXPECT_FALSE(ErrorShown());
        // 19.0 seconds were still inside the limit of 20; 1.5 more make 20.5, just past it.
        host->RunFor(1.5f);
        EXPECT_FALSE(Controller()->IsWaiting());
        EXPECT_TRUE(ErrorShown()) << "the time-out ends the wait";
        EXPECT_EQ(created, 0);

        // The kit is exchanged while the error shows. The retry uses the one in force when it is
        // tapped, so no new claim is needed.
        UseKit(StandIn("success"));
        Tap(*Controller()->retryButton->GetComponent<engine::RectTransform>());
        ASSERT_TRUE(Answered());
        host->RunFor(0.5f);
        EXPECT_FALSE(ErrorShown());
        EXPECT_EQ(created, 1);
        EXPECT_FALSE(eco->HasAllBottles());
        Controller()->HideWebViewAndUnload();
        host->RunFor(0.5f);
        created = 0;
    }
}

TEST_F(CertificateSceneTest, OfflineTheCountdownRetriesEveryFiveSecondsUntilAConnectionIsThere) {
    Register();
    UseKit(StandIn());
    // Set before the claim, so the very first attempt finds no connection and the countdown starts
    // instead of a request.
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    Claim();
    RequestCertificateComponent* c = Controller();
    EXPECT_GT(c->noInternetCanvasGroup->GetAlpha(), 0.5f);
    EXPECT_EQ(c->retryInternetText->GetText(), "5");
    host->RunFor(1.0f);
    EXPECT_EQ(c->retryInternetText->GetText(), "4");
    host->RunFor(2.0f);
    EXPECT_EQ(c->retryInternetText->GetText(), "2");
    // 1.0 + 2.0 + 2.1 is 5.1 seconds: the count has run out once and begun again at 5.
    host->RunFor(2.1f);
    EXPECT_EQ(c->retryInternetText->GetText(), "5") << "a retry found no connection and started again";
    EXPECT_FALSE(c->IsWaiting());
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    // Now about 9.1 seconds in, still short of the second retry at about 10. A returning
    // connection does not cut the countdown short.
    host->RunFor(4.0f);
    EXPECT_FALSE(c->IsWaiting()) << "no request before the next retry";
    // The request can go out and be answered within a single frame, so a certificate already
    // created counts as well as a wait in progress.
    ASSERT_TRUE(Until([this, c] { return c->IsWaiting() || created > 0; }));
    ASSERT_TRUE(Answered());
    EXPECT_EQ(created, 1);
    EXPECT_LT(c->noInternetCanvasGroup->GetAlpha(), 0.01f);
}

TEST_F(CertificateSceneTest, TheSliderRevealsOnceAndNeverSlidesBack) {
    Register();
    UseKit(StandIn());
    Claim();
    ASSERT_TRUE(Answered());
    host->RunFor(1.0f);
    CertificateDisplayFullScreen* screen = Screen();
    EXPECT_FALSE(screen->returnToGameButton->GetInteractable());
    EXPECT_GT(screen->unrevealedLocationGroup->GetAlpha(), 0.5f);
    DragSliderTo(0.5f);
    EXPECT_FALSE(screen->IsRevealed());
    EXPECT_FALSE(Playing("certunlock"));
    DragSliderTo(1.0f);
    // The knob's travel is worked out by the test, so the end value may miss 1 by a little; the
    // later checks compare with the value actually reached.
    const float revealedAt = screen->revealSlider->GetValue();
    EXPECT_GT(revealedAt, 0.9f);
    EXPECT_TRUE(screen->IsRevealed());
    EXPECT_TRUE(screen->returnToGameButton->GetInteractable());
    EXPECT_TRUE(screen->openInBrowserButton->GetInteractable());
    EXPECT_LT(screen->unrevealedLocationGroup->GetAlpha(), 0.01f);
    EXPECT_TRUE(Playing("certunlock"));
    EXPECT_FLOAT_EQ(screen->sliderImageList.front()->GetFillAmount(), revealedAt);
    DragSliderTo(0.3f);
    EXPECT_FLOAT_EQ(screen->revealSlider->GetValue(), revealedAt) << "the reveal never slides back";
    EXPECT_TRUE(screen->IsRevealed());
    ASSERT_NE(screen->picture->GetSprite(), nullptr) << "the stand-in's picture shows";
    EXPECT_GT(screen->picture->GetSprite()->rect.width, 0.0f);

    // The stand-in's own file link opens; a plain http link from a service is refused.
    screen->OpenInBrowser();
    ASSERT_EQ(engine::Application::openedUrls().size(), 1u);
    EXPECT_TRUE(engine::Application::openedUrls().back().starts_with("file://"));
    screen->myCertificate.certificate_url = "http://impact.example.org/c/1";
    screen->OpenInBrowser();
    screen->myCertificate.certificate_url = "https://impact.example.org/c/1";
    screen->OpenInBrowser();
    // Three calls but two entries: the http link in the middle added nothing.
    ASSERT_EQ(engine::Application::openedUrls().size(), 2u);
    EXPECT_EQ(engine::Application::openedUrls().back(), "https://impact.example.org/c/1");
}

// Viewing takes the display half of the scene without the request half, so nothing is created and
// there is no reveal to play.
TEST_F(CertificateSceneTest, AStoredCertificateOpensRevealedWithoutASoundAndClearsTheSavedDetails) {
    Register();
    UseKit(StandIn());
    // Filled in first, so that finding it empty at the end proves that opening the certificate
    // cleared it.
    VuzoEcoManager::SetNameOnCertificate("Alice Moss");
    CertificateDetails d;
    d.certificate_id = "cert-5";
    d.certificate_url = "https://impact.example.org/c/5";
    d.name_on_certificate = "Alice Moss";
    d.impact_qty = 1;
    ASSERT_TRUE(CertificateInBoxManager::AddCertificate(d));
    // The data folder is new, so the front entry is the certificate just added, as the inbox gives
    // it back.
    VuzoEcoManager::ViewCertificateUrl(CertificateInBoxManager::GetSavedCertificates().front());
    ASSERT_TRUE(host->RunUntil([] { return Controller() != nullptr; }, 10));
    host->RunFor(0.5f);
    EXPECT_FALSE(Controller()->IsWaiting());
    EXPECT_GT(Controller()->certificateCanvasGroup->GetAlpha(), 0.5f);
    EXPECT_FLOAT_EQ(Screen()->revealSlider->GetValue(), 1.0f);
    EXPECT_TRUE(Screen()->IsRevealed());
    EXPECT_FALSE(Playing("certunlock"));
    EXPECT_EQ(Screen()->certificateIdText->GetText(), "Certificate Id: cert-5");
    EXPECT_EQ(VuzoEcoManager::NameOnCertificate(), "");
    EXPECT_EQ(created, 0);
}

}  // namespace

namespace {

TEST_F(CertificateSceneTest, ACertificateThatArrivesLateOrAfterTheSceneClosedIsStillKept) {
    Register(1.0f);
    auto slow = StandIn();
    // The delay is real time on the kit's side, the time-out of 1 second is game time. The second
    // half relies on 1.5 seconds of frames being run through before these 300 milliseconds are
    // over.
    slow.delay = std::chrono::milliseconds(300);

    // Closed while the service works: the certificate still joins the inbox and ends the round.
    UseKit(slow);
    Claim();
    Controller()->HideWebViewAndUnload();
    host->RunFor(0.5f);
    ASSERT_EQ(Controller(), nullptr);
    // Answered cannot be used here, because it needs a controller and the scene is gone; the inbox
    // is watched instead.
    ASSERT_TRUE(Until([] { return CertificateInBoxManager::GetSavedCertificates().size() == 1; }));
    EXPECT_EQ(created, 1);
    EXPECT_FALSE(eco->HasAllBottles());

    // Past its time-out: the error shows, then the late certificate replaces it.
    eco->SetBottleCollectedByType({2, 2, 2, 2, 2});
    UseKit(slow);
    Claim();
    host->RunFor(1.5f);
    EXPECT_TRUE(ErrorShown());
    ASSERT_TRUE(Until([] { return CertificateInBoxManager::GetSavedCertificates().size() == 2; }));
    host->RunFor(0.5f);
    // The counter was not reset between the two halves, so this is one certificate from each.
    EXPECT_EQ(created, 2);
    EXPECT_FALSE(ErrorShown());
    EXPECT_FALSE(Screen()->myCertificate.certificate_id.empty());

    // A second certificate for bottles already claimed joins the inbox without a second round.
    RequestCertificateComponent::Deliver(Screen()->myCertificate);
    EXPECT_EQ(created, 2);
    EXPECT_EQ(VuzoEcoManager::TimesCompletedEvent(), 2);
    EXPECT_EQ(CertificateInBoxManager::GetSavedCertificates().size(), 3u);
}

}  // namespace
