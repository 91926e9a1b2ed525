/*
 * Follows one board cell through its states Blank, Hint and Found, together with the special item
 * it may carry. Cells are cloned from a template, given a letter and an item, and set to Blank;
 * revealing them then sends the item away. Coins go back to the factory's pool, while an eco item
 * is announced on the static gameplay event stream, which the fixture listens to.
 */
#include "game/puzzle/WordBoardCell.h"

#include <gtest/gtest.h>

#include <any>
#include <vector>

#include "engine/core/Log.h"
#include "game/puzzle/GameplayEvents.h"
#include "tests/game/puzzle/BoardCellKit.h"

namespace Glyphor {
namespace {

using State = WordBoardCell::State;
using Items = WordBoardCell::SpecialItems;

// The factory is made before any cell, as items are drawn from its pools. `collected` keeps the
// objects announced as collected, in order of arrival.
struct CellFixture : ::testing::Test {
    puzzle_test::PuzzleViewKit kit;
    UIPoolFactory& factory = puzzle_test::MakeFactory(kit);
    std::vector<engine::GameObject*> collected;

    CellFixture() {
        GameplayEventStream::OnGameplayAction.Add(
            &factory, [this](GameplayEvents e, const std::any& payload) {
                // The event kind is tested before the cast because payload types may differ
                // between events, and std::any_cast to a wrong type throws.
                if (e == GameplayEvents::COLLECTED_EVENT_ITEM)
                    collected.push_back(std::any_cast<engine::GameObject*>(payload));
            });
    }

    // Returns a cell that is ready to be revealed. The item kind and the eco template are both in
    // place before the final step to Blank, after which the tests read myCellItem.
    WordBoardCell& NewCell(Items item = Items::None) {
        auto* cell = engine::Instantiate<WordBoardCell>(puzzle_test::CellTemplate(), &kit.root());
        cell->letterText->SetText("A");
        cell->ClearSpecialItem(true);
        cell->SetSpecialItem(item);
        cell->vuzoEcoItemTemplate = puzzle_test::ItemTemplate("bottle_item", 0.0f, true);
        cell->SetState(State::Blank);
        return *cell;
    }
};

TEST_F(CellFixture, StatesShowTheLetterAndBackground) {
    struct Case {
        State state;
        bool background;
        float alpha;
        float red;
    } cases[] = {
        {State::Blank, false, 0.0f, 1.0f},  // present but fully transparent
        {State::Hint, false, 1.0f, 1.0f},
        {State::Found, true, 1.0f, 0.1f},
    };
    // A new cell per case keeps one state's colours from leaking into the next. The letter text is
    // the same in all three; Blank hides it by alpha alone, and Found turns on the background and
    // darkens the letter.
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        WordBoardCell& cell = NewCell();
        cell.SetState(c.state);
        EXPECT_EQ(cell.CurrentState, c.state);
        EXPECT_EQ(cell.letterBackground->enabled(), c.background);
        EXPECT_EQ(cell.letterText->GetText(), "A");
        EXPECT_FLOAT_EQ(cell.letterText->GetColor().a, c.alpha);
        EXPECT_FLOAT_EQ(cell.letterText->GetColor().r, c.red);
    }
}

// Needs a factory with its own delay per pass, so it builds a local kit instead of using the
// fixture.
TEST(WordBoardCellItem, CoinLeavesAsItsCellIsRevealedAfterItsTimeToDisable) {
    for (float timeToDisable : {0.0f, 0.5f}) {
        SCOPED_TRACE(timeToDisable);
        puzzle_test::PuzzleViewKit localKit;
        UIPoolFactory& localFactory = puzzle_test::MakeFactory(localKit, timeToDisable);
        auto* cell = engine::Instantiate<WordBoardCell>(puzzle_test::CellTemplate(), &localKit.root());
        cell->SetSpecialItem(Items::Coin);
        cell->SetState(State::Blank);
        // The raw pointer stays usable after the reveal, because the coin is pooled and
        // deactivated rather than destroyed.
        WordBoardCellItem* coin = cell->myCellItem.Get();
        ASSERT_NE(coin, nullptr);
        EXPECT_TRUE(coin->gameObject()->activeSelf());
        EXPECT_EQ(coin->transform()->parent(), cell->transform());
        EXPECT_EQ(coin->ItemType(), Items::Coin);
        cell->SetState(State::Hint);
        localKit.RunFor(0.45f);
        // At 0.45 s a coin without delay is gone, while one with a delay of 0.5 s is still
        // showing. The next 0.1 s takes the clock to 0.55 s, past both delays.
        EXPECT_EQ(coin->gameObject()->activeSelf(), timeToDisable > 0.0f);
        localKit.RunFor(0.1f);
        EXPECT_FALSE(coin->gameObject()->activeSelf());
        EXPECT_EQ(coin->transform()->parent(), localFactory.transform()) << "back in the factory";
        EXPECT_EQ(cell->myCellItem.Get(), nullptr);
        EXPECT_TRUE(cell->HasCoin()) << "the cell still counts as a coin cell";
    }
}

TEST_F(CellFixture, RevealingAnEcoItemCollectsIt) {
    WordBoardCell& cell = NewCell(Items::VuzoEco);
    ASSERT_NE(cell.myCellItem.Get(), nullptr);
    // Taken before the reveal, since the cell may no longer point to its item afterwards.
    engine::GameObject* item = cell.myCellItem->gameObject();
    EXPECT_TRUE(cell.HasSpecialItem());
    cell.SetState(State::Hint);
    ASSERT_EQ(collected.size(), 1u);
    EXPECT_EQ(collected[0], item);
    cell.SetState(State::Found);  // the item already left with the hint
    EXPECT_EQ(collected.size(), 1u);

    WordBoardCell& coinCell = NewCell(Items::Coin);
    coinCell.SetState(State::Found);
    EXPECT_EQ(collected.size(), 1u) << "coins are not event items";
}

TEST_F(CellFixture, ItemsComeBackFromTheirPoolAndMoveBetweenCells) {
    WordBoardCell& first = NewCell(Items::Coin);
    WordBoardCell& second = NewCell();
    WordBoardCellItem* coin = first.myCellItem.Get();
    // Starting the item on another cell has to update both ends of the link: the old cell's
    // pointer is cleared and the item's own now names the new cell.
    coin->StartItem(&second);
    EXPECT_EQ(first.myCellItem.Get(), nullptr) << "the first cell forgets it";
    EXPECT_EQ(coin->myCell.Get(), &second);

    // Five coins were made ahead; a detached coin is handed out again before a new one is made.
    coin->DetachSelf();
    WordBoardCell& third = NewCell(Items::Coin);
    EXPECT_EQ(third.myCellItem.Get(), coin);
    // The pool still has the size it was made with, so the third cell's coin was reused and none
    // was added.
    EXPECT_EQ(factory.pools->at("coin_item").size(), static_cast<std::size_t>(UIPoolFactory::kCoinsAhead));
}

TEST_F(CellFixture, TapsReportTheCellAndReachItsItem) {
    WordBoardCell& cell = NewCell(Items::Coin);
    // Row and column differ, so swapped arguments would be noticed, and the starting value -1
    // shows whether the callback ran at all.
    cell.Row = 2;
    cell.Col = 3;
    int row = -1;
    int col = -1;
    int taps = 0;
    cell.OnCellClicked = [&](int r, int c) {
        row = r;
        col = c;
    };
    cell.myCellItem->OnTapped.AddListener([&] { ++taps; });
    cell.OnClick();
    EXPECT_EQ(row, 2);
    EXPECT_EQ(col, 3);
    EXPECT_EQ(taps, 1);
}

TEST_F(CellFixture, RevealEffectIsHiddenUnderAnItemThatTurnsItOff) {
    WordBoardCell& plain = NewCell();
    plain.ShowVFX();
    EXPECT_TRUE(plain._vfx->activeSelf());
    // Going back to Blank must also switch the effect off, or a reused cell would show it before
    // being revealed.
    plain.SetState(State::Blank);
    EXPECT_FALSE(plain._vfx->activeSelf());

    WordBoardCell& eco = NewCell(Items::VuzoEco);  // its template turns the effect off
    eco.ShowVFX();
    EXPECT_FALSE(eco._vfx->activeSelf());
}

TEST_F(CellFixture, TemplateThatBuildsNothingIsLoggedAndTheCellShowsNoItem) {
    engine::LogCapture log;
    WordBoardCell& cell = NewCell();
    // The builder is null, so instantiating gives nothing. The template is replaced before the eco
    // item is requested, and the cell must then carry on without an item and log the prefab's
    // name.
    cell.vuzoEcoItemTemplate = engine::Prefab{"missing", nullptr};
    cell.SetSpecialItem(Items::VuzoEco);
    cell.SetSpecialItemVisuals();
    EXPECT_EQ(cell.myCellItem.Get(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Tovo."));
    EXPECT_TRUE(log.Contains("missing"));
}

}  // namespace
}  // namespace Glyphor
