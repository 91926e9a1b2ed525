/*
 * Sends events through the static GameplayEventStream, checks what the subscribed listeners
 * receive and in what order, and pins the numeric values of several enum members.
 */
#include "game/puzzle/GameplayEvents.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/backend/headless/TestHost.h"

namespace {

using Glyphor::GameplayEvents;
using Glyphor::GameplayEventStream;
using Glyphor::GameTypes;

class GameplayEventsTest : public ::testing::Test {
protected:
    engine::TestHost host;
};

TEST_F(GameplayEventsTest, ListenersHearEachEventInSubscriptionOrderWithItsPayload) {
    std::vector<std::string> heard;
    int first = 0;
    int second = 0;
    // The address of a local int serves as the subscription key. Its value is never read, so two
    // separate variables are enough to tell the two listeners apart.
    GameplayEventStream::OnGameplayAction.Add(&first, [&](GameplayEvents e, const std::any& args) {
        // The pointer form of any_cast yields null for an empty or differently typed payload
        // instead of throwing, so such an event adds only its number, as in "first 7".
        const auto* word = std::any_cast<std::string>(&args);
        heard.push_back("first " + std::to_string(static_cast<int>(e)) + (word ? " " + *word : ""));
    });
    GameplayEventStream::OnGameplayAction.Add(&second, [&](GameplayEvents e, const std::any&) {
        heard.push_back("second " + std::to_string(static_cast<int>(e)));
    });

    GameplayEventStream::SendGameplayEvent(GameplayEvents::WORD_FOUND_EXTRA, std::string("Ωμέγα"));
    GameplayEventStream::SendGameplayEvent(GameplayEvents::GAME_COMPLETE);
    // This call reaches the listeners as event 9. Its payload is not a std::string, so no word
    // follows the number.
    GameplayEventStream::OnCollectedEventItem(42);
    EXPECT_EQ(heard, (std::vector<std::string>{"first 5 Ωμέγα", "second 5", "first 7", "second 7", "first 9",
                                               "second 9"}));
}

TEST_F(GameplayEventsTest, ValuesAreTheStableNumbersListenersCompare) {
    EXPECT_EQ(static_cast<int>(GameplayEvents::USED_HINT), 0);
    EXPECT_EQ(static_cast<int>(GameplayEvents::WORD_FOUND), 4);
    EXPECT_EQ(static_cast<int>(GameplayEvents::GAME_STARTED), 6);
    EXPECT_EQ(static_cast<int>(GameplayEvents::COLLECTED_EVENT_ITEM), 9);
    EXPECT_EQ(static_cast<int>(GameTypes::DailyChallenge), 1);
    EXPECT_EQ(GameplayEventStream::GAMETYPE, GameTypes::Default);
    GameplayEventStream::SendGameplayEvent(GameplayEvents::USED_HINT);  // no listeners: nothing happens
}

}  // namespace
