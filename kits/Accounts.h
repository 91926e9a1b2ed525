#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "kits/KitWorker.h"

namespace kits {

/// A signed-in user of the authentication service.
struct AccountUser {
    std::string uid;
    /// "" for an anonymous user or an account without an e-mail.
    std::string email;
    std::string displayName;
    std::int64_t creationTimestampMs = 0;
    std::int64_t lastSignInTimestampMs = 0;
    /// True on the sign-in that created the account.
    bool isNewUser = false;
    bool anonymous = false;
};

/// How a sign-in ends.
enum class SignInStatus { Success, Failed, Cancelled };

struct SignInResult {
    SignInStatus status = SignInStatus::Failed;
    std::string error;
    std::optional<AccountUser> user;
};

/// Behaviour of the accounts stand-in: the platform account is the desktop user's chosen account
/// name; the authentication service keeps one stable user id per account in the cloud folder (so
/// two data folders sharing it are two devices of one player) and the signed-in user in the data
/// folder between runs.
struct AccountsOptions {
    /// The account registry, shared by devices ("accounts.sqlite" in the cloud folder).
    std::filesystem::path registryFile;
    /// The signed-in user between runs ("account_session.json" in the data folder).
    std::filesystem::path sessionFile;
    /// The platform account; "" means the player is asked for one.
    std::string account;
    /// Token sent as the bearer of hosted database calls; never logged.
    std::string idToken;
    /// How sign-ins end, and whether the services' dependency check reports "available".
    SignInStatus outcome = SignInStatus::Success;
    bool neverAnswer = false;
    bool available = true;
    std::chrono::milliseconds delay{0};

    static AccountsOptions ForFolders(const std::filesystem::path& dataFolder,
                                      const std::filesystem::path& cloudFolder);
    /// Takes "account", "idToken", "outcome" ("success", "failure", "refuse", "never"), "available"
    /// and "delayMs" from a JSON object; false (nothing changed) when a field is malformed.
    bool Apply(const nlohmann::json& config);
    /// Takes "--account=NAME", "--auth=OUTCOME", "--auth-delay-ms=N"; false otherwise.
    bool ApplySwitch(std::string_view text);
};

/// The account sign-in and authentication stand-in. Completions run on the kit's own thread;
/// `CurrentUser` may be read from any thread.
class Accounts {
public:
    explicit Accounts(AccountsOptions options);
    ~Accounts();
    Accounts(const Accounts&) = delete;
    Accounts& operator=(const Accounts&) = delete;

    /// The services' dependency check: "available" or "unavailable".
    void CheckDependenciesAsync(std::function<void(const std::string& status)> done);
    /// Signs in with the platform account `account` ("": the configured one; with none, fails).
    void SignInWithAccountAsync(std::string account, std::function<void(const SignInResult&)> done);
    void SignInAnonymouslyAsync(std::function<void(const SignInResult&)> done);
    /// The signed-in user, kept across runs until `SignOut`.
    std::optional<AccountUser> CurrentUser() const;
    void SignOut();
    /// Whether a platform account is configured (else the game asks for a name).
    bool HasConfiguredAccount() const { return !options_.account.empty(); }
    std::string IdToken() const { return options_.idToken; }
    /// Replaces the wall clock (milliseconds since 1970) for the account timestamps.
    void SetClock(std::function<std::int64_t()> nowMs);

private:
    void Answer(std::function<void()> task);
    SignInResult SignIn(const std::string& account, bool anonymous);
    void LoadSession();
    void StoreSession() const;

    AccountsOptions options_;
    mutable std::mutex mutex_;
    std::optional<AccountUser> user_;
    std::function<std::int64_t()> nowMs_;
    KitWorker worker_;  // last: joined before the state above goes away
};

}  // namespace kits
