#pragma once

#include "engine/ui/UiComponent.h"

namespace engine {

/// Sizes its own rect to its content's minimum or preferred size, per axis.
class ContentSizeFitter : public UiBehaviour {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
};

}  // namespace engine
