#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/UiComponent.h"

namespace engine {
class Text;
}

namespace Glyphor {

/// The label that counts the extra words found in the level; the target an extra word flies to,
/// and what shakes when an extra word is entered again. Holds no game state.
class ExtraWords : public engine::UiBehaviour {
public:
    engine::Ref<engine::Text> extraWordsText;

    /// Shows the count in decimal.
    void SetNumExtraWordsFound(int count);
    /// Shakes the label sideways and back to where it was when the shake started.
    engine::Routine ShakeContainer();
    /// Starts `ShakeContainer` on this component.
    void Shake();
};

}  // namespace Glyphor
