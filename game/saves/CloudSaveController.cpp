/*
 * Keeps a player's save, e-mail and advertising ID as text records in the cloud database, under
 * the signed-in user's id. InitializeFirebase or a completed Google sign-in supplies the account
 * service and the database; until then reads and writes end early. At start-up, StartupCheck
 * connects, loads the cloud save and lets it replace the local one if it wins, and automatic
 * uploads wait for that answer. Kit callbacks go through OnMain, so their work runs on the main
 * thread and only while the controller exists.
 */
#include "game/saves/CloudSaveController.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/loc/Localization.h"
#include "game/menus/UIController.h"
#include "game/puzzle/CoinController.h"
#include "game/puzzle/GameController.h"
#include "game/saves/AuthManager.h"
#include "game/saves/PlayerPrefsTovo.h"
#include "game/saves/PlayerProfile.h"
#include "game/services/ServiceKits.h"
#include "kits/Accounts.h"
#include "kits/TreeDatabase.h"

namespace Glyphor {

namespace {

// The scene singletons this file reaches, each through its one accessor here.
zentu::AuthManager* TheAuthManager() { return zentu::AuthManager::Instance(); }

// Each user has a separate branch: uid "abc" and name "email" give "users/abc/email". Callers
// check for an empty uid first, as it would lead to a path outside any user's branch.
std::string RecordPath(const std::string& uid, const std::string& name) {
    return "users/" + uid + "/" + name;
}

}  // namespace

// Returns the existing controller or builds one on an object that survives scene changes. An
// AuthManager is added only where none exists, so the sign-in state is not split between two.
CloudSaveController* CloudSaveController::Ensure() {
    if (CloudSaveController* existing = Instance()) return existing;
    engine::GameObject* holder = engine::GameObject::Create("CloudSave");
    engine::SceneManager::KeepAlive(holder);
    if (!zentu::AuthManager::Exists()) holder->AddComponent<zentu::AuthManager>();
    return holder->AddComponent<CloudSaveController>();
}

// True only if there is an account service and it has no account configured; without a service
// there is nothing to name an account for.
bool CloudSaveController::NeedsAccountName() const {
    const kits::Accounts* accounts = Tovo::ServiceKits::Current().accounts;
    return accounts != nullptr && !accounts->HasConfiguredAccount();
}

// Hooks the controller into the local save code, which then hands its text over for upload. The
// uploader holds a Ref, so a call after the controller's end does nothing.
void CloudSaveController::OnAwake() {
    PlayerPrefsTovo::SetCloudUploader(
        [ref = engine::Ref<CloudSaveController>(this)](const std::string& text) {
            CloudSaveController* self = ref.Get();
            if (self == nullptr) return;
            // Before the start-up check has answered, the cloud may hold a better save that an
            // upload would overwrite. The text is not kept here for a later try.
            if (!self->startupChecked_) {
                engine::Log::Info("Tovo.SAVING.Upload held back until the start-up cloud check has answered");
                return;
            }
            if (self->IsSignedIn()) self->SaveSaveData(text);
        });
}

void CloudSaveController::OnDestroy() {
    PlayerPrefsTovo::SetCloudUploader({});
}

// Returns a function that carries a task from a kit thread to the main thread. If the controller
// is gone by the time the task comes up, the orphan function runs in its place, so a waiting
// caller can still be answered. Passing {} as orphan drops the task silently, which suits
// callbacks that only log.
std::function<void(CloudSaveController::MainTask, std::function<void()>)> CloudSaveController::OnMain() {
    return [post = Tovo::ServiceKits::MainThreadPoster(), ref = engine::Ref<CloudSaveController>(this)](
               MainTask task, std::function<void()> orphan) {
        post([ref, task = std::move(task), orphan = std::move(orphan)] {
            if (CloudSaveController* self = ref.Get())
                task(*self);
            else if (orphan)
                orphan();
        });
    };
}

// Fetches the account service and the database once the kit reports its dependencies as available.
// The callback may be empty; otherwise it gets true only if both are there. With no account
// service it hears false before this method returns, in the other cases later on the main thread.
void CloudSaveController::InitializeFirebase(Done callback) {
    kits::Accounts* accounts = Tovo::ServiceKits::Current().accounts;
    if (accounts == nullptr) {
        engine::Log::Error("Failed to initialize Firebase: no sign-in service");
        if (callback) callback(false);
        return;
    }
    // Serves as the orphan function below: if the controller is destroyed during the check, the
    // caller still hears false.
    const auto fail = [callback] {
        if (callback) callback(false);
    };
    accounts->CheckDependenciesAsync([main = OnMain(), callback, fail](const std::string& status) {
        main(
            [status, callback](CloudSaveController& self) {
                // Only "available" is a usable service; any other status is a failed start.
                if (status != "available") {
                    engine::Log::Error("Failed to initialize Firebase: " + status);
                    if (callback) callback(false);
                    return;
                }
                self.auth_ = Tovo::ServiceKits::Current().accounts;
                self.databaseReference_ = Tovo::ServiceKits::Current().database;
                if (self.databaseReference_ == nullptr) {
                    engine::Log::Error("Failed to initialize Firebase: no database");
                    if (callback) callback(false);
                    return;
                }
                engine::Log::Info("Firebase Initialized");
                if (callback) callback(true);
            },
            fail);
    });
}

void CloudSaveController::StartupCheck(Done callback) {
    // Whatever the answer, uploads may go ahead from now on.
    auto answer = [ref = engine::Ref<CloudSaveController>(this), callback = std::move(callback)](bool won) {
        if (CloudSaveController* self = ref.Get()) self->startupChecked_ = true;
        if (callback) callback(won);
    };
    // The answer function is copied into each step, so the flag is set and the caller told whether
    // the connection fails, the user is missing or the load ends.
    InitializeFirebase([ref = engine::Ref<CloudSaveController>(this), answer](bool ok) {
        CloudSaveController* self = ref.Get();
        if (!ok || self == nullptr) {
            engine::Log::Error("Failed to init firebase.");
            answer(false);
            return;
        }
        self->CheckForSavedData(answer);
    });
}

// Needs auth_ and a signed-in user, so it comes after InitializeFirebase or a completed sign-in.
// The callback gets true only if a cloud save was loaded and SetFromStringJSON accepted it.
void CloudSaveController::CheckForSavedData(Done callback) {
    if (auth_ == nullptr || !auth_->CurrentUser()) {
        engine::Log::Error(auth_ == nullptr ? "Failed to sign in user. AUTH NULL"
                                            : "Failed to sign in user. CURRENT USER NULL");
        if (callback) callback(false);
        return;
    }
    engine::Log::Info("User signed in successfully");
    LoadSaveData([callback](std::optional<std::string> text) {
        // The save holds the player's values: its length is enough for the log.
        engine::Log::Info("Data loaded: " +
                          (text ? std::to_string(text->size()) + " characters" : std::string("none")));
        // An absent text is passed on as well and the result decides. Only a win changes the
        // stored values, so only then is the profile read again and the local save written.
        const bool won = PlayerPrefsTovo::SetFromStringJSON(text);
        if (won) {
            PlayerProfile::RefreshSaves();
            PlayerPrefsTovo::SaveLocal();
        }
        if (callback) callback(won);
    });
}

bool CloudSaveController::IsSignedIn() const {
    return auth_ != nullptr && auth_->CurrentUser().has_value();
}

std::string CloudSaveController::GetEmail() const {
    if (auth_ == nullptr) return "";
    const std::optional<kits::AccountUser> user = auth_->CurrentUser();
    return user ? user->email : "";
}

// Falls back to the current account service when auth_ is null, so an id can be found even before
// InitializeFirebase has finished. An empty string means that no user is signed in, and callers
// test for it.
std::string CloudSaveController::GetUserId() const {
    const std::optional<kits::AccountUser> user =
        auth_ != nullptr ? auth_->CurrentUser()
                         : (Tovo::ServiceKits::Current().accounts != nullptr
                                ? Tovo::ServiceKits::Current().accounts->CurrentUser()
                                : std::nullopt);
    if (!user) {
        engine::Log::Error("No user is currently authenticated.");
        return "";
    }
    return user->uid;
}

// Overwrites the user's saveData record with the given text. Each precondition that is not met
// ends the call with an error in the log, and the caller gets no result.
void CloudSaveController::SaveSaveData(const std::string& text) {
    if (auth_ == nullptr) {
        engine::Log::Error("Tovo. NO DefaultInstance");
        return;
    }
    if (!auth_->CurrentUser()) {
        engine::Log::Error("Tovo. NO DefaultInstance.CurrentUser");
        return;
    }
    const std::string uid = GetUserId();
    engine::Log::Info("Tovo.SaveSaveData userId: " + uid);
    engine::Log::Info("Tovo.SaveSaveData databaseReference: " +
                      (databaseReference_ != nullptr ? databaseReference_->Describe() : std::string("null")));
    if (uid.empty() || databaseReference_ == nullptr) {
        engine::Log::Error("Failed to save save data");
        return;
    }
    engine::Log::Info("Tovo.SaveSaveData try Access Database: " + uid);
    engine::Log::Info("Tovo.SaveSaveData try Access Database TRY");
    // The catch covers only what SetTextAsync throws while starting the write. A write that fails
    // later reports through the error string, where empty means success.
    try {
        databaseReference_->SetTextAsync(
            RecordPath(uid, "saveData"), text, [main = OnMain()](const std::string& error) {
                main(
                    [error](CloudSaveController&) {
                        if (!error.empty())
                            engine::Log::Error("Failed to save save data: " + error);
                        else
                            engine::Log::Info("Save data saved successfully");
                    },
                    {});
            });
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Tovo.SaveSaveData FAILED Access Database CATCH: ") + e.what());
    }
}

// Writes one small record and does nothing without a user or a database. The what text also picks
// the success message: exactly "email" gives "Email", and anything else is logged as "Advertising
// ID".
void CloudSaveController::SaveRecord(const std::string& name, const std::string& value,
                                     const std::string& what) {
    const std::string uid = GetUserId();
    if (uid.empty() || databaseReference_ == nullptr) return;
    databaseReference_->SetTextAsync(
        RecordPath(uid, name), value, [main = OnMain(), what](const std::string& error) {
            main(
                [error, what](CloudSaveController&) {
                    if (!error.empty())
                        engine::Log::Error("Failed to save " + what + ": " + error);
                    else
                        engine::Log::Info(
                            (what == "email" ? std::string("Email") : std::string("Advertising ID")) +
                            " saved successfully");
                },
                {});
        });
}

void CloudSaveController::SaveEmail(const std::string& email) {
    SaveRecord("email", email, "email");
}

void CloudSaveController::SaveAdvertisingId(const std::string& id) {
    SaveRecord("advertisingId", id, "advertising ID");
}

// Reads one record and answers through done, with no value for a missing user, a read error, an
// absent record, an oversized text or a time-out. Without a user or a database, done runs before
// this method returns. The done function is called without a test, so it must not be empty.
void CloudSaveController::LoadRecord(const std::string& name, const std::string& what,
                                     std::function<void(std::optional<std::string>)> done) {
    const std::string uid = GetUserId();
    if (uid.empty() || databaseReference_ == nullptr) {
        done(std::nullopt);
        return;
    }
    // Whichever comes first, the answer or the time-out, is the one the caller hears.
    auto answered = std::make_shared<bool>(false);
    // The flag is shared between the time-out and the read, as each holds its own copy of this
    // lambda. Once one of them has answered, the other finds the flag set and its answer is
    // dropped.
    auto once = [answered, done](std::optional<std::string> text) {
        if (*answered) return;
        *answered = true;
        done(std::move(text));
    };
    // The flag is tested here too, so that a read answered in time does not log a time-out error
    // afterwards.
    Tovo::ServiceKits::RunAfterGameTime(loadTimeoutSeconds, [answered, once, what] {
        if (*answered) return;
        engine::Log::Error("Failed to load " + what + ": no answer in time");
        once(std::nullopt);
    });
    databaseReference_->GetAsync(RecordPath(uid, name), [main = OnMain(), what,
                                                         done = once](const kits::TreeRead& read) {
        main(
            [read, what, done](CloudSaveController& self) {
                const std::string label = what == "save data" ? "Save data"
                                          : what == "email"   ? "Email"
                                                              : "Advertising ID";
                // The order matters: a read error is reported as such before the record's absence
                // is considered, and the size is checked before the text is passed on. A text of
                // exactly maxSaveBytes still passes.
                if (!read.error.empty()) {
                    engine::Log::Error("Failed to load " + what + ": " + read.error);
                    done(std::nullopt);
                } else if (!read.exists) {
                    engine::Log::Warning(label + " not found for user");
                    done(std::nullopt);
                } else if (read.text && read.text->size() > self.maxSaveBytes) {
                    engine::Log::Error("Failed to load " + what + ": " + std::to_string(read.text->size()) +
                                       " characters is more than a save can hold");
                    done(std::nullopt);
                } else {
                    done(read.text);
                    engine::Log::Info(label + " loaded successfully");
                }
            },
            [done] { done(std::nullopt); });
    });
}

void CloudSaveController::LoadSaveData(TextDone callback) {
    // The caller hears back on every path, also without a user (the start-up check relies on it).
    LoadRecord("saveData", "save data", [callback](std::optional<std::string> text) {
        if (callback) callback(std::move(text));
    });
}

// The callback runs only if an e-mail was found. On a failure or an absent record it is not
// called, so a caller must not wait for it.
void CloudSaveController::LoadEmail(std::function<void(std::string)> callback) {
    LoadRecord("email", "email", [callback](std::optional<std::string> text) {
        if (text && callback) callback(*text);
    });
}

void CloudSaveController::LoadAdvertisingId(std::function<void(std::string)> callback) {
    LoadRecord("advertisingId", "advertising ID", [callback](std::optional<std::string> text) {
        if (text && callback) callback(*text);
    });
}

void CloudSaveController::OnGoogleSignInButtonClicked() {
    hasUsedLogginButton = true;
    zentu::AuthManager* manager = TheAuthManager();
    if (manager == nullptr) {
        engine::Log::Error("Tovo.GOOGLE SIGN IN TASK FAILED");
        return;
    }
    // The kit answers on its own thread, so the result is copied into a main-thread task. A
    // success without a user is logged as a failure, and a controller that has gone by then
    // ignores the answer.
    manager->SignInWithGoogle(requestedAccount, [main = OnMain()](const kits::SignInResult& result) {
        main(
            [result](CloudSaveController& self) {
                if (result.status == kits::SignInStatus::Success && result.user)
                    self.OnAuthenticatedFirebase(result.user);
                else
                    engine::Log::Error("Tovo.GOOGLE SIGN IN TASK FAILED");
            },
            {});
    });
    engine::Log::Info("Tovo.OnGoogleSignInButtonClicked 4.");
}

void CloudSaveController::OnAuthenticatedFirebase(const std::optional<kits::AccountUser>& user) {
    if (!user) return;
    // A display name that is an e-mail address stays out of the log.
    engine::Log::Info("Tovo.Firebase user signed in: " +
                      (user->displayName.find('@') == std::string::npos ? user->displayName : std::string("(e-mail)")));
    // Both pointers are set before SaveEmail and CheckForSavedData, which need them; this also
    // restores them after a logout, so InitializeFirebase need not run again.
    auth_ = Tovo::ServiceKits::Current().accounts;
    databaseReference_ = Tovo::ServiceKits::Current().database;
    engine::Log::Info("Firebase Initialized");
    if (!user->email.empty()) SaveEmail(user->email);
    OnSignInCompleteAction.Invoke(true);
    // The kit knows whether it created the account; the time window is only the fallback.
    const std::int64_t difference = user->lastSignInTimestampMs - user->creationTimestampMs;
    // An account counts as new if its creation and last sign-in lie within 9 ms of each other,
    // either way round: a difference of 5 is new, one of 10 is not unless the kit says so.
    const bool isNew = user->isNewUser || (difference >= -9 && difference <= 9);
    engine::Log::Info(std::string("Tovo.IS NEW USER : ") + (isNew ? "True" : "False"));
    engine::Log::Info("Tovo.IS NEW USER DIFF: " + std::to_string(difference));
    OnNewUserLogin.Invoke(isNew);
    // A sign-in answers the start-up question too: from now on, saves upload.
    startupChecked_ = true;
    // The scene is updated whether or not the cloud save won, but only if the controller still
    // exists to run the routine.
    CheckForSavedData([ref = engine::Ref<CloudSaveController>(this)](bool result) {
        engine::Log::Info(std::string("USER SAVES CHECKED WITH RESULT: ") + (result ? "True" : "False"));
        if (CloudSaveController* self = ref.Get()) self->StartRoutine(self->UpdateMainScene());
    });
}

// Waits a frame, reloads the profile and then lets the texts, menus and coins read it. The
// tutorial hand is hidden only at the end of the frame, after those updates. Controllers absent
// from the current scene are skipped.
engine::Routine CloudSaveController::UpdateMainScene() {
    co_await engine::NextFrame{};
    PlayerProfile::RefreshSaves();
    if (localization != nullptr) localization->LocalizeAll();
    if (UIController::Exists()) UIController::Instance()->UpdateFromSave();
    if (CoinController::Exists()) CoinController::Instance()->UpdateTextToCurrentCoins();
    co_await engine::EndOfFrame{};
    if (GameController::Exists()) GameController::Instance()->HideTutorialHand();
    PlayerPrefsTovo::SaveLocal();
}

void CloudSaveController::OnLogoutButtonClicked() {
    if (auth_ != nullptr) auth_->SignOut();
    // AuthManager is signed out only if the Google button was used, since the other ways of
    // signing in do not go through it.
    if (hasUsedLogginButton) {
        if (zentu::AuthManager* manager = TheAuthManager()) manager->SignOut();
    }
    // With auth_ null, IsSignedIn is false and the uploader passes nothing on until the service is
    // fetched again.
    auth_ = nullptr;
    databaseReference_ = nullptr;
}

}  // namespace Glyphor
