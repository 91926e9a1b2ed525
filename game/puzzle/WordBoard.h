#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Prefab.h"
#include "engine/core/Routine.h"
#include "engine/tween/AnimationCurve.h"
#include "game/framework/detail/UIComponentBase.h"
#include "game/puzzle/PuzzleViews.h"
#include "game/puzzle/WordBoardCell.h"

namespace engine {
class RectTransform;
}

namespace Glyphor {

class ActiveLevel;
class WordData;

/// What the grid and list boards share: revealing found words and hinted letters, restoring a
/// level's progress, shaking a word entered again, paying the coins on revealed cells, and the
/// reveal animation. The views never judge words.
class WordBoard : public UIComponentBase, public IWordBoard {
public:
    /// Whether cell reveals animate at all.
    bool animateInCells = true;
    /// Seconds of each reveal tween.
    float animationDuration = 0.5f;
    /// Seconds between the cells of a word revealed at once.
    float delayBetweenCells = 0.01f;
    /// Easing of the reveal tweens.
    engine::AnimationCurve animationCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);

    /// The eco event as the boards see it: whether it runs, whether every bottle is full, and the item
    /// template of the first bottle not yet full. Unset means the event is off.
    std::function<bool()> isVuzoEcoActive;
    std::function<bool()> hasAllBottles;
    std::function<engine::Prefab()> vuzoEcoItemTemplate;

    void Initialize() override = 0;
    void Setup(ActiveLevel& level) override = 0;
    void Clear() override = 0;
    /// The word's cells in letter order.
    virtual std::vector<WordBoardCell*> GetWordGridCells(const WordData& word) = 0;
    /// A found word, animated, paying its blank coin cells.
    void ShowWord(const WordData& word) { ShowWord(word, true, true); }
    void ShowWord(const WordData& word, bool animate, bool awardCoins) override;
    /// One hinted letter, animated, paying its coin if it still lies there.
    void ShowLetterForHint(const WordData& word, int letterIndex) {
        ShowLetterForHint(word, letterIndex, true, true);
    }
    void ShowLetterForHint(const WordData& word, int letterIndex, bool animate, bool awardCoins) override;
    /// Jiggles the word's cells across its direction and back to rest.
    void ShakeWord(const WordData& word) override;
    /// Shows the level's found words and hinted letters without animation or coins, then places the
    /// eco items.
    void ShowFoundWords(ActiveLevel& level);
    virtual void AddVuzoEcoEvents(ActiveLevel& level) = 0;

protected:
    /// Found is final; otherwise applies the state and animates from the old one.
    void SetWordBoardState(WordBoardCell* cell, WordBoardCell::State state, bool animate, float delay);
    /// Credits one coin per source (world positions) and flies them to the counter.
    void AwardCoins(const std::vector<engine::Vector3>& sources);
    /// Fresh cell bookkeeping shared by both views: taps, leftover tweens.
    void PrepareCell(WordBoardCell* cell);

private:
    void AnimateCell(WordBoardCell* cell, WordBoardCell::State from, WordBoardCell::State to, float delay);
    engine::Routine ShakeRoutine(std::vector<engine::Ref<WordBoardCell>> cells, bool vertical);
};

}  // namespace Glyphor
