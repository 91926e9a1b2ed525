/*
 * Builds the play screen's letters, board cells, coin items and flying coins as prefabs, each a
 * name paired with a function that fills in an empty game object. Nothing is created when a prefab
 * is made: its function runs later, once per instance, so it holds its own copies of the UI
 * builder and the style. Each function lays out child objects and stores them in fields of the
 * game component, which works with them from then on. RegisterAll puts the four under their names,
 * so it has to run before code asks for one of them by name.
 */
#include "scenes/main/PlayTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/fx/ParticleEmitter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/puzzle/LetterUI.h"
#include "game/puzzle/PathMoverComponent.h"
#include "game/puzzle/WordBoardCell.h"
#include "game/puzzle/WordBoardCellItem.h"
#include "scenes/main/RevealBurst.h"

namespace scenes {

// The copied style is a snapshot: changing the caller's style afterwards does not reach letters
// built from this prefab. The builder reads chapterColors.front(), so the style needs at least one
// chapter colour.
engine::Prefab PlayTemplates::Letter(const UiBuilder& ui, const PlayScreenStyle& style) {
    return {LetterName, [ui, style](engine::GameObject& go) {
                auto* rt = go.AddComponent<engine::RectTransform>();
                rt->SetAnchorMin({0.5f, 0.5f});
                rt->SetAnchorMax({0.5f, 0.5f});
                rt->SetPivot({0.5f, 0.5f});
                rt->SetSizeDelta({style.letterEdge, style.letterEdge});
                auto* letter = go.AddComponent<Glyphor::LetterUI>();
                // The indicator is created before the character so that it lies behind it. It
                // covers the whole square rect, so a radius of half the edge turns the panel into
                // a disc.
                engine::RectTransform* indicator = ui.Stretch("indicator", rt);
                letter->selectedIndicator =
                    ui.Panel(*indicator->gameObject(), style.chapterColors.front(), style.letterEdge * 0.5f);
                // Starts switched off, since a new letter is not selected; the letter component
                // holds the image and can reach the object through it.
                indicator->gameObject()->SetActive(false);
                letter->letterText = ui.Label("letter", rt,
                                              {.size = style.letterEdge * 0.62f,
                                               .color = style.ink,
                                               .position = {0.0f, 4.0f},
                                               .rectSize = {style.letterEdge, style.letterEdge},
                                               .bold = true});
            }};
}

engine::Prefab PlayTemplates::Cell(const UiBuilder& ui, const PlayScreenStyle& style) {
    return {
        CellName, [ui, style](engine::GameObject& go) {
            const float edge = style.cellEdge;
            auto* rt = go.AddComponent<engine::RectTransform>();
            rt->SetSizeDelta({edge, edge});
            // The tile is the panel on the cell's own object and the one part built to take
            // presses, so it also serves as the button's target graphic below.
            engine::Image* tile = ui.Panel(go, style.tile, style.cellRadius, Presses::Taken);
            auto* cell = go.AddComponent<Glyphor::WordBoardCell>();
            // A tap picks the cell for a target hint.
            auto* button = go.AddComponent<engine::Button>();
            button->targetGraphic = tile;
            // The listener belongs to the cell and holds a Ref that is tested first, so a tap
            // arriving after the cell is gone does nothing.
            button->onClick.AddListener(cell, [cell = engine::Ref<Glyphor::WordBoardCell>(cell)] {
                if (cell) cell->OnClick();
            });
            // Child order is drawing order here: the face covers the tile, the letter lies over
            // the face, and the item and flash come last. Moving one of these blocks changes what
            // hides what.
            engine::RectTransform* face = ui.Stretch("background", rt);
            cell->letterBackground =
                ui.Panel(*face->gameObject(), style.chapterColors.front(), style.cellRadius);
            cell->letterText = ui.Label("letter", rt,
                                        {.size = edge * 0.66f,
                                         .color = style.ink,
                                         .position = {0.0f, 4.0f},
                                         .rectSize = {edge, edge},
                                         .bold = true});
            // Two colours for one letter: ink while it stands on the plain tile, the light text
            // colour once the coloured face is behind it.
            cell->normalTextColor = style.ink;
            cell->foundTextColor = style.text;
            // An empty holder in the upper right quarter. With an edge of 100 it is 36 wide and
            // centred 30 right and 30 up, so it spans 12 to 48 and stays inside the cell's half
            // edge of 50.
            cell->cellItem =
                ui.Rect("item", rt, {edge * 0.30f, edge * 0.30f}, {edge * 0.36f, edge * 0.36f})->transform();
            // A negative inset makes the flash 6 units larger than the cell on every side. The
            // corner radius grows by the same 6, which keeps its corners parallel to the tile's.
            engine::RectTransform* vfx = ui.Stretch("vfx", rt, -6.0f);
            ui.Panel(*vfx->gameObject(), style.text, style.cellRadius + 6.0f);
            vfx->gameObject()->AddComponent<RevealBurst>();
            // RevealBurst plays when its object is switched on, so the object rests switched off
            // and the cell plays the flash by activating _vfx.
            vfx->gameObject()->SetActive(false);
            cell->_vfx = vfx->gameObject();
        }};
}

engine::Prefab PlayTemplates::CoinItem(const UiBuilder& ui, const PlayScreenStyle& style) {
    return {CoinItemName, [ui, style](engine::GameObject& go) {
                auto* rt = go.AddComponent<engine::RectTransform>();
                rt->SetSizeDelta({72.0f, 72.0f});
                ui.Coin("coin", rt, {0.0f, 0.0f}, 72.0f, style.gold, style.goldRim);
                auto* item = go.AddComponent<WordBoardCellItem>();
                item->itemType = Glyphor::WordBoardCell::SpecialItems::Coin;
                item->TimeToDisable = 0.0f;
            }};
}

engine::Prefab PlayTemplates::FlyingCoin(const UiBuilder& ui, const PlayScreenStyle& style) {
    return {FlyingCoinName, [ui, style](engine::GameObject& go) {
                auto* rt = go.AddComponent<engine::RectTransform>();
                rt->SetSizeDelta({84.0f, 84.0f});
                auto* mover = go.AddComponent<PathMoverComponent>();
                // Sparks left behind in the canvas as the coin flies; drawn under it.
                auto* trail = ui.Rect("trail", rt, {0.0f, 0.0f}, {84.0f, 84.0f})
                                  ->gameObject()
                                  ->AddComponent<engine::ParticleEmitter>();
                trail->raycastTarget = false;
                // World space leaves each spark where it was emitted; in local space the sparks
                // would travel along with the coin and leave no trail.
                trail->simulationSpace = engine::ParticleSpace::World;
                // At 45 sparks a second, each living 0.25 to 0.45 seconds, roughly 11 to 20 are
                // alive at once.
                trail->rateOverTime = 45.0f;
                trail->minLifetime = 0.25f;
                trail->maxLifetime = 0.45f;
                trail->minSpeed = 10.0f;
                trail->maxSpeed = 40.0f;
                trail->minSize = 10.0f;
                trail->maxSize = 22.0f;
                trail->radius = 18.0f;
                // Size falls from full to nothing in a straight line over a spark's life, while
                // the colour below fades from gold to transparent gold.
                trail->sizeOverLifetime =
                    engine::AnimationCurve({{0.0f, 1.0f, 0.0f, -1.0f}, {1.0f, 0.0f, -1.0f, 0.0f}});
                trail->startColor = style.gold;
                trail->endColor = style.gold.WithAlpha(0.0f);
                mover->trailEffect = trail;
                mover->coinImage =
                    ui.Coin("coin", rt, {0.0f, 0.0f}, 84.0f, style.gold, style.goldRim)->transform();
                mover->time = style.coinFlight;
                mover->initialVFXScale = 1.0f;
            }};
}

void PlayTemplates::RegisterAll(const UiBuilder& ui, const PlayScreenStyle& style) {
    // Each prefab is registered under the name it carries, so the names in the header stay the
    // single place to change them.
    for (engine::Prefab prefab :
         {Letter(ui, style), Cell(ui, style), CoinItem(ui, style), FlyingCoin(ui, style)})
        engine::Prefabs::Register(prefab.name, prefab.build);
}

}  // namespace scenes
