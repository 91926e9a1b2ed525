#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "game/boards/AvatarAsset.h"
#include "game/framework/SingletonComponent.h"

namespace Glyphor {

/// The avatar and flag assets of the scene and their lookups by name.
class AvatarController : public zentu::SingletonComponent<AvatarController> {
public:
    std::vector<std::shared_ptr<AvatarAsset>> _avatars;
    std::vector<std::shared_ptr<AvatarAsset>> _flags;

    const std::vector<std::shared_ptr<AvatarAsset>>& Avatars() const { return _avatars; }
    const std::vector<std::shared_ptr<AvatarAsset>>& Flags() const { return _flags; }
    /// Raised when the count of reachable avatars seen is reset (the context's event).
    static engine::Event<>& OnAvatarNotificationReset();

    void OrderFlags();
    /// A flag whose name contains it, else the avatar of that name, else the first avatar.
    const AvatarAsset* GetAvatar(const std::string& name) const;
    const AvatarAsset* GetFlagByName(const std::string& name) const;
    const AvatarAsset* GetAvatarImage(const std::string& name) const;
    const AvatarAsset* GetFlagByCode(const std::string& code) const;
    const AvatarAsset* GetDefaultFlag(const std::string& countyCode) const {
        return GetFlagByCode(countyCode);
    }
    const AvatarAsset* GetRandomFlag() const;
    void AssignDefaultAvatar(const std::string& countyCode) const;
    /// Avatars (not flags) the score or the coins reach now.
    int GetAvailableAvatarCount() const;
    bool HasNewAvatarsAvailable() const;
    void ResetAvatarsAvailable() const;

protected:
    void Start() override { OrderFlags(); }
};

}  // namespace Glyphor
