#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace scenes {

/// The landmark picture behind the menus steps aside during play, where the game screen draws
/// its own chapter-tinted backdrop.
class MenuBackdrop : public engine::Behaviour {
public:
    static constexpr const char* PlayScreenId = "game";

protected:
    void Start() override;

private:
    void OnSwitching(std::string fromScreenId, std::string toScreenId);
};

}  // namespace scenes
