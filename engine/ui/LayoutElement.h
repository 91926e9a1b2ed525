#pragma once

#include "engine/ui/UiComponent.h"

namespace engine {

/// Overrides the sizes layouts read from an object; a negative value leaves that size to the object.
class LayoutElement : public UiBehaviour {
public:
    /// Left out of its parent's layout altogether.
    bool ignoreLayout = false;
    float minWidth = -1.0f;
    float minHeight = -1.0f;
    float preferredWidth = -1.0f;
    float preferredHeight = -1.0f;
    float flexibleWidth = -1.0f;
    float flexibleHeight = -1.0f;
};

}  // namespace engine
