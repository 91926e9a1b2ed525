/*
 * Checks how a level row lays out its letter preview and how it shows locked, open and current
 * levels. SetUp gives the preview default values and the row two special layouts, for four and
 * five letters. Each test sets the highest level reached in PlayerProfile, passes a LevelData to
 * Setup and reads the result from the row's child objects.
 */
#include "game/menus/LevelItemUI.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/backend/headless/TestHost.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/data/Unicode.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/content/LevelData.h"
#include "game/menus/LevelPreviewText.h"
#include "tests/game/saves/SaveFixture.h"

namespace {

using Glyphor::LevelData;
using Glyphor::LevelItemUI;

class LevelItemUITest : public SaveFixture {
protected:
    void SetUp() override {
        SaveFixture::SetUp();
        PlayerPrefsTovo::Init(dir_);
        engine::GameObject* go = engine::GameObject::Create("row");
        go->AddComponent<engine::RectTransform>();
        go->AddComponent<engine::Button>();
        row = go->AddComponent<LevelItemUI>();
        engine::GameObject* previewObject = engine::GameObject::Create("preview", go->transform());
        previewRect = previewObject->AddComponent<engine::RectTransform>();
        // This position, the font size 30 and the radius 80 are the defaults that letter counts
        // without a layout of their own must fall back to.
        previewRect->SetAnchoredPosition({12.0f, -5.0f});
        previewObject->AddComponent<engine::Text>()->SetFontSize(30.0f);
        row->levelPreview = previewObject->AddComponent<Glyphor::LevelPreviewText>();
        row->levelPreview->radius = 80.0f;
        row->lockedIndicator = engine::GameObject::Create("lock", go->transform());
        // Each entry holds a letter count, a radius, a font size and a vertical position.
        row->letterPreviewSettings = {{4, 50.0f, 40, 10.0f}, {5, 60.0f, 36, 4.0f}};
    }
    // Pastes the letters into the JSON unescaped, so they must not contain quotes or backslashes.
    // The level number is not part of the JSON and is set afterwards.
    static LevelData Level(int number, const std::string& letters) {
        LevelData level(R"({"id":"x","type":0,"letters":")" + letters + R"(","words":[]})");
        level.GameLevelNumber = number;
        return level;
    }

    // A plain member, so the host exists before SetUp creates objects and is destroyed only after
    // TearDown.
    engine::TestHost host;
    LevelItemUI* row = nullptr;
    engine::RectTransform* previewRect = nullptr;
};

TEST_F(LevelItemUITest, ThePreviewTakesTheLayoutOfItsLetterCountElseTheCapturedDefaults) {
    PlayerProfile::SetMaxLevel(10);
    struct Case {
        const char* letters;
        float radius, fontSize, y;
    };
    // Special and default layouts alternate on the same row. After "abcd" has set 50, 40 and 10,
    // the seven letters of "abcdefg" match no entry and must bring back 80, 30 and -5.
    const Case cases[] = {
        {"abcd", 50, 40, 10}, {"abcdefg", 80, 30, -5}, {"abcde", 60, 36, 4}, {"abcdef", 80, 30, -5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.letters);
        LevelData level = Level(3, c.letters);
        row->Setup(&level, engine::Color::white());
        EXPECT_FLOAT_EQ(row->levelPreview->radius, c.radius);
        EXPECT_FLOAT_EQ(row->levelPreview->Label()->GetFontSize(), c.fontSize);
        EXPECT_FLOAT_EQ(previewRect->anchoredPosition().y, c.y);
        // Layouts move the preview only vertically, so x keeps its default.
        EXPECT_FLOAT_EQ(previewRect->anchoredPosition().x, 12.0f);
        EXPECT_EQ(row->levelPreview->Label()->GetText(), engine::Unicode::ToUpperWord(c.letters));
    }
}

TEST_F(LevelItemUITest, ALockedLevelShowsNoPreviewAndCannotBePressed) {
    PlayerProfile::SetMaxLevel(3);
    LevelData locked = Level(5, "abcd");
    row->Setup(&locked, engine::Color::white());
    EXPECT_TRUE(row->lockedIndicator->activeSelf());
    EXPECT_FALSE(row->levelPreview->gameObject()->activeSelf());
    EXPECT_FALSE(row->UIButton()->GetInteractable());
    EXPECT_FALSE(row->IsCurrentLevel());

    // With 3 as the highest level reached, level 4 is the next to play: open and current. Level 5
    // above is one too far and locked.
    LevelData next = Level(4, "abcd");
    row->Setup(&next, engine::Color::white());
    EXPECT_FALSE(row->lockedIndicator->activeSelf());
    EXPECT_TRUE(row->UIButton()->GetInteractable());
    EXPECT_TRUE(row->IsCurrentLevel());
}

}  // namespace
