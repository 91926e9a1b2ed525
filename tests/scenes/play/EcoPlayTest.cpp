#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "game/eco/CertificateDisplayFullScreen.h"
#include "game/eco/CertificateInBoxManager.h"
#include "game/eco/RequestCertificateComponent.h"
#include "game/eco/UIInboxListManager.h"
#include "game/eco/VuzoEcoButtonComponent.h"
#include "game/eco/VuzoEcoManager.h"
#include "game/puzzle/WordBoardCell.h"
#include "game/puzzle/WordBoardCellItem.h"
#include "scenes/eco/EcoScene.h"
#include "tests/scenes/play/PlayKit.h"

namespace play_test {
namespace {

using Glyphor::WordBoardCell;

/// The real game with the eco event switched on through the settings popup's hidden switch, played
/// level by level until the five bottles are full and the certificate is claimed and revealed.
struct EcoPlay : PlayFixture {
    /// Bottles of one unit in the first round, so five levels fill them; twelve in the next.
    static void SmallBottles() { Tovo::Firebase_RemoteConfig::VUZO_LEVELSPERBOTTLE_LIST = "1,12"; }

    /// As `Launch`, closing the event's introduction when it opens over the home screen.
    void LaunchWithEvent() {
        ResetProcess();
        engine::TestHostSettings settings;
        settings.dataDir = dataDir.string();
        settings.assetsDir = AssetsDir();
        host = std::make_unique<engine::TestHost>(settings);
        localization = std::make_unique<engine::Localization>();
        test_support::LoadGameScene(localization.get());
        ASSERT_TRUE(host->RunUntil([] { return Glyphor::GameController::Exists(); }, 2000));
        SmallBottles();
        host->RunFor(0.5f);
        if (Popups()->IsPopupShowing(VuzoEcoManager::IntroPopupId)) {
            Tap("EcoIntroOkButton");
            Settle(0.5f);
        }
        if (!Game().CurrentActiveLevel) Tap("PlayButton");
        ASSERT_TRUE(host->RunUntil(test_support::LevelRunning, 2000)) << "the game never started a level";
        Settle();
    }

    static engine::GameObject* HudObject() {
        engine::Transform* t =
            engine::GameObject::Find("game")->transform()->Find(scenes::EcoScene::HudButtonName);
        return t != nullptr ? t->gameObject() : nullptr;
    }
    static zentu::PopupManager* Popups() { return zentu::PopupManager::Instance(); }
    static VuzoEcoManager& Eco() { return *VuzoEcoManager::Instance(); }
    static std::vector<WordBoardCell*> EcoCells() {
        auto* board = engine::GameObject::Find("WordBoardGrid")->GetComponent<Glyphor::WordBoardGrid>();
        std::vector<WordBoardCell*> cells;
        for (const auto& ref : board->currentCells)
            if (ref && ref->SpecialItem == WordBoardCell::SpecialItems::VuzoEco) cells.push_back(ref.Get());
        return cells;
    }
    /// Taps a button inside a popup (names repeat from popup to popup).
    void TapIn(const char* popupId, const std::string& path) {
        engine::Transform* found = Popups()->GetPopupById(popupId)->transform()->Find(path);
        ASSERT_NE(found, nullptr) << path;
        Tap(ScreenOf(*found->gameObject()->GetComponent<engine::RectTransform>()));
    }
    void Type(const std::string& field, const std::string& text) {
        Tap(field);
        engine::EventSystem::Current()->TextInput(text);
        host->RunFrame();
    }
    /// Frames until the predicate holds, waiting at most ten seconds for the kit's own thread.
    bool Until(const std::function<bool()>& predicate) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < deadline) {
            host->RunFrame();
            if (predicate()) return true;
            std::this_thread::yield();
        }
        return false;
    }
    static RequestCertificateComponent* Certificate() {
        return engine::FindObjectOfType<RequestCertificateComponent>();
    }
    /// Drags the reveal knob to the far end of its track, as a finger would.
    void DragRevealToTheEnd() {
        engine::Slider* slider = Certificate()->certificateDisplay->revealSlider.Get();
        auto* track = slider->GetComponent<engine::RectTransform>();
        const engine::Vector2 from = ScreenOf(*slider->handleRect);
        const engine::Vector2 to = engine::Canvas::RectToScreen(*track).Apply(track->rect().center() +
                                                                              engine::Vector2{400.0f, 0.0f});
        auto* events = engine::EventSystem::Current();
        events->PointerDown(0, from);
        host->RunFrame();
        for (int s = 1; s <= 10; ++s) {
            events->PointerMove(0, engine::Vector2::LerpUnclamped(from, to, static_cast<float>(s) / 10.0f));
            host->RunFrame();
        }
        events->PointerUp(0, to);
        host->RunFrame();
    }
};

TEST_F(EcoPlay, FiveLevelsFillTheBottlesAndTheCertificateIsRevealedThenKeptInTheInbox) {
    // Off by default: no item on the board and no HUD button.
    Launch();
    ASSERT_EQ(LevelNumber(), 1);
    EXPECT_TRUE(EcoCells().empty());
    ASSERT_NE(HudObject(), nullptr);
    EXPECT_FALSE(HudObject()->activeSelf());

    // Twenty taps on the settings popup's version label switch the event on and quit.
    Tap("GameBackButton");
    Settle(0.6f);
    Tap("SettingsButton");
    Settle(0.6f);
    for (int i = 0; i < 20; ++i) Tap("VersionButton");
    EXPECT_TRUE(engine::Application::isQuitRequested());
    Quit();

    LaunchWithEvent();
    EXPECT_TRUE(VuzoEcoManager::IsVuzoEcoActive());
    ASSERT_TRUE(HudObject()->activeInHierarchy());
    // The word through the item collects it; a restart in the middle of the level places no second one.
    {
        const std::vector<WordBoardCell*> items = EcoCells();
        ASSERT_EQ(items.size(), 1u);
        auto* board = engine::GameObject::Find("WordBoardGrid")->GetComponent<Glyphor::WordBoardGrid>();
        std::string through;
        for (const auto& w : Level().levelData->Words()) {
            for (WordBoardCell* cell : board->GetWordGridCells(w))
                if (cell == items.front()) through = w.Word;
            if (!through.empty()) break;
        }
        ASSERT_FALSE(through.empty());
        const int level = LevelNumber();
        Trace(through);
        Settle(0.5f);
        EXPECT_EQ(Eco().GetBottlesCollectedByType().front(), 1);
        EXPECT_EQ(Level().levelSaveData->collectedVuzoEcoItems, 1);
        Quit();
        LaunchWithEvent();
        ASSERT_EQ(LevelNumber(), level);
        EXPECT_TRUE(EcoCells().empty()) << "collected here already";
        EXPECT_EQ(Eco().GetBottlesCollectedByType().front(), 1);
        FinishLevel();
    }
    auto* hud = HudObject()->GetComponent<VuzoEcoButtonComponent>();
    for (int level = 2; level <= 5; ++level) {
        SCOPED_TRACE("level " + std::to_string(LevelNumber()));
        const std::vector<WordBoardCell*> items = EcoCells();
        ASSERT_EQ(items.size(), 1u) << "one item per level while the event is on";
        ASSERT_NE(items.front()->myCellItem.Get(), nullptr);
        EXPECT_EQ(items.front()->myCellItem->ItemType(), WordBoardCell::SpecialItems::VuzoEco);
        FinishLevel();
        EXPECT_EQ(Eco().GetBottlesCollectedByType()[static_cast<std::size_t>(level - 1)], 1);
    }
    EXPECT_TRUE(Eco().HasAllBottles());
    EXPECT_TRUE(EcoCells().empty()) << "full bottles: no more items";
    Settle(0.5f);
    EXPECT_TRUE(hud->vfxAllCompleted->activeSelf());
    EXPECT_FLOAT_EQ(hud->fillImage->GetFillAmount(), 1.0f);

    // The HUD opens the bottles; the claim opens the form.
    Tap(scenes::EcoScene::HudButtonName);
    Settle(0.6f);
    ASSERT_TRUE(Popups()->IsPopupShowing(VuzoEcoManager::EventPopupId));
    EXPECT_EQ(engine::GameObject::Find("PercentLove")->GetComponent<engine::Text>()->GetText(), "100%");
    Tap("EcoClaimButton");
    Settle(0.6f);
    ASSERT_TRUE(Popups()->IsPopupShowing(VuzoEcoManager::FormPopupId));
    auto* next = engine::GameObject::Find("ContinueButton")->GetComponent<engine::Button>();
    EXPECT_FALSE(next->GetInteractable());
    Type("NameInput", "Alice Moss");
    Type("EmailInput", "alice@example.org");
    EXPECT_TRUE(next->GetInteractable());
    Tap("ContinueButton");
    Settle(0.3f);
    Tap("ClaimFreeButton");
    ASSERT_TRUE(Until([] { return Certificate() != nullptr && !Certificate()->IsWaiting(); }));
    Settle(1.0f);
    EXPECT_TRUE(Popups()->ActivePopups().size() <= 1u) << "only the thanks popup may be open";
    EXPECT_TRUE(Popups()->IsPopupShowing(VuzoEcoManager::ThanksPopupId));
    CertificateDisplayFullScreen* view = Certificate()->certificateDisplay.Get();
    EXPECT_FALSE(view->IsRevealed());
    EXPECT_EQ(view->nameText->GetText(), "Thank you Alice Moss");
    DragRevealToTheEnd();
    EXPECT_TRUE(view->IsRevealed());
    EXPECT_TRUE(Playing("certunlock"));
    const std::string id = view->myCertificate.certificate_id;
    EXPECT_FALSE(id.empty());
    EXPECT_FALSE(Eco().HasAllBottles()) << "the next round has begun";
    EXPECT_EQ(VuzoEcoManager::TimesCompletedEvent(), 1);

    // Closing the certificate leaves the thanks popup, whose claim gives the head start.
    Tap("CloseCertificateButton");
    Settle(0.6f);
    EXPECT_EQ(Certificate(), nullptr);
    Tap("ThanksClaimButton");
    Settle(0.5f);
    EXPECT_EQ(Eco().GetBottlesCollectedByType(), (std::vector<int>{10, 5, 5, 5, 5}));

    // A restart: a new engine context on the same data folder finds the certificate in the inbox.
    Quit();
    LaunchWithEvent();
    EXPECT_EQ(Eco().GetBottlesCollectedByType(), (std::vector<int>{10, 5, 5, 5, 5}));
    Tap(scenes::EcoScene::HudButtonName);
    Settle(0.6f);
    Tap("InboxButton");
    Settle(0.6f);
    ASSERT_TRUE(Popups()->IsPopupShowing(scenes::EcoScene::InboxPopupId));
    auto* inbox =
        Popups()->GetPopupById(scenes::EcoScene::InboxPopupId)->GetComponentInChildren<UIInboxListManager>();
    ASSERT_EQ(inbox->instances.size(), 1u);
    UICertificateDisplayComponent* row = inbox->instances.front().Get();
    EXPECT_EQ(row->impactText->GetText(), "1 Impacts");
    EXPECT_EQ(row->myDisplayInfo.CertificateId, id);
    Tap(ScreenOf(*row->GetComponent<engine::RectTransform>()));
    ASSERT_TRUE(host->RunUntil([] { return Certificate() != nullptr; }, 10));
    Settle(0.5f);
    EXPECT_TRUE(Certificate()->certificateDisplay->IsRevealed()) << "a stored certificate opens revealed";
    EXPECT_EQ(Certificate()->certificateDisplay->certificateIdText->GetText(), "Certificate Id: " + id);
}

}  // namespace
}  // namespace play_test
