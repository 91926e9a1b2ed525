#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace scenes {

/// Levels are generated when first played, so the level list's previews would stay empty for the
/// levels not played yet: on the way to the list this generates the landmark's open levels and
/// sets the rows up again.
class LevelListPreviews : public engine::Behaviour {
public:
    static constexpr const char* LevelScreenId = "level";

protected:
    void Start() override;

private:
    void OnSwitching(std::string fromScreenId, std::string toScreenId);
};

}  // namespace scenes
