#pragma once

#if GLYPHOR_DEV_BUILD

#include "engine/core/Behaviour.h"
#include "engine/core/ContextField.h"

/// What `CheatingManager` keeps per engine context (its static names read the current one).
struct CheatingManagerState {
    bool IsCheating = false;
};

/// A development aid placed in a scene by hand: overrides the player's coins and highest level for
/// testing. While it is on, loading the game save leaves those two alone.
class CheatingManager : public engine::Behaviour {
public:
    int StartingLevel = 0;
    int StartingCoins = 0;
    bool EnableCheating = false;

    /// True once a cheating manager has applied its values in this process.
    static constexpr engine::ContextField<&CheatingManagerState::IsCheating> IsCheating{};

    void ApplyCheats();

protected:
    void Awake() override;
};

#endif
