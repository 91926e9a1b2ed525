#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/EventHandlers.h"
#include "game/framework/detail/UIComponentBase.h"
#include "game/puzzle/PuzzleViews.h"
#include "game/puzzle/ViewSound.h"

namespace engine {
class RectTransform;
class UiCamera;
}  // namespace engine

namespace Glyphor {

class LetterUI;
class UILine;
class ObjectPool;

/// The size of the wheel and of its letters for one letter count (scene data).
struct ScaleInfo {
    int letterCount = 0;
    /// Uniform scale of each letter.
    float letterScale = 1.0f;
    /// Width and height of the wheel.
    float rectTransformSize = 0.0f;
};

/// The player's input for words: the level's letters on a circle, picked by pressing and dragging
/// across them, with a line through the picked letters; the traced word goes out on release.
class LetterWheel : public UIComponentBase,
                    public ILetterWheel,
                    public engine::PointerDownHandler,
                    public engine::DragHandler,
                    public engine::PointerUpHandler {
public:
    enum class State { Idle = 0, Selecting = 1 };

    /// Drawn through the selected letters, in the wheel's local space.
    engine::Ref<UILine> uiLine;
    /// A `LetterUI`, anchored and pivoted at the wheel's centre.
    engine::Prefab letterUITemplate;
    /// Pick radius around a letter's centre (wheel units); also the gap past which the line runs
    /// on to the finger.
    float selectThreshold = 60.0f;
    bool lineFollowsFinger = false;
    engine::Color normalTextColor = engine::Color::red();
    engine::Color selectedTextColor = engine::Color::white();
    std::vector<ScaleInfo> scaleInfos;
    /// Plays a sound by id; unset goes through the sound manager.
    SoundHook playSound;

    std::unique_ptr<ObjectPool> letterUIPool;
    /// The letters; index i stands at position i of the current position list.
    std::vector<engine::Ref<LetterUI>> letterUIs;
    /// In the order they were selected.
    std::vector<engine::Ref<LetterUI>> selectedLetterUIs;
    State state = State::Idle;
    /// A shuffle animation runs; cleared when the wheel is disabled, which stops the animation.
    bool isAnimatingLetters = false;
    /// The camera of the enclosing canvas when it is drawn through one.
    const engine::UiCamera* screenspaceCamera = nullptr;

    LetterWheel();
    ~LetterWheel() override;

    /// Once: the letter pool and the canvas camera.
    void Initialize() override;
    /// At each level start: the level's letters in the chapter colour, the longest word reading
    /// clockwise from the top for players below the remote level threshold.
    void Setup(ActiveLevel& level) override;
    /// The same from the level's letters (each letter shows upper-cased by the saved language's rules
    /// and traces as given), the level's words and the chapter colour.
    void Setup(const std::string& letters, const std::vector<std::string>& words, engine::Color color);

    /// The animated shuffle.
    void Scramble();
    /// Places the letters at random (or in `order` clockwise from the top, for players below the
    /// threshold); refused while selecting or while a shuffle animates.
    void Scramble(bool animate, const std::string& order);

    void OnPointerDown(engine::PointerEvent& e) override;
    void OnDrag(engine::PointerEvent& e) override;
    void OnPointerUp(engine::PointerEvent& e) override;
    /// The same from a screen position (pixels).
    void OnPointerDown(engine::Vector3 screenPosition);
    void OnDrag(engine::Vector3 screenPosition);
    void OnPointerUp(engine::Vector3 screenPosition);
    /// Picks the letters near the screen point; ignored while a shuffle animates.
    void UpdateDrag(engine::Vector2 screenPosition);

    /// World positions of free letters spelling `word`, one per character that finds one.
    std::vector<engine::Vector3> GetLetterListPossition(const std::string& word) override;
    /// World position of the first letter equal to `letter` ignoring case, else zero.
    engine::Vector3 GetLetterPossition(const std::string& letter);
    /// A random position list in clockwise order from the top.
    std::vector<engine::Vector2> PickClockwisePositionsForLetters();

    /// The first record for the count, else the last, else none.
    const ScaleInfo* GetScaleInfo(int letterCount) const;
    /// n positions on the wheel's circle, the first at the top, counter-clockwise.
    std::vector<engine::Vector2> CirclePositions(int n) const;
    /// The circle positions shuffled so that letter 0 always moves.
    std::vector<engine::Vector2> RandomPositions() const;
    /// The top point, then clockwise around (nearest neighbour after the first step).
    static std::vector<engine::Vector2> OrderByDistance(std::vector<engine::Vector2> points);
    /// The letters the selected ones stand for, in selection order.
    std::string SelectedWord() const;

protected:
    void OnDisable() override;

private:
    void ResetLetters();
    void SortByOrder(const std::string& order);
    void Place(const std::vector<engine::Vector2>& positions);
    engine::Routine AnimateTo(std::vector<engine::Vector2> positions);
    void SelectLettersAt(engine::Vector2 localPoint);
    void AddLetter(LetterUI* letter);
    void UpdateLine(engine::Vector2 localPoint);
    void SetLine(std::vector<engine::Vector2> points);
    void ClearSelection();
    std::vector<LetterUI*> Letters() const;
};

}  // namespace Glyphor
