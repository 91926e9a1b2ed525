/*
 * Reveals, restores and shakes words on a board whose cells a derived view supplies through
 * GetWordGridCells. Each reveal passes through SetWordBoardState, which changes the cell and then
 * lets AnimateCell choose tweens from the old and new states. Coins are settled before that
 * change, because a cell pays only while it is still Blank. ShowFoundWords replays saved progress
 * along the same path with animation and payment off, then lets the view place its eco items.
 */
#include "game/puzzle/WordBoard.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/ActiveLevel.h"
#include "game/content/LevelData.h"
#include "game/content/LevelSaveData.h"
#include "game/framework/glyphor/UIAnimation.h"
#include "game/puzzle/CoinController.h"
#include "game/puzzle/GameController.h"
#include "game/saves/PlayerProfile.h"

namespace Glyphor {

namespace {

constexpr float kShakeAmount = 10.0f;
constexpr float kShakeStep = 0.05f;
// The last step targets zero, so a shake is four swings and a return, 5 * 0.05 = 0.25 seconds in
// all.
constexpr int kShakeSteps = 5;

// World position where a coin flight starts; a cell without an item transform uses its own
// position.
engine::Vector3 CoinSourceOf(const WordBoardCell* cell) {
    if (const engine::Transform* item = cell->cellItem.Get()) return item->position();
    return cell->transform()->position();
}

}  // namespace

void WordBoard::ShowWord(const WordData& word, bool animate, bool awardCoins) {
    const std::vector<WordBoardCell*> cells = GetWordGridCells(word);
    std::vector<engine::Vector3> sources;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        WordBoardCell* cell = cells[i];
        // A missing cell is skipped but still uses up its index, so later letters keep their own
        // delay.
        if (cell == nullptr) continue;
        // Must be read before the state changes below. A cell already hinted or found no longer
        // counts, so a letter shared by two words pays once.
        if (awardCoins && cell->HasCoin() && cell->CurrentState == WordBoardCell::State::Blank)
            sources.push_back(CoinSourceOf(cell));
        // With the default 0.01 second spacing, the third letter (i = 2) starts 0.02 seconds after
        // the first.
        SetWordBoardState(cell, WordBoardCell::State::Found, animate,
                          delayBetweenCells * static_cast<float>(i));
    }
    // One call for the whole word, so the balance is read once before and once after all its
    // coins.
    if (!sources.empty()) AwardCoins(sources);
}

void WordBoard::ShowLetterForHint(const WordData& word, int letterIndex, bool animate, bool awardCoins) {
    const std::vector<WordBoardCell*> cells = GetWordGridCells(word);
    if (letterIndex < 0 || letterIndex >= static_cast<int>(cells.size())) return;
    WordBoardCell* cell = cells[static_cast<std::size_t>(letterIndex)];
    if (cell == nullptr) return;
    // Like ShowWord, this has to come before the state change, since only a Blank cell pays.
    if (awardCoins && cell->HasCoin() && cell->CurrentState == WordBoardCell::State::Blank &&
        CoinController::Exists())
        AwardCoins({CoinSourceOf(cell)});
    SetWordBoardState(cell, WordBoardCell::State::Hint, animate, 0.0f);
}

void WordBoard::SetWordBoardState(WordBoardCell* cell, WordBoardCell::State state, bool animate,
                                  float delay) {
    // A Found cell never goes back: a later hint or a crossing word leaves it untouched and does
    // not replay its reveal.
    if (cell == nullptr || cell->CurrentState == WordBoardCell::State::Found) return;
    // Kept because SetState overwrites it, and AnimateCell needs the transition rather than just
    // the new state.
    const WordBoardCell::State old = cell->CurrentState;
    cell->SetState(state);
    if (animateInCells && animate) AnimateCell(cell, old, state, delay);
}

void WordBoard::AnimateCell(WordBoardCell* cell, WordBoardCell::State from, WordBoardCell::State to,
                            float delay) {
    using State = WordBoardCell::State;
    // Gives each tween the board's curve and the cell's delay before starting it; a null tween is
    // ignored.
    auto play = [&](UIAnimation* a) {
        if (a == nullptr) return;
        a->style = UIAnimation::Style::Custom;
        a->animationCurve = animationCurve;
        a->startDelay = delay;
        a->startOnFirstFrame = true;
        a->Play();
    };
    engine::Text* text = cell->letterText.Get();
    engine::Image* background = cell->letterBackground.Get();
    // Keeps the graphic's red, green and blue and runs only alpha from 0 to 1, whatever alpha it
    // had before.
    auto fadeIn = [&](engine::Graphic* g) {
        if (g == nullptr) return;
        const engine::Color c = g->GetColor();
        play(UIAnimation::Color(g, c.WithAlpha(0.0f), c.WithAlpha(1.0f), animationDuration));
    };
    auto growText = [&] {
        if (text == nullptr) return;
        play(UIAnimation::ScaleX(text->transform(), 0.0f, 1.0f, animationDuration));
        play(UIAnimation::ScaleY(text->transform(), 0.0f, 1.0f, animationDuration));
    };
    if (from == State::Blank && to == State::Hint) {
        fadeIn(text);
        growText();
    } else if (from == State::Blank && to == State::Found) {
        fadeIn(text);
        fadeIn(background);
        growText();
    } else if (from == State::Hint && to == State::Found) {
        // The hint already made the letter visible, so only the background fades in while the text
        // moves to its found colour.
        fadeIn(background);
        if (text != nullptr)
            play(UIAnimation::Color(text, cell->normalTextColor, cell->foundTextColor, animationDuration));
    } else {
        // Other transitions, such as hinting a letter that is already hinted, play neither tweens
        // nor the reveal effect.
        return;
    }
    cell->ShowVFX();
}

void WordBoard::AwardCoins(const std::vector<engine::Vector3>& sources) {
    const int before = GameController::Coins();
    const int count = static_cast<int>(sources.size());
    if (GameController::Exists())
        GameController::Instance()->GiveCoins(count, false);
    else
        PlayerProfile::SetCoins(PlayerProfile::CoinSum(before, count));
    // Read back instead of computed, so the counter animation ends on the balance actually held.
    const int after = GameController::Coins();
    if (CoinController::Exists())
        CoinController::Instance()->AnimateCoins(before, after, sources, 1.0f, 1.0f);
}

void WordBoard::ShowFoundWords(ActiveLevel& level) {
    LevelData* data = level.levelData;
    LevelSaveData* save = level.levelSaveData;
    // Without level data nothing happens; without save data the reveals are skipped but eco items
    // are still placed.
    if (data == nullptr) return;
    if (save != nullptr) {
        for (const WordData& word : data->Words()) {
            const auto& found = save->foundWords;
            if (std::find(found.begin(), found.end(), word.Word) != found.end()) {
                ShowWord(word, false, false);
                // Every cell of a found word is already final, so its hint flags have nothing to
                // add.
                continue;
            }
            const std::vector<bool>* flags = save->GetHintIndices(word.Word);
            if (flags == nullptr) continue;
            // Flags are indexed by letter; ones beyond the word's cells are dropped by the range
            // check in ShowLetterForHint.
            for (std::size_t i = 0; i < flags->size(); ++i)
                if ((*flags)[i]) ShowLetterForHint(word, static_cast<int>(i), false, false);
        }
    }
    // Comes last because the restored states decide which cells are still Blank and can take an
    // item.
    AddVuzoEcoEvents(level);
}

void WordBoard::PrepareCell(WordBoardCell* cell) {
    // The cell stores this callback and may outlive the board, so it holds a Ref that is checked
    // on each tap instead of a raw pointer.
    engine::Ref<WordBoard> self(this);
    cell->OnCellClicked = [self](int row, int col) {
        if (WordBoard* board = self.Get()) board->OnWordBoardCellClicked.Invoke(row, col);
    };
    // A reused cell may still have reveal tweens running, which would go on changing its colours
    // and scale.
    if (engine::Text* text = cell->letterText.Get()) UIAnimation::DestroyAllAnimations(text->gameObject());
    if (engine::Image* bg = cell->letterBackground.Get()) UIAnimation::DestroyAllAnimations(bg->gameObject());
}

void WordBoard::ShakeWord(const WordData& word) {
    // The routine spans several frames, so it owns a list of Refs and skips cells that disappear
    // meanwhile.
    std::vector<engine::Ref<WordBoardCell>> cells;
    for (WordBoardCell* cell : GetWordGridCells(word)) cells.emplace_back(cell);
    StartRoutine(ShakeRoutine(std::move(cells), word.IsVerticalOnBoard));
}

engine::Routine WordBoard::ShakeRoutine(std::vector<engine::Ref<WordBoardCell>> cells, bool vertical) {
    float direction = 1.0f;
    for (int step = 0; step < kShakeSteps; ++step) {
        const bool last = step == kShakeSteps - 1;
        for (std::size_t j = 0; j < cells.size(); ++j) {
            WordBoardCell* cell = cells[j].Get();
            if (cell == nullptr) continue;
            // Neighbours move in opposite directions and swap each step: the first cell goes to
            // 10, -10, 10, -10, 0 and the second to -10, 10, -10, 10, 0. Rest is taken as position
            // 0 on the shaken axis.
            const float offset =
                last ? 0.0f : (j % 2 == 0 ? direction * kShakeAmount : -(direction * kShakeAmount));
            UIAnimation* a = vertical ? UIAnimation::PositionX(cell->transform(), offset, kShakeStep)
                                      : UIAnimation::PositionY(cell->transform(), offset, kShakeStep);
            if (a == nullptr) continue;
            a->style = UIAnimation::Style::Linear;
            a->startDelay = 0.0f;
            a->Play();
        }
        direction = -direction;
        // Waits exactly one tween length, so each swing ends as the next begins.
        co_await engine::WaitForSeconds{kShakeStep};
    }
}

}  // namespace Glyphor
