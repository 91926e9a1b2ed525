#pragma once

#if GLYPHOR_DEV_BUILD

#include <string>

#include "engine/core/Behaviour.h"

namespace scenes {

/// A development aid for screenshots: once the game is up, opens the view named by the
/// environment variable GLYPHOR_SHOWCASE ("pack", "level", "settings", "languages",
/// "level_complete"). Does nothing without it.
class MenuShowcase : public engine::Behaviour {
public:
    std::string view;

protected:
    void Update() override;

private:
    bool done_ = false;
};

}  // namespace scenes

#endif
