#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/UiComponent.h"
#include "game/puzzle/PuzzleViews.h"

namespace engine {
class Text;
}

namespace Glyphor {

/// The label that counts the extra words found in the level; the target an extra word flies to,
/// and what shakes when an extra word is entered again. Holds no game state.
class ExtraWords : public engine::UiBehaviour, public IExtraWords {
public:
    engine::Ref<engine::Text> extraWordsText;

    /// Shows the count in decimal.
    void SetNumExtraWordsFound(int count) override;
    /// Shakes the label sideways and back to where it was when the shake started.
    void ShakeContainer() override;
    void Shake() { ShakeContainer(); }
    /// Its own rect: what an extra word flies to.
    engine::RectTransform* CounterRect() override { return GetRectTransform(); }

private:
    engine::Routine ShakeRoutine();
};

}  // namespace Glyphor
