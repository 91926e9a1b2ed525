/*
 * Runs a VuzoEcoManager through progress, game events, remote settings, a round reset and a new
 * certificate. The remote settings are static values that each test writes before it makes a
 * manager. Counts go in through AddProgress, SetBottleCollectedByType or a gameplay event, and
 * come out as getters, OnProgressUpdated calls, pending analytics events, stored preferences and
 * the save file. Several checks depend on order, such as subscribing after the counts are set up
 * so that the setup is not recorded.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/eco/CertificateInBoxManager.h"
#include "game/eco/VuzoEcoPopup.h"
#include "game/puzzle/GameplayEvents.h"
#include "game/puzzle/WordBoardCellItem.h"
#include "game/saves/SaveContainer.h"
#include "game/services/AnalyticsController.h"
#include "tests/game/eco/EcoFixture.h"

namespace {

using Glyphor::GameplayEvents;
using Glyphor::GameplayEventStream;
using Glyphor::WordBoardCell;
using Remote = Tovo::Firebase_RemoteConfig;

// Counts events still pending in the controller by exact action name, so a check for 0 before a
// step and 1 after it shows that the step sent the event.
int Sent(const std::string& name) {
    const auto& events = Tovo::AnalyticsController::PendingEvents();
    return static_cast<int>(
        std::count_if(events.begin(), events.end(), [&](const auto& e) { return e.EventAction == name; }));
}

engine::GameObject* Item(WordBoardCell::SpecialItems type) {
    engine::GameObject* go = engine::GameObject::Create("item");
    go->AddComponent<WordBoardCellItem>()->itemType = type;
    return go;
}

class VuzoEcoManagerTest : public EcoFixture {};

TEST_F(VuzoEcoManagerTest, CollectingFillsTheBottlesInOrderAndReportsTheMoveOnAndTheEnd) {
    Remote::VUZO_LEVELSPERBOTTLE_LIST = "3,6";
    VuzoEcoManager* eco = MakeManager();
    std::vector<bool> reports;
    // The callback writes into a local vector by reference, so progress may be reported only while
    // this test body is running.
    eco->OnProgressUpdated.Add(this, [&reports](bool moved) { reports.push_back(moved); });

    EXPECT_FALSE(eco->AddProgress(1));
    EXPECT_FALSE(eco->AddProgress(1));
    // Round 0 takes the first list entry, 3, as the bottle size. True means that progress moved on
    // to another bottle, not merely that a unit was counted.
    EXPECT_TRUE(eco->AddProgress(1)) << "the third unit fills Water";
    EXPECT_EQ(eco->GetCurrentBottleName(), "Wind");
    eco->AddProgress(1);
    EXPECT_EQ(eco->GetBottlesCollectedByType(), (std::vector<int>{3, 1, 0, 0, 0}));
    EXPECT_EQ(reports, (std::vector<bool>{false, false, true, false}));

    // Puts the last bottle one unit short of full. Setting counts directly sends no completion
    // event; the AddProgress that follows does.
    eco->SetBottleCollectedByType({3, 3, 3, 3, 2});
    EXPECT_EQ(Sent("VUZO_COMPLETE"), 0);
    // Filling the last bottle returns false just as an ordinary unit does, so a caller has to ask
    // HasAllBottles to tell the two apart.
    EXPECT_FALSE(eco->AddProgress(1)) << "the last bottle has no next one";
    EXPECT_TRUE(eco->HasAllBottles());
    EXPECT_EQ(eco->GetFilledBottleNumber(), 4);
    EXPECT_EQ(Sent("VUZO_COMPLETE"), 1);
    eco->AddProgress(1);  // held at the bottle size
    EXPECT_EQ(eco->GetBottlesCollectedByType().back(), 3);

    // The counts are stored, and a new run reads them back.
    PlayerPrefsTovo::Save();
    Restart();
    // The bottle size must be in place again before fullness is asked for, because the stored
    // counts of 3 are full only against a size of 3.
    Remote::VUZO_LEVELSPERBOTTLE_LIST = "3,6";
    EXPECT_TRUE(MakeManager()->HasAllBottles());
    EXPECT_EQ(PlayerPrefsTovo::GetIntArray(SaveContainer::DOTSECO_BottlesByType, {}, 5),
              (std::vector<int>{3, 3, 3, 3, 3}));
}

TEST_F(VuzoEcoManagerTest, OnlyEcoItemsCountAndOnlyWhileTheEventIsOn) {
    Remote::VUZO_LEVELSPERBOTTLE_LIST = "5";
    int answered = 0;
    GameplayEventStream::OnGameplayAction.Add(this, [&answered](GameplayEvents e, const std::any&) {
        if (e == GameplayEvents::COLLECTED_EVENT_ITEM_COMPLETE) ++answered;
    });
    {
        VuzoEcoManager* off = MakeManager();
        GameplayEventStream::SendGameplayEvent(GameplayEvents::COLLECTED_EVENT_ITEM,
                                               Item(WordBoardCell::SpecialItems::VuzoEco));
        EXPECT_EQ(off->GetBottlesCollectedByType().front(), 0) << "off: nothing listens";
        // The first manager is destroyed and a frame is run before the second is made, so the
        // counts below come from one listener.
        engine::Destroy(off->gameObject());
        host->RunFrame();
    }
    VuzoEcoManager::SetIsVuzoEcoActive(true);
    VuzoEcoManager* eco = MakeManager();
    // Four events follow and one counts: the second carries a Coin, the third has no payload at
    // all, and the fourth has the right item under the wrong event. The handler must therefore
    // check both the event and the payload before reading the item.
    GameplayEventStream::SendGameplayEvent(GameplayEvents::COLLECTED_EVENT_ITEM,
                                           Item(WordBoardCell::SpecialItems::VuzoEco));
    GameplayEventStream::SendGameplayEvent(GameplayEvents::COLLECTED_EVENT_ITEM,
                                           Item(WordBoardCell::SpecialItems::Coin));
    GameplayEventStream::SendGameplayEvent(GameplayEvents::COLLECTED_EVENT_ITEM);
    GameplayEventStream::SendGameplayEvent(GameplayEvents::WORD_FOUND,
                                           Item(WordBoardCell::SpecialItems::VuzoEco));
    EXPECT_EQ(eco->GetBottlesCollectedByType().front(), 1);
    EXPECT_EQ(answered, 1);
}

TEST_F(VuzoEcoManagerTest, TheRemoteSwitchAloneTurnsTheEventOn) {
    EXPECT_FALSE(VuzoEcoManager::IsVuzoEcoActive());
    Remote::VUZO_ECO_ACTIVE = true;
    EXPECT_TRUE(VuzoEcoManager::IsVuzoEcoActive());
    // Asking whether the event is on must not write the stored switch, or a remote value would
    // outlive its own change.
    EXPECT_FALSE(PlayerPrefsTovo::HasKey(SaveContainer::DOTSECO_ACTIVE));
}

TEST_F(VuzoEcoManagerTest, TheNextRoundUsesTheNextSizeAndTheThanksClaimGivesAHeadStart) {
    Remote::VUZO_LEVELSPERBOTTLE_LIST = "4,20";
    VuzoEcoManager* eco = MakeManager();
    eco->SetBottleCollectedByType({4, 4, 4, 4, 4});
    int refreshed = 0;
    eco->OnProgressUpdated.Add(this, [&refreshed](bool) { ++refreshed; });
    // The reset raises the completed count from 0 to 1, which selects the second list entry, 20.
    // It also empties the bottles and raises OnProgressUpdated once.
    eco->ResetEvent();
    EXPECT_EQ(VuzoEcoManager::TimesCompletedEvent(), 1);
    EXPECT_EQ(eco->LevelsPerBottle(), 20);
    EXPECT_EQ(eco->GetBottlesFilledAmount(), (std::vector<int>{0, 0, 0, 0, 0}));

    auto* thanks = engine::GameObject::Create("vuzoThanks")->AddComponent<VuzoEcoThanksRewardPopup>();
    thanks->Show();
    thanks->Claim();
    // The claim gives 10 units to the first bottle and 5 to each other one, all below the size of
    // 20. Five counts change, but listeners are told once.
    EXPECT_EQ(eco->GetBottlesCollectedByType(), (std::vector<int>{10, 5, 5, 5, 5}));
    EXPECT_EQ(refreshed, 2) << "the reset and the claim's refresh";
    EXPECT_FALSE(thanks->IsShowing());

    // A small bottle holds the head start at its size.
    Remote::VUZO_LEVELSPERBOTTLE_LIST = "3";
    // The new list takes effect on the existing manager. Its single entry also serves round 1, so
    // both 10 and 5 are cut to 3.
    eco->SetBottleCollectedByType({0, 0, 0, 0, 0});
    thanks->Show();
    thanks->Claim();
    EXPECT_EQ(eco->GetBottlesCollectedByType(), (std::vector<int>{3, 3, 3, 3, 3}));
}

TEST_F(VuzoEcoManagerTest, TheCheatingSwitchActsOnlyInDevelopmentBuilds) {
    Remote::VUZO_ECO_CHEATING = true;
    Remote::VUZO_LEVELSPERBOTTLE_LIST = "6";
    // The capture must exist before the manager is made, since the message is logged while it
    // starts.
    engine::LogCapture log;
    VuzoEcoManager* eco = MakeManager();
#if GLYPHOR_DEV_BUILD
    // Every bottle starts one unit short of full: 6 - 1 = 5.
    EXPECT_EQ(eco->GetBottlesCollectedByType(), (std::vector<int>{5, 5, 5, 5, 5}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Tovo.VUZO EVENT CHEATING ENABLED"));
#else
    EXPECT_EQ(eco->GetBottlesCollectedByType(), (std::vector<int>{0, 0, 0, 0, 0}));
#endif
    EXPECT_FALSE(PlayerPrefsTovo::HasKey(SaveContainer::DOTSECO_BottlesByType))
        << "not stored until a change";
}

TEST_F(VuzoEcoManagerTest, ANewCertificateIsOnDiskInTheInboxBeforeTheBottlesEmpty) {
    Remote::VUZO_LEVELSPERBOTTLE_LIST = "2";
    VuzoEcoManager* eco = MakeManager();
    eco->SetBottleCollectedByType({2, 2, 2, 2, 2});
    std::string diskAtReset;
    // Reads the save file inside the progress callback, which the reset raises. A certificate
    // written after the reset would be absent from this text, even though it would be on disk by
    // the end of the test.
    eco->OnProgressUpdated.Add(
        this, [&](bool) { diskAtReset = test_support::ReadWholeFile(dir_ / "SaveFile.es3"); });
    CertificateDetails cert;
    cert.certificate_id = "GLY-000001-abc";
    cert.impact_qty = 1;
    cert.name_on_certificate = "Alice";
    eco->CertificateCreated(cert);
    EXPECT_NE(diskAtReset.find("GLY-000001-abc"), std::string::npos) << diskAtReset;
    EXPECT_EQ(eco->GetBottlesCollectedByType(), (std::vector<int>{0, 0, 0, 0, 0}));
    EXPECT_EQ(VuzoEcoManager::TimesCompletedEvent(), 1);
    EXPECT_EQ(Sent("VUZO_CERT_CREATED"), 1);
}

}  // namespace
