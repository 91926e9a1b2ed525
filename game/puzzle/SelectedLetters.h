#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/UiComponent.h"
#include "game/puzzle/PuzzleViews.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Glyphor {

/// The letters being traced, shown above the wheel on a chapter-coloured plate, and the short
/// feedback once the word is judged. Holds no game state.
class SelectedLetters : public engine::UiBehaviour, public ISelectedLetters {
public:
    static constexpr float ShakeAmount = 10.0f;
    static constexpr float ShakeAnimDuration = 0.05f;
    static constexpr float FadeAnimDuration = 0.25f;

    /// The display as a whole (with a canvas group): what shakes and fades.
    engine::Ref<engine::GameObject> container;
    engine::Ref<engine::Image> backgroundImage;
    engine::Ref<engine::Text> selectedLettersText;

    /// Shows the letters at full alpha on a plate of `color`, ending any running feedback.
    void SetSelectedLetters(const std::string& letters, engine::Color color) override;
    /// A correct word: the plate fades and the letters float up and fade.
    void SetCorrect() override;
    /// A wrong word: the display shakes, then fades.
    void SetWrong() override;
    /// A word found before: the display fades.
    void SetAlreadyFound() override;
    /// An extra word: the plate fades and the letters fly, shrinking, to `animateTo`.
    void SetExtraWord(engine::RectTransform* animateTo) override;

private:
    void FadeBackground();
    void FadeContainer();
    /// A copy of the label that does the animating (removed when done); the label itself is hidden.
    engine::Text* CopyText();
    engine::Routine ShakeThenFade();
};

}  // namespace Glyphor
