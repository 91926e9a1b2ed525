/*
 * Decides which avatars the player owns, can pay for or has chosen, and looks avatars and flags up
 * by name. Avatars with a price depend on a flag in the store, the others on the current global
 * score. The lookups ignore case and return plain pointers to assets that the controller's lists
 * own, or null. The "new avatars" badge rests on comparing the count within reach now with the
 * count stored when it was last reset.
 */
#include "game/boards/AvatarController.h"

#include <algorithm>

#include "engine/data/Unicode.h"
#include "game/boards/BoardsState.h"
#include "game/puzzle/GameController.h"
#include "game/saves/PlayerPrefsTovo.h"
#include "game/saves/PlayerProfile.h"
#include "game/saves/SaveContainer.h"

namespace Glyphor {

namespace {
std::string Lower(const std::string& text) {
    return engine::Unicode::ToLowerWord(text);
}
}  // namespace

std::string AvatarAsset::UnlockKey() const {
    return "avatar_" + templateName;
}

bool AvatarAsset::IsUnlocked() const {
    // The price decides which rule applies: with CoinsRequired 50 and ScoreRequired 100 only the
    // stored flag counts, however high the score is.
    if (CoinsRequired <= 0) return PlayerProfile::GlobalScore() >= ScoreRequired;
    return PlayerPrefsTovo::GetBool(UnlockKey(), false);
}

void AvatarAsset::SetUnlocked() const {
    PlayerPrefsTovo::SetBool(UnlockKey(), true);
}

bool AvatarAsset::IsSelected() const {
    return Lower(templateName) == Lower(PlayerProfile::Avatar());
}

// Tests the balance only, not whether the avatar is already owned. With 40 coins and a price of 50
// it returns false before anything is charged or marked.
bool AvatarAsset::TryPurchase() const {
    if (GameController::Coins() < CoinsRequired) return false;
    if (GameController* game = GameController::Instance()) {
        game->GiveCoins(-CoinsRequired, true);
    } else {
        PlayerProfile::SubtractCoins(CoinsRequired);
    }
    SetUnlocked();
    return true;
}

engine::Event<>& AvatarController::OnAvatarNotificationReset() {
    return BoardsState::Current().onAvatarNotificationReset;
}

void AvatarController::OrderFlags() {
    // GetFlagByName and GetFlagByCode return the first match, so this order decides which flag
    // wins when several contain the text.
    std::stable_sort(_flags.begin(), _flags.end(),
                     [](const auto& a, const auto& b) { return a->templateName < b->templateName; });
}

const AvatarAsset* AvatarController::GetAvatar(const std::string& name) const {
    if (const AvatarAsset* flag = GetFlagByName(name)) return flag;
    if (const AvatarAsset* avatar = GetAvatarImage(name)) return avatar;
    return _avatars.empty() ? nullptr : _avatars.front().get();
}

const AvatarAsset* AvatarController::GetFlagByName(const std::string& name) const {
    // An empty text is contained in every name, so without this test it would find the first flag.
    if (name.empty()) return nullptr;
    const std::string wanted = Lower(name);
    for (const auto& flag : _flags)
        if (Lower(flag->templateName).find(wanted) != std::string::npos) return flag.get();
    return nullptr;
}

const AvatarAsset* AvatarController::GetAvatarImage(const std::string& name) const {
    if (name.empty()) return nullptr;
    const std::string wanted = Lower(name);
    for (const auto& avatar : _avatars)
        if (Lower(avatar->templateName) == wanted) return avatar.get();
    return nullptr;
}

const AvatarAsset* AvatarController::GetFlagByCode(const std::string& code) const {
    const std::string wanted = Lower(code);
    for (const auto& flag : _flags)
        if (Lower(flag->name).find(wanted) != std::string::npos) return flag.get();
    return nullptr;
}

const AvatarAsset* AvatarController::GetRandomFlag() const {
    if (_flags.empty()) return nullptr;
    return _flags[static_cast<std::size_t>(BoardsState::Range(0, static_cast<int>(_flags.size())))].get();
}

void AvatarController::AssignDefaultAvatar(const std::string& countyCode) const {
    const AvatarAsset* chosen = GetFlagByCode(countyCode);
    if (chosen == nullptr && !_avatars.empty()) {
        // With no matching flag the pick comes from the first three avatars, or from all of them
        // when there are fewer. With no avatars either, the stored avatar is left alone.
        const int n = std::min<int>(3, static_cast<int>(_avatars.size()));
        chosen = _avatars[static_cast<std::size_t>(BoardsState::Range(0, n))].get();
    }
    if (chosen != nullptr) PlayerProfile::SetAvatar(chosen->templateName);
}

// Counts by the current score and coins, not by ownership, so spending coins can lower it. With
// score 100 and 40 coins, an avatar needing 80 points counts and one costing 50 coins does not;
// one that needs neither is left out.
int AvatarController::GetAvailableAvatarCount() const {
    const int score = PlayerProfile::GlobalScore();
    const int coins = GameController::Coins();
    int n = 0;
    for (const auto& a : _avatars)
        if ((a->ScoreRequired > 0 && score >= a->ScoreRequired) ||
            (a->CoinsRequired > 0 && coins >= a->CoinsRequired))
            ++n;
    return n;
}

bool AvatarController::HasNewAvatarsAvailable() const {
    const int n = GetAvailableAvatarCount();
    // The first call stores the current count as seen, so nothing is new yet. Later, 5 seen
    // against 7 now gives true.
    if (!PlayerPrefsTovo::HasKey(SaveContainer::Avatar_LastSeenAvatar))
        PlayerPrefsTovo::SetInt(SaveContainer::Avatar_LastSeenAvatar, n);
    return PlayerPrefsTovo::GetInt(SaveContainer::Avatar_LastSeenAvatar, n) < n;
}

void AvatarController::ResetAvatarsAvailable() const {
    // Stored before the event is raised, because a listener such as the badge asks
    // HasNewAvatarsAvailable again at once.
    PlayerPrefsTovo::SetInt(SaveContainer::Avatar_LastSeenAvatar, GetAvailableAvatarCount());
    OnAvatarNotificationReset().Invoke();
}

}  // namespace Glyphor
