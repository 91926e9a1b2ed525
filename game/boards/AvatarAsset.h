#pragma once

#include <memory>
#include <string>

namespace engine {
struct Sprite;
}

namespace Glyphor {

/// One avatar or flag: unlocked by the global score, or bought once with coins.
struct AvatarAsset {
    /// The asset's own object name (flags are looked up by country code in it).
    std::string name;
    /// The name stored as the player's avatar when chosen.
    std::string templateName;
    std::shared_ptr<const engine::Sprite> sprite;
    int ScoreRequired = 0;
    /// More than 0 makes it a bought avatar.
    int CoinsRequired = 0;

    bool IsUnlocked() const;
    /// Marks it bought.
    void SetUnlocked() const;
    /// Equal to the player's avatar, ignoring case.
    bool IsSelected() const;
    /// Pays the price and marks it bought when the coins allow.
    bool TryPurchase() const;
    /// The store key of its bought flag.
    std::string UnlockKey() const;
};

}  // namespace Glyphor
