/*
 * Replaces the saved coins and highest level with the configured values on waking, when switched
 * on, and raises the process-wide flag before doing so.
 */
#include "game/puzzle/CheatingManager.h"

#if GLYPHOR_DEV_BUILD

#include "engine/core/Log.h"
#include "game/saves/PlayerProfile.h"

void CheatingManager::Awake() {
    if (!EnableCheating) return;
    for (int i = 0; i < 3; ++i) engine::Log::Error("Tovo.CHEATING ENABLED!!!");
    IsCheating = true;
    ApplyCheats();
}

void CheatingManager::ApplyCheats() {
    PlayerProfile::SetCoins(StartingCoins);
    PlayerProfile::SetMaxLevel(StartingLevel);
}

#endif
