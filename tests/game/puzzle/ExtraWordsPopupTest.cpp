#include "game/puzzle/ExtraWordsPopup.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Text.h"
#include "tests/game/puzzle/RewardPopupKit.h"

namespace {

using Glyphor::ExtraWordElement;
using Glyphor::ExtraWordsPopup;
using Glyphor::GameplayEvents;
using Glyphor::GameplayEventStream;

class ExtraWordsPopupTest : public reward_test::RewardPopupFixture {
public:
    void SetUp() override {
        RewardPopupFixture::SetUp();
        engine::GameObject* holder = Rect("Popups");
        // The holder stays inactive while the popup is wired up, so nothing in it wakes with its
        // references still unset.
        holder->SetActive(false);
        popup = Rect("extrawords", holder->transform())->AddComponent<ExtraWordsPopup>();
        popup->content = popup->transform();
        popup->notFoundText = Rect("none", popup->transform());
        popup->words = Rect("words", popup->transform())->AddComponent<engine::Text>();
        popup->elementTemplate = {
            "row", [](engine::GameObject& row) {
                row.AddComponent<engine::RectTransform>();
                auto* label =
                    engine::GameObject::Create("label", row.transform())->AddComponent<engine::Text>();
                row.AddComponent<ExtraWordElement>()->word = label;
            }};
        MakeManager({{"extrawords", popup}}, holder);
    }
    std::string Shown() const {
        std::string list;
        // Follows the order of the used list, which is the order the words were added, and skips
        // hidden rows.
        for (const auto& e : popup->usedElements) {
            if (e->gameObject()->activeSelf()) list += e->word->GetText() + " ";
        }
        return list;
    }

    ExtraWordsPopup* popup = nullptr;
};

TEST_F(ExtraWordsPopupTest, RowsAreMadeAheadGrowOneAtATimeAndAreReusedAfterTheLevel) {
    EXPECT_EQ(popup->unusedElements.size(), 20u);
    // Found while the popup is closed: the rows are there when it opens.
    for (int i = 0; i < 25; ++i) {
        GameplayEventStream::SendGameplayEvent(GameplayEvents::WORD_FOUND_EXTRA,
                                               std::string("w") + std::to_string(i));
    }
    EXPECT_EQ(popup->usedElements.size(), 25u);
    EXPECT_TRUE(popup->unusedElements.empty());
    EXPECT_EQ(popup->usedElements[24]->word->GetText(), "W24") << "words show in capitals";
    EXPECT_FALSE(popup->notFoundText->activeSelf());

    GameplayEventStream::SendGameplayEvent(GameplayEvents::GAME_COMPLETE);
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(popup->unusedElements.size(), 25u);
    EXPECT_TRUE(popup->notFoundText->activeSelf());
    EXPECT_EQ(popup->words->GetText(), "Main/ExtraWordsText");

    // A resumed level refills its saved words after the start.
    GameplayEventStream::SendGameplayEvent(GameplayEvents::GAME_STARTED);
    popup->AddWord(std::string("tea"));
    popup->AddWord(std::string("eat"));
    EXPECT_EQ(Shown(), "TEA EAT ");
    EXPECT_EQ(popup->unusedElements.size() + popup->usedElements.size(), 25u);
}

}  // namespace
