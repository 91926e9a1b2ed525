/*
 * Drives a leaderboard list, the marker that tracks the player's row and the animation of the
 * victory board through real frames, without the rest of the game. The fixture builds the list on
 * a bare canvas and hands its controller and marker to the animation, so all three act on the same
 * objects. A test writes a weekly score to the static PlayerProfile, shows the board, runs frames
 * and then reads texts, positions and saved values. Scores taken from ScoreAt need the shared
 * board data, so those tests call GetDataWeekly first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/backend/headless/TestHost.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/ListScroller.h"
#include "engine/ui/Text.h"
#include "game/boards/BoardVictoryAnimation.h"
#include "game/boards/BoardsState.h"
#include "game/boards/FakeLeaderboardDataController.h"
#include "game/boards/LeaderboardCellView.h"
#include "game/boards/LeaderboardScrollerController.h"
#include "game/boards/UISelfLocationSetter.h"
#include "game/saves/PlayerPrefsTovo.h"
#include "game/saves/PlayerProfile.h"
#include "game/saves/SaveContainer.h"
#include "game/services/Firebase_RemoteConfig.h"
#include "scenes/boards/BoardLists.h"
#include "scenes/common/MenuWidgets.h"

namespace boards_views_test {
namespace {

using Board = Glyphor::FakeLeaderboardDataController;
using K = SaveContainer;

/// A board's list on a canvas of its own, headless, over a fresh store.
struct BoardViews : ::testing::Test {
    engine::TestHost host;
    scenes::UiBuilder ui{nullptr};
    scenes::PlayScreenStyle style;
    scenes::BoardList list;
    Glyphor::BoardVictoryAnimation* victory = nullptr;

    BoardViews() {
        // The save store, the profile and the remote settings are static and outlive a test, so
        // they are cleared before Init points the store at this host's own folder.
        PlayerPrefsTovo::Reset();
        PlayerProfile::Reset();
        Tovo::Firebase_RemoteConfig::Reset();
        PlayerPrefsTovo::Init(host.dataDir());
        engine::Screen::SetSize(1080, 1920);
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        engine::GameObject* canvas = engine::GameObject::Create("Canvas");
        auto* root = canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>()->referenceResolution = {1080.0f, 1920.0f};
        root->SetSizeDelta({1080.0f, 1920.0f});
        const scenes::MenuWidgets w(ui, style);
        list = scenes::BoardList::Build(w, root, {0.0f, 0.0f}, {940.0f, 640.0f});
        victory = root->gameObject()->AddComponent<Glyphor::BoardVictoryAnimation>();
        // The animation gets the list's own controller and marker, so what it does shows up in
        // `list`, where the tests look.
        victory->leaderboardScrollerController = list.controller;
        victory->_locationSetter = list.marker;
        host.RunFrames(2);
    }
    // The body runs before the members are destroyed, so the static saves are cleared while the
    // host still exists.
    ~BoardViews() override {
        PlayerPrefsTovo::Reset();
        PlayerProfile::Reset();
    }

    // Covers just the rows that have a view now, not the whole data set. The tests use the entries
    // without a null check, so the scroller must hold nothing but LeaderboardCellView rows.
    std::vector<Glyphor::LeaderboardCellView*> Views() const {
        std::vector<Glyphor::LeaderboardCellView*> out;
        for (engine::ListCellView* v : list.controller->myScroller->ActiveCellViews())
            out.push_back(dynamic_cast<Glyphor::LeaderboardCellView*>(v));
        return out;
    }
    // Index of the first active object, skipping null references, or -1 when none is active. It
    // does not notice a second active object.
    static int ActiveIndex(const std::vector<engine::Ref<engine::GameObject>>& objects) {
        for (std::size_t i = 0; i < objects.size(); ++i)
            if (objects[i] && objects[i]->activeSelf()) return static_cast<int>(i);
        return -1;
    }
    /// A score that places the player at about that index of the board.
    static int ScoreAt(int boardIndex) {
        // One point more than the entry at that index puts the player just ahead of it. The board
        // must be loaded and the index must lie inside it.
        return Board::Board()[static_cast<std::size_t>(boardIndex)]->Score + 1;
    }
    float MarkerY() const { return list.marker->mover->position().y; }
};

TEST_F(BoardViews, RowsShowTheirPlaceMedalRewardAndBackground) {
    PlayerProfile::SetWeeklyScore(100000);  // above everybody: the top class
    list.controller->ShowScroller(Glyphor::BoardDisplayTypes::WEEKLY);
    host.RunFrames(3);
    const auto views = Views();
    // Four rows are needed to reach the shared case below: places 1, 2 and 3 have a medal and
    // reward of their own, and from place 4 on index 3 serves for the rest, so place 7 gives
    // min(6, 3) = 3.
    ASSERT_GE(views.size(), 4u);
    const char* rewards[] = {"+2000", "+1000", "+500", "+250"};
    for (Glyphor::LeaderboardCellView* v : views) {
        const int place = v->dataIndex + 1;
        SCOPED_TRACE(place);
        EXPECT_EQ(v->_rankText->GetText(), std::to_string(place));
        EXPECT_EQ(ActiveIndex(v->_rankMedalsObjects), std::min(place - 1, 3));
        EXPECT_EQ(ActiveIndex(v->_rewardImagesObjects), std::min(place - 1, 3));
        EXPECT_EQ(v->_rewardText->GetText(), rewards[std::min(place - 1, 3)]);
        // The player's own colour wins over the striping. For the others, places 1 and 3 are white
        // and places 2 and 4 take _oddColor, whose name fits the zero-based dataIndex (1, 3) and
        // not the place.
        const engine::Color expected = v->data->IsUser  ? v->_meColor
                                       : place % 2 == 1 ? engine::Color{1.0f, 1.0f, 1.0f, 1.0f}
                                                        : v->_oddColor;
        EXPECT_EQ(v->_backgroundImage->GetColor(), expected);
    }
    EXPECT_TRUE(views.front()->data->IsUser) << "above everybody: first";

    // Another class pays the lower rewards.
    PlayerProfile::SetWeeklyScore(0);
    list.controller->ShowScroller(Glyphor::BoardDisplayTypes::WEEKLY);
    // Showing the board scrolls to the player's row, so the list has to go back to its start
    // before the front view is place 1 again.
    list.controller->JumpToFirst();
    host.RunFrames(4);
    EXPECT_EQ(Views().front()->_rewardText->GetText(), "+100");
    EXPECT_EQ(list.controller->GetData().back()->Rank, 100) << "every row is numbered by its place";
}

TEST_F(BoardViews, TheMarkerFollowsThePlayerAndSticksToTheEdges) {
    Board::GetDataWeekly();
    // A class spans 100 board places, so index 350 falls in class 350 / 100 = 3 with about 50 rows
    // on either side. That leaves room to scroll the player's row out of view both ways.
    PlayerProfile::SetWeeklyScore(ScoreAt(350));  // the middle of class 3
    list.controller->ShowScroller(Glyphor::BoardDisplayTypes::WEEKLY);
    list.marker->SetUserData(list.controller->GetSelfUserData());
    host.RunFrames(4);
    ASSERT_NE(list.controller->GetSelfLocation(), nullptr) << "the first jump lands on the player's row";
    EXPECT_FLOAT_EQ(MarkerY(), list.controller->GetSelfLocation()->position().y);

    const float top = list.marker->upperLimmit->position().y;
    const float bottom = list.marker->lowerLimmit->position().y;
    // Position 0 is the start of the list and ScrollSize its end, so the player's row leaves the
    // view first downwards and then upwards, and the marker stops at the limit on that side.
    list.controller->myScroller->SetScrollPosition(0.0f);
    host.RunFrames(2);
    EXPECT_FLOAT_EQ(MarkerY(), bottom) << "the player's row is below the visible ones";
    list.controller->myScroller->SetScrollPosition(list.controller->myScroller->ScrollSize());
    host.RunFrames(2);
    EXPECT_FLOAT_EQ(MarkerY(), top) << "the player's row is above the visible ones";

    PlayerProfile::SetNickname("Renamed");
    // No frame runs between the rename and this check, so the marker has to take the new name at
    // once and not on its next update.
    EXPECT_EQ(list.marker->userDataLocal->_nameText->GetText(), "Renamed");
}

TEST_F(BoardViews, TheVictoryBoardClimbsOnABetterPlaceAndPaysANewClassOnce) {
    Board::GetDataWeekly();
    struct Step {
        const char* what;
        int boardIndex;  // where the player's score puts them on the board
        bool climbs;
        bool pays;
    };
    // The steps build on each other through the saved place and class, so their order matters. A
    // climb is expected on the first show, on a better place and on a change of class in either
    // direction, but not on a worse place in the same class (420 to 430). A reward comes only with
    // a class better than any reached before: 350 enters class 3 and pays, 380 returns to class 3
    // and does not, 150 skips to class 1 and pays.
    const Step steps[] = {
        {"first show", 445, true, false},    {"better place", 420, true, false},
        {"worse place", 430, false, false},  {"a class up", 350, true, true},
        {"a class down", 450, true, false},  {"back up", 380, true, false},
        {"two classes up", 150, true, true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        // Without this, the reward left by "a class up" would make the next step look as if it
        // paid too.
        Glyphor::BoardsState::Current().tierReward.reset();
        PlayerProfile::SetWeeklyScore(ScoreAt(s.boardIndex));
        victory->OnShow();
        host.RunFrames(2);
        EXPECT_EQ(victory->IsClimbing(), s.climbs);
        EXPECT_EQ(Glyphor::BoardsState::Current().tierReward.has_value(), s.pays);
        host.RunFor(2.5f);
        EXPECT_FALSE(victory->IsClimbing());
        const Glyphor::LeaderboardRow me = list.controller->GetSelfUserData();
        ASSERT_TRUE(me) << "the player's row is back in the list";
        // The saved rank counts within the class and the saved tier is the class itself, so index
        // 445 belongs to tier 4. The default of -1 makes a value that was not saved fail the
        // comparison.
        EXPECT_EQ(PlayerPrefsTovo::GetInt(K::Ranking_LastRank, -1), me->Rank);
        EXPECT_EQ(PlayerPrefsTovo::GetInt(K::Ranking_LastTier, -1), s.boardIndex / 100);
        EXPECT_EQ(PlayerProfile::WeeklyGlobalRank_Last(), Board::GetPlayerTotalRank());
    }
}

TEST_F(BoardViews, AShowDuringAClimbLeavesTheMarkerFollowingThePlayer) {
    Board::GetDataWeekly();
    PlayerProfile::SetWeeklyScore(ScoreAt(445));
    victory->OnShow();
    // Half a second stops the run in the middle of a climb, while the animation still holds the
    // marker with canUpdate off.
    host.RunFor(0.5f);
    ASSERT_TRUE(victory->IsClimbing());
    ASSERT_FALSE(list.marker->canUpdate);
    // Index 460 stays in class 4 behind 445, so the second show starts no climb that could later
    // release the marker. The show itself has to end the running climb, turn canUpdate back on and
    // leave the player's row in the list.
    PlayerProfile::SetWeeklyScore(ScoreAt(460));  // a worse place: no climb this time
    victory->OnShow();
    host.RunFrames(3);
    EXPECT_FALSE(victory->IsClimbing());
    EXPECT_TRUE(list.marker->canUpdate);
    ASSERT_TRUE(list.controller->GetSelfUserData()) << "the player's row is in the list";
}

}  // namespace
}  // namespace boards_views_test
