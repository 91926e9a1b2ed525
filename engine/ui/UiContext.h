#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/UiCore.h"

namespace engine {

class Canvas;
class EventSystem;

/// The toolkit's state of one engine context: its live canvases, event system and frame draw list.
/// Kept per context, so a fresh context in each test starts clean.
struct UiContext {
    std::vector<Canvas*> canvases;
    EventSystem* eventSystem = nullptr;
    int renderHook = 0;
    DrawList drawList;
    /// Indexed by the object's slot in its context; an entry names the instance it describes.
    std::vector<ui::UiParts> parts;

    /// The state of the current engine context (a shared fallback when there is none).
    static UiContext& Current();
};

}  // namespace engine
