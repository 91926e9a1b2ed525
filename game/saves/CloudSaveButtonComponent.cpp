/*
 * Forwards button presses to the cloud save controller, the player preferences and the account
 * service. The two operations that can bring in a cloud save, Load and PostSignInCheck, start
 * Refresh afterwards so that the screen shows the new values. Their answers may arrive after the
 * button is gone, so the callbacks hold a Ref and test it before using the component.
 */
#include "game/saves/CloudSaveButtonComponent.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/menus/UIController.h"
#include "game/puzzle/CoinController.h"
#include "game/puzzle/GameController.h"
#include "game/saves/CloudSaveController.h"
#include "game/saves/LegacySaveConversion.h"
#include "game/saves/PlayerPrefsTovo.h"
#include "game/saves/PlayerProfile.h"
#include "game/services/ServiceKits.h"
#include "kits/Accounts.h"

namespace Glyphor {

namespace {

// Logs the missing controller in one place, so callers only have to test for null and can then do
// nothing.
CloudSaveController* Controller() {
    CloudSaveController* controller = CloudSaveController::Instance();
    if (controller == nullptr)
        engine::Log::Error("Tovo.CloudSaveButton. No cloud save controller in the scene");
    return controller;
}

}  // namespace

void CloudSaveButtonComponent::Initialize() {
    if (CloudSaveController* controller = Controller()) controller->InitializeFirebase({});
}

void CloudSaveButtonComponent::GatherPlayerPrefs() {
    LegacySaveConversion::ConvertSaves(engine::Engine::Current().preferences());
}

void CloudSaveButtonComponent::Save() {
    PlayerPrefsTovo::SaveCloud();
}

void CloudSaveButtonComponent::Load() {
    CloudSaveController* controller = Controller();
    if (controller == nullptr) return;
    // The loaded text is applied first and the component tested second, so the save takes effect
    // even if the button has gone by then; only the Refresh needs a living component to run on.
    controller->LoadSaveData(
        [ref = engine::Ref<CloudSaveButtonComponent>(this)](std::optional<std::string> text) {
            if (!text) return;
            engine::Log::Info("Data loaded: " + std::to_string(text->size()) + " characters");
            CloudSaveButtonComponent* self = ref.Get();
            if (PlayerPrefsTovo::SetFromStringJSON(text) && self != nullptr)
                self->StartRoutine(self->Refresh());
        });
}

void CloudSaveButtonComponent::SignIn() {
    kits::Accounts* accounts = Tovo::ServiceKits::Current().accounts;
    if (accounts == nullptr) {
        engine::Log::Error("Failed to sign in user");
        return;
    }
    // The kit's callback does no work itself but posts it to the main thread. The result is
    // captured by value, since the reference need not outlive the callback.
    accounts->SignInAnonymouslyAsync(
        [post = Tovo::ServiceKits::MainThreadPoster()](const kits::SignInResult& result) {
            post([result] {
                if (result.status != kits::SignInStatus::Success || !result.user) {
                    engine::Log::Error("Anonymous sign-in failed: " + result.error);
                    engine::Log::Error("Failed to sign in user");
                    return;
                }
                engine::Log::Info("Anonymous user signed in: " + result.user->uid);
                engine::Log::Info("User signed in successfully");
            });
        });
}

void CloudSaveButtonComponent::SignInGoogle() {
    if (CloudSaveController* controller = Controller()) controller->OnGoogleSignInButtonClicked();
}

void CloudSaveButtonComponent::Logout() {
    if (CloudSaveController* controller = Controller()) controller->OnLogoutButtonClicked();
}

void CloudSaveButtonComponent::PostSignInCheck() {
    CloudSaveController* controller = Controller();
    if (controller == nullptr) return;
    controller->StartupCheck([ref = engine::Ref<CloudSaveButtonComponent>(this)](bool won) {
        engine::Log::Info(std::string("Data loaded: ") + (won ? "True" : "False"));
        CloudSaveButtonComponent* self = ref.Get();
        // Here the controller has already applied and stored the save, so only the screen is left
        // to update, and only if the cloud save won.
        if (won && self != nullptr) self->StartRoutine(self->Refresh());
    });
}

// The saves are refreshed before the menus and the coin text read them. The two waits spread the
// work: the values update on the next frame, and the tutorial hand is hidden at the end of that
// frame, after which the result is stored locally.
engine::Routine CloudSaveButtonComponent::Refresh() {
    co_await engine::NextFrame{};
    PlayerProfile::RefreshSaves();
    if (UIController* menus = UIController::Instance()) menus->UpdateFromSave();
    if (CoinController* coins = CoinController::Instance()) coins->UpdateTextToCurrentCoins();
    co_await engine::EndOfFrame{};
    if (GameController* game = GameController::Instance()) game->HideTutorialHand();
    PlayerPrefsTovo::SaveLocal();
}

}  // namespace Glyphor
