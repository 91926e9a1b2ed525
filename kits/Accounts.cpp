/*
 * Signs users in on a worker thread and remembers who is signed in. Requests go through Answer,
 * which delays or drops them, and then through SignIn, which looks the account up in a SQLite
 * registry or makes a new user id. The result is kept in user_ and mirrored to a JSON session
 * file, which the constructor reads back on the next run. One mutex guards user_, the clock and
 * the writing of that file.
 */
#include "kits/Accounts.h"

#include <nlohmann/json.hpp>

#include <random>

#include "engine/core/Log.h"
#include "engine/data/AtomicFile.h"
#include "engine/data/JsonBounds.h"
#include "engine/data/NumberText.h"
#include "kits/KitDelay.h"
#include "kits/Sqlite.h"

namespace kits {

namespace {

// The primary key on name is what lets INSERT OR IGNORE in SignIn keep one id per account.
// created_ms is stored as text and parsed again when read.
constexpr std::string_view kSchema =
    "CREATE TABLE IF NOT EXISTS accounts (name TEXT PRIMARY KEY NOT NULL, uid TEXT NOT NULL, "
    "created_ms TEXT NOT NULL);";
constexpr std::size_t kMaxSessionBytes = 64 * 1024;

// neverAnswer is cleared first, so a later "success" undoes an earlier "never". "never" itself
// leaves the outcome as it was, since no answer will carry it.
bool ParseOutcome(std::string_view text, AccountsOptions& options) {
    options.neverAnswer = false;
    if (text == "success") {
        options.outcome = SignInStatus::Success;
    } else if (text == "failure") {
        options.outcome = SignInStatus::Failed;
    } else if (text == "refuse") {
        options.outcome = SignInStatus::Cancelled;
    } else if (text == "never") {
        options.neverAnswer = true;
    } else {
        return false;
    }
    return true;
}

std::string NewUid() {
    static constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device device;
    // Both bounds are inclusive: 0 to 61 covers the 62 characters and stops short of the
    // terminating null.
    std::uniform_int_distribution<int> pick(0, 61);
    std::string uid;
    for (int i = 0; i < 28; ++i) uid += kDigits[pick(device)];
    return uid;
}

std::int64_t WallClockMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Counts bytes, not characters, and accepts 1 to 128 of them. The loop reads them as unsigned so
// that UTF-8 bytes from 0x80 up pass; as signed values they would be negative and fall below 0x20.
bool IsPrintableName(std::string_view name) {
    if (name.empty() || name.size() > 128) return false;
    for (unsigned char c : name)
        if (c < 0x20 || c == 0x7F) return false;
    return true;
}

}  // namespace

AccountsOptions AccountsOptions::ForFolders(const std::filesystem::path& dataFolder,
                                            const std::filesystem::path& cloudFolder) {
    AccountsOptions options;
    options.registryFile = cloudFolder / "accounts.sqlite";
    options.sessionFile = dataFolder / "account_session.json";
    return options;
}

bool AccountsOptions::Apply(const nlohmann::json& config) {
    if (!config.is_object()) return false;
    // Fields are read into a copy that replaces this object only after the last check, so a bad
    // "delayMs" also discards an "account" read before it. Absent keys keep their current values.
    AccountsOptions next = *this;
    for (const char* key : {"account", "idToken"}) {
        if (!config.contains(key)) continue;
        if (!config[key].is_string()) return false;
        (std::string_view(key) == "account" ? next.account : next.idToken) = config[key].get<std::string>();
    }
    if (config.contains("outcome") &&
        (!config["outcome"].is_string() || !ParseOutcome(config["outcome"].get<std::string>(), next)))
        return false;
    if (config.contains("available")) {
        if (!config["available"].is_boolean()) return false;
        next.available = config["available"].get<bool>();
    }
    if (!ReadDelayMs(config, next.delay)) return false;
    *this = next;
    return true;
}

// The "=" is part of each prefix, so "--auth-delay-ms=5" is not mistaken for "--auth=".
bool AccountsOptions::ApplySwitch(std::string_view text) {
    constexpr std::string_view kAccount = "--account=";
    constexpr std::string_view kOutcome = "--auth=";
    constexpr std::string_view kDelay = "--auth-delay-ms=";
    if (text.starts_with(kAccount)) {
        account = std::string(text.substr(kAccount.size()));
        return true;
    }
    if (text.starts_with(kOutcome)) return ParseOutcome(text.substr(kOutcome.size()), *this);
    if (text.starts_with(kDelay)) return ParseDelayMs(text.substr(kDelay.size()), delay);
    return false;
}

Accounts::Accounts(AccountsOptions options) : options_(std::move(options)), nowMs_(WallClockMs) {
    LoadSession();
}

Accounts::~Accounts() = default;

// An empty function restores the wall clock. The lock is needed because SignIn calls nowMs_ on the
// worker thread.
void Accounts::SetClock(std::function<std::int64_t()> nowMs) {
    std::lock_guard lock(mutex_);
    nowMs_ = nowMs ? std::move(nowMs) : WallClockMs;
}

// With neverAnswer the task is dropped, not just its answer: no sign-in takes place and the
// completion is never called.
void Accounts::Answer(std::function<void()> task) {
    if (options_.neverAnswer) return;
    worker_.Post(options_.delay, std::move(task));
}

void Accounts::CheckDependenciesAsync(std::function<void(const std::string&)> done) {
    Answer([this, done = std::move(done)] {
        if (done) done(options_.available ? "available" : "unavailable");
    });
}

void Accounts::SignInWithAccountAsync(std::string account, std::function<void(const SignInResult&)> done) {
    Answer([this, account = std::move(account), done = std::move(done)] {
        // SignIn has released the mutex by the time done runs, so a completion may call
        // CurrentUser or SignOut without deadlocking.
        const SignInResult result = SignIn(account.empty() ? options_.account : account, false);
        if (done) done(result);
    });
}

void Accounts::SignInAnonymouslyAsync(std::function<void(const SignInResult&)> done) {
    Answer([this, done = std::move(done)] {
        const SignInResult result = SignIn({}, true);
        if (done) done(result);
    });
}

// Each failure returns before user_ is assigned, so an unsuccessful sign-in leaves the previous
// user signed in. The configured outcomes are tested first and touch neither the registry nor the
// session.
SignInResult Accounts::SignIn(const std::string& account, bool anonymous) {
    SignInResult result;
    if (options_.outcome == SignInStatus::Cancelled) {
        result.status = SignInStatus::Cancelled;
        result.error = "the player closed the sign-in";
        return result;
    }
    if (options_.outcome == SignInStatus::Failed) {
        // The status is already Failed by default, here and in the error returns below.
        result.error = "the sign-in service refused the sign-in";
        return result;
    }
    if (!anonymous && !IsPrintableName(account)) {
        result.error = "no platform account to sign in with";
        return result;
    }
    // Held to the end, so that the registry lookup, user_ and the session file change as one step
    // for other threads.
    std::lock_guard lock(mutex_);
    const std::int64_t now = nowMs_();
    AccountUser user;
    user.anonymous = anonymous;
    user.lastSignInTimestampMs = now;
    // Anonymous users bypass the registry, so each anonymous sign-in gets a new id.
    if (anonymous) {
        user.uid = NewUid();
        user.creationTimestampMs = now;
        user.isNewUser = true;
    } else {
        Sqlite registry(options_.registryFile, kSchema);
        const std::optional<std::string> uid =
            registry.QueryText("SELECT uid FROM accounts WHERE name = ?1", {account});
        // A missing uid can mean either no such row or a failed query. Without this check a read
        // error would be taken for a new account and given a fresh id.
        if (!registry.ok() || !registry.error().empty()) {
            result.error = "the account registry cannot be read: " + registry.error();
            return result;
        }
        if (uid) {
            user.uid = *uid;
            const std::optional<std::string> created =
                registry.QueryText("SELECT created_ms FROM accounts WHERE name = ?1", {account});
            user.creationTimestampMs = now;
            if (created) engine::NumberText::TryParse(*created, user.creationTimestampMs);
        } else {
            user.uid = NewUid();
            user.creationTimestampMs = now;
            user.isNewUser = true;
            // Two devices signing in at once: the first insert wins and the other reads it back.
            registry.Execute("INSERT OR IGNORE INTO accounts(name, uid, created_ms) VALUES(?1, ?2, ?3)",
                             {account, user.uid, std::to_string(now)});
            const std::optional<std::string> stored =
                registry.QueryText("SELECT uid FROM accounts WHERE name = ?1", {account});
            // The row must exist now, whoever inserted it; if it does not, the id was not stored
            // and could not be found again.
            if (!stored) {
                result.error = "the account registry cannot be written: " + registry.error();
                return result;
            }
            // If this device made id A but another had already stored B, the user takes B and does
            // not count as new.
            if (*stored != user.uid) {
                user.uid = *stored;
                user.isNewUser = false;
            }
        }
        user.displayName = account;
        if (account.find('@') != std::string::npos) user.email = account;
    }
    // Must come before StoreSession, which writes user_; the local copy is moved into the result
    // only afterwards.
    user_ = user;
    StoreSession();
    result.status = SignInStatus::Success;
    result.user = std::move(user);
    return result;
}

std::optional<AccountUser> Accounts::CurrentUser() const {
    std::lock_guard lock(mutex_);
    return user_;
}

// Only the session is cleared. The registry row stays, so signing in again with the same account
// gives the same id.
void Accounts::SignOut() {
    std::lock_guard lock(mutex_);
    user_.reset();
    StoreSession();
}

// Every early return leaves user_ empty, which means signed out.
void Accounts::LoadSession() {
    const engine::FileText file = engine::AtomicFile::Read(options_.sessionFile);
    if (!file.Ok()) return;
    // Checked before parsing, so an oversized file is never handed to the JSON parser.
    if (file.text.size() > kMaxSessionBytes) {
        engine::Log::Warning("kits.Accounts: the session file is too large; signed out");
        return;
    }
    const nlohmann::json session = engine::ParseBoundedJson<nlohmann::json>(file.text);
    if (!session.is_object() || !session.contains("uid") || !session["uid"].is_string()) {
        // An empty object is what StoreSession writes after a sign-out, so it passes without a
        // warning.
        if (!session.is_object() || !session.empty())
            engine::Log::Warning("kits.Accounts: the session file is unreadable; signed out");
        return;
    }
    // Only uid is required. Any other field that is missing or of the wrong type falls back to "",
    // 0 or false.
    const auto text = [&](const char* key) {
        return session.contains(key) && session[key].is_string() ? session[key].get<std::string>()
                                                                 : std::string();
    };
    const auto number = [&](const char* key) {
        return session.contains(key) && session[key].is_number_integer() ? session[key].get<std::int64_t>()
                                                                         : 0;
    };
    // isNewUser is not saved, so a restored user has it false.
    AccountUser user;
    user.uid = text("uid");
    user.email = text("email");
    user.displayName = text("displayName");
    user.anonymous = session.contains("anonymous") && session["anonymous"].is_boolean() &&
                     session["anonymous"].get<bool>();
    user.creationTimestampMs = number("creationTimestampMs");
    user.lastSignInTimestampMs = number("lastSignInTimestampMs");
    user_ = user;
}

// SignIn and SignOut call this with mutex_ already held. It must not lock again, because
// std::mutex is not recursive.
void Accounts::StoreSession() const {
    nlohmann::json session = nlohmann::json::object();
    if (user_) {
        session = {{"uid", user_->uid},
                   {"email", user_->email},
                   {"displayName", user_->displayName},
                   {"anonymous", user_->anonymous},
                   {"creationTimestampMs", user_->creationTimestampMs},
                   {"lastSignInTimestampMs", user_->lastSignInTimestampMs}};
    }
    // The error can be ignored here because a folder that could not be made shows up as a failed
    // write below.
    std::error_code ignored;
    if (options_.sessionFile.has_parent_path())
        std::filesystem::create_directories(options_.sessionFile.parent_path(), ignored);
    // A failed write only logs: user_ stays as set for this run, but the next run will not see the
    // change.
    if (!engine::AtomicFile::Write(options_.sessionFile, session.dump()))
        engine::Log::Warning("kits.Accounts: the session could not be kept");
}

}  // namespace kits
