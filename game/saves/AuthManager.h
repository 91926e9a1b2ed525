#pragma once

#include <functional>
#include <optional>
#include <string>

#include "game/framework/SingletonComponent.h"

namespace kits {
class Accounts;
struct AccountUser;
struct SignInResult;
}  // namespace kits

namespace zentu {

/// The platform account's sign-in exchanged for the authentication service's user.
class GoogleAuthService {
public:
    GoogleAuthService(kits::Accounts* auth, std::string webClientId)
        : auth(auth), webClientId(std::move(webClientId)) {}

    kits::Accounts* auth = nullptr;
    /// The platform sign-in's client id (a build setting); never logged.
    std::string webClientId;

    /// Signs in with the platform account (`account`: the one the player chose, "" for the
    /// configured one); `done` runs on the kit's thread with the signed-in user or an error.
    void SignInWithGoogle(const std::string& account, std::function<void(const kits::SignInResult&)> done);
    void SignOut();
};

/// Owns the platform account sign-in of the cloud save.
class AuthManager : public SingletonComponent<AuthManager> {
public:
    /// The build's web client id for the platform sign-in.
    std::string webClientId;
    kits::Accounts* auth = nullptr;
    std::optional<GoogleAuthService> googleAuthService;
    bool hasInit = false;

    /// Once until `SignOut`: takes the authentication service and makes the platform sign-in.
    void Initialize();
    /// `done` runs on the kit's thread; an error is logged.
    void SignInWithGoogle(const std::string& account, std::function<void(const kits::SignInResult&)> done);
    void SignOut();
    bool IsSignedIn() const;
};

}  // namespace zentu
