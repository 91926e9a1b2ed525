#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
}

namespace Glyphor {

class ActiveLevel;
class WordData;

/// A crossword grid or word-list board as the game controller drives it.
class IWordBoard {
public:
    virtual ~IWordBoard() = default;
    /// Once, when the controller is created.
    virtual void Initialize() = 0;
    /// At the start of a level of this board's type; restores the level's progress without paying coins.
    virtual void Setup(ActiveLevel& level) = 0;
    /// At the start of a level of the other type.
    virtual void Clear() = 0;
    /// A found word. With awardCoins the word's coin letters pay, each only the first time its cell
    /// is shown.
    virtual void ShowWord(const WordData& word, bool animate, bool awardCoins) = 0;
    /// One letter revealed by a hint; awardCoins as for ShowWord.
    virtual void ShowLetterForHint(const WordData& word, int letterIndex, bool animate, bool awardCoins) = 0;
    /// A found word entered again.
    virtual void ShakeWord(const WordData& word) = 0;
    /// (row, column) of a clicked cell; on a word list the word's position and the letter's index.
    engine::Event<int, int> OnWordBoardCellClicked;
};

/// The letter wheel.
class ILetterWheel {
public:
    virtual ~ILetterWheel() = default;
    virtual void Initialize() = 0;
    virtual void Setup(ActiveLevel& level) = 0;
    /// World positions of the wheel letters that spell the word, one per letter found.
    virtual std::vector<engine::Vector3> GetLetterListPossition(const std::string& word) = 0;
    /// The word traced when the finger is lifted.
    engine::Event<const std::string&> OnWordSelected;
    /// The letters traced so far, while the finger moves.
    engine::Event<const std::string&> OnSelectedLettersUpdated;
};

/// The display of the letters being traced and of the verdict on them; exactly one verdict call
/// follows each traced word.
class ISelectedLetters {
public:
    virtual ~ISelectedLetters() = default;
    virtual void SetSelectedLetters(const std::string& letters, engine::Color color) = 0;
    virtual void SetCorrect() = 0;
    virtual void SetWrong() = 0;
    virtual void SetAlreadyFound() = 0;
    /// The word flies away to `animateTo`, the extra-word counter.
    virtual void SetExtraWord(engine::RectTransform* animateTo) = 0;
};

/// The extra-word counter button.
class IExtraWords {
public:
    virtual ~IExtraWords() = default;
    virtual void SetNumExtraWordsFound(int count) = 0;
    virtual void ShakeContainer() = 0;
    /// Where found extra words fly to.
    virtual engine::RectTransform* CounterRect() = 0;
};

/// The coin counter.
class ICoinController {
public:
    virtual ~ICoinController() = default;
    /// Shows the balance at once, without animation.
    virtual void SetCoinsText(int coins, bool subtract) = 0;
};

/// The hand that traces a word on the first level.
class ITutorialHand {
public:
    virtual ~ITutorialHand() = default;
    virtual void SetActive(bool active) = 0;
    /// Starts the looping path animation through the positions.
    virtual void DoPath(const std::vector<engine::Vector3>& path) = 0;
};

/// The word list of the "extrawords" popup.
class IExtraWordsList {
public:
    virtual ~IExtraWordsList() = default;
    virtual void AddWord(const std::string& word) = 0;
};

/// A scene link to a view: reads null once the view's object is destroyed.
template <class View>
class ViewLink {
public:
    ViewLink() = default;
    /// `component` is an engine object that implements the view.
    template <class Component>
    ViewLink(Component* component) : object_(component), view_(component) {}  // NOLINT: like a pointer

    View* Get() const { return object_.Get() != nullptr ? view_ : nullptr; }
    View* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }

private:
    engine::Ref<engine::Object> object_;
    View* view_ = nullptr;
};

}  // namespace Glyphor
