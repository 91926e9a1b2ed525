/*
 * Runs the Google sign-in through the kit's account service and passes the outcome to the caller's
 * callback. AuthManager fetches that service on first use, wraps it in a GoogleAuthService and
 * logs failures. Signing in and signing out both begin with Initialize, so callers need no set-up
 * call of their own.
 */
#include "game/saves/AuthManager.h"

#include "engine/core/Log.h"
#include "game/services/ServiceKits.h"
#include "kits/Accounts.h"

namespace zentu {

void GoogleAuthService::SignInWithGoogle(const std::string& account,
                                         std::function<void(const kits::SignInResult&)> done) {
    engine::Log::Error("Tovo.SignInWithGoogle 1.");
    // Without an account service the failure is reported at once, on the caller's own thread and
    // before this method returns.
    if (auth == nullptr) {
        kits::SignInResult failed;
        failed.error = "Google sign-in failed.";
        done(failed);
        return;
    }
    auth->SignInWithAccountAsync(account, [done = std::move(done)](const kits::SignInResult& result) {
        engine::Log::Error("Tovo.SignInWithGoogle 2.");
        // A success that carries no user is handled as a failure, and the kit's own error text is
        // kept where it gave one.
        if (result.status != kits::SignInStatus::Success || !result.user) {
            kits::SignInResult failed = result;
            if (failed.error.empty()) failed.error = "Google sign-in failed.";
            done(failed);
            return;
        }
        // The stand-in signs the platform account and the authentication service in together.
        engine::Log::Error("Tovo.SignInWithGoogle 3.");
        engine::Log::Error("Tovo.SignInWithGoogle 4.");
        engine::Log::Error("Tovo.SignInWithGoogle 5.");
        done(result);
    });
}

void GoogleAuthService::SignOut() {
    if (auth != nullptr) auth->SignOut();
}

void AuthManager::Initialize() {
    if (hasInit) return;
    auth = Tovo::ServiceKits::Current().accounts;
    googleAuthService.emplace(auth, webClientId);
    hasInit = true;
}

void AuthManager::SignInWithGoogle(const std::string& account,
                                   std::function<void(const kits::SignInResult&)> done) {
    Initialize();
    googleAuthService->SignInWithGoogle(account, [done = std::move(done)](const kits::SignInResult& result) {
        if (result.status != kits::SignInStatus::Success)
            engine::Log::Error("Google sign-in failed: " + result.error);
        done(result);
    });
}

void AuthManager::SignOut() {
    Initialize();
    googleAuthService->SignOut();
    // Makes the next Initialize fetch the account service again and rebuild the wrapper. The auth
    // pointer stays, so IsSignedIn can still ask it.
    hasInit = false;
}

bool AuthManager::IsSignedIn() const {
    return auth != nullptr && auth->CurrentUser().has_value();
}

}  // namespace zentu
