#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace Glyphor {

/// The cloud save's operations as hooks for scene buttons.
class CloudSaveButtonComponent : public engine::Behaviour {
public:
    void Initialize();
    void GatherPlayerPrefs();
    void Save();
    void Load();
    void SignIn();
    void SignInGoogle();
    void Logout();
    void PostSignInCheck();

private:
    engine::Routine Refresh();
};

}  // namespace Glyphor
