#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace scenes {

/// Keeps the lists current on the way to them, also when going back from play: the chapter list
/// is rebuilt, and the level list too once the landmark's open levels are generated (levels are
/// generated when first played, so their previews would stay empty otherwise).
class MenuLists : public engine::Behaviour {
public:
    static constexpr const char* PackScreenId = "pack";
    static constexpr const char* LevelScreenId = "level";

protected:
    void Start() override;

private:
    void OnSwitching(std::string fromScreenId, std::string toScreenId);
};

}  // namespace scenes
