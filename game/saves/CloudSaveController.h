#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Routine.h"
#include "game/framework/SingletonComponent.h"
#include "game/menus/CloudPopup.h"

namespace engine {
class Localization;
}
namespace kits {
class Accounts;
class TreeDatabase;
struct AccountUser;
}  // namespace kits

namespace Glyphor {

/// Connects the key/value store to the player's cloud copy: at start it initialises the sign-in and
/// database services and merges a remembered user's copy; from the cloud popup it signs the player
/// in, merges, and refreshes the menus in place. Every callback it is given is called exactly once,
/// on the main thread.
class CloudSaveController : public SingletonComponent<CloudSaveController>, public ICloudSignIn {
public:
    using Done = std::function<void(bool)>;
    using TextDone = std::function<void(std::optional<std::string>)>;

    /// An account sign-in was started in this process (never reset).
    bool hasUsedLogginButton = false;
    /// A downloaded copy larger than this counts as no cloud copy.
    std::size_t maxSaveBytes = 8u << 20;
    /// A read not answered within this many seconds of game time counts as failed.
    float loadTimeoutSeconds = 10.0f;
    /// Re-applies the translations after a merge; may be unset.
    engine::Localization* localization = nullptr;

    /// The controller of the run, made on an object kept across scenes (with its sign-in manager)
    /// when there is none yet.
    static CloudSaveController* Ensure();

    bool NeedsAccountName() const override;
    void SetAccountName(const std::string& name) override { requestedAccount = name; }

    void StartupCheck(Done callback);
    void InitializeFirebase(Done callback);
    void CheckForSavedData(Done callback);
    void OnGoogleSignInButtonClicked() override;
    void OnLogoutButtonClicked() override;
    bool IsSignedIn() const override;
    std::string GetEmail() const override;
    /// The current user's id, or "" with an error log.
    std::string GetUserId() const override;

    void SaveSaveData(const std::string& text);
    void SaveEmail(const std::string& email);
    void SaveAdvertisingId(const std::string& id);
    /// Answers once: the record's text, or nothing when there is no user, no record, no text, or a
    /// failed, unreadable or oversized one.
    void LoadSaveData(TextDone callback);
    void LoadEmail(std::function<void(std::string)> callback);
    void LoadAdvertisingId(std::function<void(std::string)> callback);
    void OnAuthenticatedFirebase(const std::optional<kits::AccountUser>& user);
    engine::Routine UpdateMainScene();

    /// True once the start-up check has answered: uploads wait for it, so a lower local copy never
    /// overwrites the cloud one before the merge.
    bool StartupChecked() const { return startupChecked_; }
    /// Whether the services are initialised (the handles are set).
    bool HasServices() const { return auth_ != nullptr && databaseReference_ != nullptr; }

    /// The platform account the player typed when none is configured.
    std::string requestedAccount;

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    using MainTask = std::function<void(CloudSaveController&)>;
    /// Taken on the main thread; called from a kit's thread, it runs `task` back on the main thread,
    /// or `orphan` when the controller has gone meanwhile.
    std::function<void(MainTask, std::function<void()>)> OnMain();
    void LoadRecord(const std::string& name, const std::string& what,
                    std::function<void(std::optional<std::string>)> done);
    void SaveRecord(const std::string& name, const std::string& value, const std::string& what);

    kits::Accounts* auth_ = nullptr;
    kits::TreeDatabase* databaseReference_ = nullptr;
    bool startupChecked_ = false;
};

}  // namespace Glyphor
