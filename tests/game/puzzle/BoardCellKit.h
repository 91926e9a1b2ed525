/*
 * Supplies the objects board tests need before any rule or animation can run: prefabs for cells,
 * items and wheel letters, an item factory, and a parsed level with its progress record. A prefab
 * here is a name and a function that fills an empty object, so nothing is created until a test or
 * a factory instantiates it. MakeFactory turns an item prefab into a running factory under the
 * kit's root. TestLevel is independent of the scene and ties level, chapter and save record
 * together in one active level.
 */
#pragma once

// Cell and item templates for the board tests: a factory of coin and eco items, and cells built like
// the scene's cell template (letter, background, item place, effect).

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/puzzle/LetterUI.h"
#include "game/puzzle/UIPoolFactory.h"
#include "game/puzzle/WordBoardCell.h"
#include "game/puzzle/WordBoardCellItem.h"
#include "tests/game/puzzle/PuzzleViewKit.h"

namespace puzzle_test {

// The lambda captures both settings by value because it runs later, when the prefab is
// instantiated, and this call's parameters are gone by then.
inline engine::Prefab ItemTemplate(std::string name, float timeToDisable, bool disableVfx = false) {
    return {std::move(name), [timeToDisable, disableVfx](engine::GameObject& go) {
                go.AddComponent<engine::RectTransform>();
                auto* item = go.AddComponent<WordBoardCellItem>();
                item->TimeToDisable = timeToDisable;
                item->DisableCellVFX = disableVfx;
            }};
}

/// A 100 x 100 cell.
inline engine::Prefab CellTemplate() {
    return {"word_board_cell", [](engine::GameObject& go) {
                auto* rt = go.AddComponent<engine::RectTransform>();
                rt->SetSizeDelta({100, 100});
                auto* cell = go.AddComponent<Glyphor::WordBoardCell>();
                // The children get the cell's own 100 x 100 size, so each layer covers the whole
                // cell. They are made in drawing order, with the background before the letter.
                auto child = [&go](const char* name) {
                    engine::GameObject* c = engine::GameObject::Create(name, go.transform());
                    auto* crt = c->AddComponent<engine::RectTransform>();
                    crt->SetSizeDelta({100, 100});
                    return c;
                };
                cell->letterBackground = child("background")->AddComponent<engine::Image>();
                cell->letterText = child("letter")->AddComponent<engine::Text>();
                cell->cellItem = child("item")->transform();
                engine::GameObject* vfx = child("vfx");
                // The effect starts hidden, so a test that finds it active knows that the cell
                // switched it on.
                vfx->SetActive(false);
                cell->_vfx = vfx;
                cell->foundTextColor = {0.1f, 0.1f, 0.1f, 1.0f};
            }};
}

/// A wheel letter, anchored and pivoted at the wheel's centre.
inline engine::Prefab LetterTemplate() {
    return {"letter_ui", [](engine::GameObject& go) {
                auto* rt = go.AddComponent<engine::RectTransform>();
                rt->SetAnchorMin({0.5f, 0.5f});
                rt->SetAnchorMax({0.5f, 0.5f});
                rt->SetSizeDelta({100, 100});
                auto* letter = go.AddComponent<Glyphor::LetterUI>();
                engine::GameObject* indicator = engine::GameObject::Create("indicator", go.transform());
                indicator->AddComponent<engine::RectTransform>()->SetSizeDelta({100, 100});
                // The indicator is created before the text, so the letter is a later sibling and
                // is drawn over its selection mark.
                letter->selectedIndicator = indicator->AddComponent<engine::Image>();
                engine::GameObject* text = engine::GameObject::Create("text", go.transform());
                text->AddComponent<engine::RectTransform>()->SetSizeDelta({100, 100});
                letter->letterText = text->AddComponent<engine::Text>();
            }};
}

/// The scene's item factory, with coins that detach `coinTimeToDisable` seconds after a reveal.
inline UIPoolFactory& MakeFactory(PuzzleViewKit& kit, float coinTimeToDisable = 0.0f) {
    engine::GameObject* go = engine::GameObject::Create("UIPoolFactory", &kit.root());
    go->AddComponent<engine::RectTransform>();
    // The factory is added to an inactive object so that coinTemplate is set before it starts.
    // Activating first would start it with no coin to build from.
    go->SetActive(false);
    auto* factory = go->AddComponent<UIPoolFactory>();
    factory->coinTemplate = ItemTemplate("coin_item", coinTimeToDisable);
    go->SetActive(true);
    return *factory;
}

}  // namespace puzzle_test

#include <memory>

#include "game/content/ActiveLevel.h"
#include "game/content/LevelData.h"
#include "game/content/LevelSaveData.h"
#include "game/content/PackInfo.h"

namespace puzzle_test {

/// A level with its chapter and a fresh progress record, as the game controller hands it to a board.
struct TestLevel {
    // The order matters: the level text is parsed and numbered before the save record is built
    // from it, and the active level is filled last, when everything it points to exists.
    explicit TestLevel(const std::string& json, int gameLevelNumber = 7) : data(json) {
        data.ParseLevelFile();
        data.GameLevelNumber = gameLevelNumber;
        pack.color = {0.3f, 0.6f, 0.9f, 1.0f};
        save = std::make_unique<Glyphor::LevelSaveData>(data);
        active.packInfo = &pack;
        active.levelData = &data;
        active.levelSaveData = save.get();
    }
    // The lookup result is dereferenced at once, so the word must belong to the level, in upper
    // case.
    const Glyphor::WordData& Word(const std::string& upper) { return *data.GetLevelWordData(upper); }

    Glyphor::PackInfo pack;
    Glyphor::LevelData data;
    std::unique_ptr<Glyphor::LevelSaveData> save;
    // Holds pointers to the members above, so a TestLevel must stay where it was built and outlive
    // any board using it. Moving one would leave these pointers aimed at the old object.
    Glyphor::ActiveLevel active;
};

}  // namespace puzzle_test
