/*
 * Keeps the play screen's titles, hint prices and chapter colours in line with the running game.
 * Start writes the prices once and refreshes; after that, each GAME_STARTED event refreshes the
 * colours and titles from the controller's active level. Only the target-hint highlight is polled
 * every frame. Widgets are held through references that may be empty, so each is tested before
 * use.
 */
#include "scenes/main/PlayScreenHud.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/ActiveLevel.h"
#include "game/content/CategoryInfo.h"
#include "game/content/LevelData.h"
#include "game/content/PackInfo.h"
#include "game/puzzle/GameController.h"
#include "game/puzzle/LevelCompletePopupViews.h"

namespace scenes {

namespace {

engine::Color Mix(engine::Color a, engine::Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Tests Exists first, since the HUD can run before the controller has been made; callers must
// handle null.
Glyphor::GameController* TheGameController() {
    return Glyphor::GameController::Exists() ? Glyphor::GameController::Instance() : nullptr;
}

}  // namespace

void PlayScreenHud::Start() {
    Glyphor::GameplayEventStream::OnGameplayAction.Add(this, &PlayScreenHud::OnGameplayAction);
    if (engine::Text* t = hintPrice.Get())
        t->SetText(std::to_string(Glyphor::GameController::CoinCostPerHint()));
    if (engine::Text* t = targetHintPrice.Get())
        t->SetText(std::to_string(Glyphor::GameController::CoinCostPerTargetHint()));
    if (engine::Text* t = multiHintPrice.Get())
        t->SetText(std::to_string(Glyphor::GameController::CoinCostPerMultiHint()));
    // Covers a level that began before the subscription, and otherwise applies the fallback
    // colours.
    Refresh();
}

void PlayScreenHud::Update() {
    engine::Graphic* highlight = targetHintHighlight.Get();
    if (highlight == nullptr) return;
    const Glyphor::GameController* game = TheGameController();
    const bool picking = game != nullptr && game->PlayerSelectingHint;
    // Switches the object only when the state differs, not on every frame.
    if (highlight->gameObject()->activeSelf() != picking) highlight->gameObject()->SetActive(picking);
}

void PlayScreenHud::OnGameplayAction(Glyphor::GameplayEvents action, const std::any&) {
    if (action == Glyphor::GameplayEvents::GAME_STARTED) Refresh();
}

void PlayScreenHud::Refresh() {
    const Glyphor::GameController* game = TheGameController();
    const Glyphor::ActiveLevel* level =
        game != nullptr && game->CurrentActiveLevel ? &*game->CurrentActiveLevel : nullptr;
    engine::Color chapter = style.chapterColors.empty() ? style.text : style.chapterColors.front();
    if (level != nullptr && level->packInfo != nullptr) chapter = level->packInfo->color;
    if (engine::Image* image = backdrop.Get())
        image->SetColor(Mix(chapter, style.night, style.backdropDarkness));
    // Only the hue changes: each accent keeps its own alpha, so translucent parts stay
    // translucent.
    for (const auto& accent : accents)
        if (engine::Graphic* g = accent.Get()) g->SetColor(chapter.WithAlpha(g->GetColor().a));
    // Without level data the colours above are still applied, but the titles keep their previous
    // text.
    if (level == nullptr || level->levelData == nullptr) return;
    if (engine::Text* t = levelTitle.Get())
        t->SetText(Glyphor::TranslateTerm(localization, "Main/LevelX",
                                          std::to_string(level->levelData->GameLevelNumber)));
    if (engine::Text* t = chapterTitle.Get()) {
        // Zero stands for no known chapter and blanks the title. Chapter 3, landmark 2 gives the
        // chapter term, "3", a middle dot, then the group term filled with "2".
        const int chapterNumber = level->packInfo != nullptr ? level->packInfo->packIndex : 0;
        const int landmark = level->categoryInfo != nullptr ? level->categoryInfo->index : 0;
        t->SetText(chapterNumber > 0
                       ? Glyphor::TranslateTerm(localization, "Main/Chapter") + " " +
                             std::to_string(chapterNumber) + " \xC2\xB7 " +
                             Glyphor::TranslateTerm(localization, "Main/GroupX", std::to_string(landmark))
                       : std::string());
    }
}

}  // namespace scenes
