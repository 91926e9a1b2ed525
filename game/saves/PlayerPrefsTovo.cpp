/*
 * Keeps every value of the game in one in-memory SaveFile and moves it as a whole to the disk, to
 * the cloud upload and back. Init replaces the memory-only store with one on the data folder,
 * loads it and hooks PerformSave to the profile's coin and level events, so a change there stamps,
 * writes and uploads the file. Both ways out are guarded by the max level, so that lower progress
 * does not overwrite higher. A downloaded copy is parsed under a second name beside the local one,
 * and the better of the two stays. The file, the guard level, the uploader and the clock share one
 * State, which Reset replaces.
 */
#include "game/saves/PlayerPrefsTovo.h"

#include <chrono>
#include <ctime>
#include <memory>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/ContextState.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/AtomicFile.h"
#include "engine/data/SaveFile.h"
#include "game/saves/PlayerProfile.h"
#include "game/saves/SaveContainer.h"

namespace {

using engine::SaveStatus;

// Local time of the last Save, in ticks. The merge compares it only for a log line; it does not
// decide which copy wins.
constexpr std::string_view kSaveDateKey = "csaveDate";
// Written by the JSON save manager: the digest of the save file this store has taken in.
constexpr std::string_view kJsonSaveDigestKey = "saveJsonDigest";
constexpr std::int64_t kTicksPerSecond = 10'000'000;
// Ticks from 0001-01-01 to 1970-01-01: 719,162 days of 86,400 seconds, times ten million.
constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;

// Without an engine context (tools) the system clock stands in.
std::int64_t LocalTicksNow() {
    if (engine::Engine::CurrentOrNull() != nullptr) return engine::Clock::NowTicks();
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    ::localtime_r(&seconds, &local);
    // Counts in units of 100 ns directly, so fractions of a second are kept.
    const auto units =
        std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, kTicksPerSecond>>>(
            now.time_since_epoch())
            .count();
    // The system clock counts in UTC, so the zone's offset is added to get local time: two hours
    // east is 7200 seconds, or 72,000,000,000 ticks.
    return kUnixEpochTicks + units + static_cast<std::int64_t>(local.tm_gmtoff) * kTicksPerSecond;
}

struct State {
    // Before Init the store is memory-only: values read as defaults and nothing reaches a disk.
    std::unique_ptr<engine::SaveFile> file = std::make_unique<engine::SaveFile>(std::filesystem::path());
    // Makes a second Init a no-op and keeps SaveLocal from writing before there is a folder.
    bool initialized = false;
    // Set by a merge or by SetCloudSaveLevel; at -1 a level of 0 or more passes the guard in
    // SaveCloud.
    int cloudSaveLevel = -1;
    std::function<void(const std::string&)> upload;
    std::function<std::int64_t()> clock = LocalTicksNow;
};

State& S() {
    return engine::ContextState<State>();
}

// Do not keep the reference across Init or Reset: both replace the object behind it.
engine::SaveFile& File() {
    return *S().file;
}

// Takes any status and stays silent on Ok, so callers pass on a result without checking it.
void LogWriteFailure(SaveStatus status) {
    if (status == SaveStatus::Permission) {
        engine::Log::Error("Tovo.SAVING.Could not save as you do not have the required permissions");
    } else if (status != SaveStatus::Ok) {
        engine::Log::Error("Tovo.SAVING.The file is open elsewhere or there is not enough storage space");
    }
}

// The cloud copy lives only in memory; a failure can only come from a stray file of that name.
void DropTempCloud(engine::SaveFile& file) {
    if (file.Delete(PlayerPrefsTovo::tempCloudFile) != SaveStatus::Ok)
        engine::Log::Warning("Tovo.SAVING. Could not remove a stray temporary cloud file");
}

// Writes one placeholder value to create the file, then loads it back to show that the folder can
// be both written and read.
void StartNewFile() {
    engine::SaveFile& file = File();
    const std::string_view name = PlayerPrefsTovo::filePath;
    const SaveStatus written = file.StoreValue(name, "dummyKey", std::string("dummyValue"));
    if (written == SaveStatus::Ok && file.Load(name) == SaveStatus::Ok) return;
    // Reached with Ok when the write worked but the reading back did not; it is passed on as an
    // I/O error, since Ok would log nothing.
    LogWriteFailure(written == SaveStatus::Ok ? SaveStatus::IoError : written);
    // The game goes on with a store in memory even when the disk refuses the file.
    file.Set<std::string>(name, "dummyKey", "dummyValue");
}

}  // namespace

void PlayerPrefsTovo::Init() {
    Init(engine::Application::persistentDataPath());
}

void PlayerPrefsTovo::Init(const std::filesystem::path& dataFolder) {
    State& state = S();
    // Both start-up scenes call Init; a second run would drop unsaved values and save twice.
    if (state.initialized) return;
    state.initialized = true;
    // Values set before this point are lost with the memory-only store.
    state.file = std::make_unique<engine::SaveFile>(dataFolder);
    engine::SaveFile& file = File();

    engine::Log::Info("Tovo.SAVING.Checking if save file exists...");
    engine::AtomicFile::RemoveStaleTemporaries(dataFolder);
    // Open also looks past a missing file to its backup, so a fresh file never replaces that backup.
    engine::SaveOpenResult opened = file.Open(filePath);
    switch (opened) {
        case engine::SaveOpenResult::Loaded:
            engine::Log::Info("Tovo.SAVING.Save file found.");
            break;
        case engine::SaveOpenResult::FromBackup:
            engine::Log::Error("Tovo.SAVING.Save file unreadable or missing; continuing from its last good copy.");
            break;
        case engine::SaveOpenResult::Unreadable:
            engine::Log::Error(
                "Tovo.SAVING.Save file unreadable and no good copy left; starting on defaults.");
            // Only the in-memory copy gets the placeholder here; this branch does not store
            // anything to the disk.
            file.Set<std::string>(filePath, "dummyKey", "dummyValue");
            break;
        case engine::SaveOpenResult::Missing:
            engine::Log::Info("Tovo.SAVING.Save file not found, creating new save file.");
            StartNewFile();
            break;
    }

    // Hooked once the values are loaded, so these handlers cannot write a store that is still
    // empty. Reset has to remove the same two.
    PlayerProfile::OnCoinsChanged.Add(PerformSave);
    PlayerProfile::OnLevelChanged.Add(PerformSave);
}

bool PlayerPrefsTovo::IsInitialized() {
    return S().initialized;
}

int PlayerPrefsTovo::GetInt(std::string_view key) {
    return GetInt(key, 0);
}
int PlayerPrefsTovo::GetInt(std::string_view key, int defaultValue) {
    return File().Get<std::int32_t>(filePath, key, defaultValue);
}
void PlayerPrefsTovo::SetInt(std::string_view key, int value) {
    File().Set<std::int32_t>(filePath, key, value);
}

std::int64_t PlayerPrefsTovo::GetLong(std::string_view key, std::int64_t defaultValue) {
    return File().Get<std::int64_t>(filePath, key, defaultValue);
}
void PlayerPrefsTovo::SetLong(std::string_view key, std::int64_t value) {
    File().Set<std::int64_t>(filePath, key, value);
}

float PlayerPrefsTovo::GetFloat(std::string_view key, float defaultValue) {
    return File().Get<float>(filePath, key, defaultValue);
}
void PlayerPrefsTovo::SetFloat(std::string_view key, float value) {
    File().Set<float>(filePath, key, value);
}

bool PlayerPrefsTovo::GetBool(std::string_view key, bool defaultValue) {
    return File().Get<bool>(filePath, key, defaultValue);
}
void PlayerPrefsTovo::SetBool(std::string_view key, bool value) {
    File().Set<bool>(filePath, key, value);
}

std::string PlayerPrefsTovo::GetString(std::string_view key, std::string_view defaultValue) {
    return File().Get<std::string>(filePath, key, std::string(defaultValue));
}
void PlayerPrefsTovo::SetString(std::string_view key, std::string_view value) {
    File().Set<std::string>(filePath, key, std::string(value));
}

// The default array is left unnamed because it is ignored. A negative size is raised to 0, as the
// cast would otherwise turn it into a huge length; a size of 3 gives three zeros.
std::vector<int> PlayerPrefsTovo::GetIntArray(std::string_view key, const std::vector<int>&, int size) {
    return File().Get<std::vector<std::int32_t>>(
        filePath, key, std::vector<std::int32_t>(static_cast<std::size_t>(std::max(size, 0))));
}
void PlayerPrefsTovo::SetIntArray(std::string_view key, const std::vector<int>& value) {
    File().Set<std::vector<std::int32_t>>(filePath, key, value);
}

bool PlayerPrefsTovo::HasKey(std::string_view key) {
    return File().HasKey(filePath, key);
}
void PlayerPrefsTovo::DeleteKey(std::string_view key) {
    File().DeleteKey(filePath, key);
}

void PlayerPrefsTovo::Save() {
    // Stamped first so that the disk file and the uploaded text carry the same date. The stamp
    // stays in memory even if a guard below refuses the write.
    SetLong(kSaveDateKey, S().clock());
    SaveLocal();
    SaveCloud();
}

void PlayerPrefsTovo::PerformSave() {
    Save();
}

void PlayerPrefsTovo::SaveLocal() {
    const int maxLevel = PlayerProfile::MaxLevel();
    // With a launch level of 40, a level of 12 is refused and 40 passes. The refusal leaves the
    // values in memory as they are.
    if (maxLevel < PlayerProfile::MaxLevelAtLaunch()) {
        engine::Log::Error("Tovo.SAVING.LOCAL LEVEL IS LESS THAN STARTING SAVE! ABORTING LOCAL SAVE");
        return;
    }
    if (!S().initialized) {
        engine::Log::Error("Tovo.SAVING.The store is not initialised; nothing written");
        return;
    }
    LogWriteFailure(File().Store(filePath));
}

void PlayerPrefsTovo::SaveCloud() {
    // After a cloud copy of level 25, a local level of 24 is not uploaded and 25 is. In Save this
    // runs after the local write, which stands either way.
    if (PlayerProfile::MaxLevel() < S().cloudSaveLevel) {
        engine::Log::Error("Tovo.SAVING.LOCAL LEVEL IS LESS THAN CLOUD SAVE! ABORTING CLOUD SAVE");
        return;
    }
    // Without an uploader the file text is not even built.
    if (S().upload) S().upload(GetStringSaveJSON());
}

std::string PlayerPrefsTovo::GetStringSaveJSON() {
    return File().RawText(filePath);
}

bool PlayerPrefsTovo::SetFromStringJSON(std::optional<std::string_view> text) {
    // A record without text leaves the guard level unchanged.
    if (!text) return false;
    engine::SaveFile& file = File();
    // Parsed under its own name, so a broken download never touches the local values.
    if (!file.LoadRawText(tempCloudFile, *text)) {
        engine::Log::Error(
            "Tovo.SAVING.SetFromStringJSON the cloud copy is not a valid save; keeping the local save");
        return false;
    }
    // A missing key reads as 0 on either side, so a copy without level and coins can at best tie
    // and does not replace the local one.
    const std::int64_t localDate = file.Get<std::int64_t>(filePath, kSaveDateKey, 0);
    const int localLevel = file.Get<std::int32_t>(filePath, SaveContainer::Profile_MaxLevel, 0);
    const int localCoins = file.Get<std::int32_t>(filePath, SaveContainer::Profile_Coins, 0);
    const std::int64_t cloudDate = file.Get<std::int64_t>(tempCloudFile, kSaveDateKey, 0);
    const int cloudLevel = file.Get<std::int32_t>(tempCloudFile, SaveContainer::Profile_MaxLevel, 0);
    const int cloudCoins = file.Get<std::int32_t>(tempCloudFile, SaveContainer::Profile_Coins, 0);

    // Remembered whichever side wins, so later uploads are measured against this copy.
    S().cloudSaveLevel = cloudLevel;
    if (localDate == cloudDate) engine::Log::Info("Tovo.SAVING. HAVE SAME DATES");

    // The level decides first and coins only break a tie: cloud 12 with 100 coins beats local 11
    // with 900, and at equal levels 300 coins beat 250. A full tie keeps the local copy.
    const bool cloudWins = cloudLevel > localLevel || (cloudLevel == localLevel && cloudCoins > localCoins);
    if (cloudWins) {
        // The digest names this device's JSON save file; another device's says nothing about it.
        const std::optional<engine::SaveValue> digest = file.GetValue(filePath, kJsonSaveDigestKey);
        // The same text parsed a moment ago as the temporary copy, so this cannot fail in practice.
        if (!file.LoadRawText(filePath, *text)) {
            engine::Log::Error(
                "Tovo.SAVING.SetFromStringJSON could not take the cloud copy; keeping the local save");
            DropTempCloud(file);
            return false;
        }
        if (digest) {
            file.SetValue(filePath, kJsonSaveDigestKey, *digest);
        } else {
            // Without a local digest, one that came along with the cloud text has to go as well.
            file.DeleteKey(filePath, kJsonSaveDigestKey);
        }
        // SaveLocal and not Save: the copy keeps the date it came with and is not sent straight
        // back to the cloud.
        SaveLocal();
        DropTempCloud(file);
        engine::Log::Info("Tovo.SAVING.SetFromStringJSON CLOUD Save is more recent");
        return true;
    }
    engine::Log::Info("Tovo.SAVING.SetFromStringJSON LOCAL Save is more recent");
    DropTempCloud(file);
    // False tells the caller that the local values are unchanged, so nothing needs to be re-read.
    return false;
}

int PlayerPrefsTovo::CloudSaveLevel() {
    return S().cloudSaveLevel;
}
void PlayerPrefsTovo::SetCloudSaveLevel(int level) {
    S().cloudSaveLevel = level;
}

void PlayerPrefsTovo::SetCloudUploader(std::function<void(const std::string&)> upload) {
    S().upload = std::move(upload);
}

void PlayerPrefsTovo::SetClock(std::function<std::int64_t()> localTicks) {
    // An empty function restores the default, so Save can call the clock without checking it.
    S().clock = localTicks ? std::move(localTicks) : LocalTicksNow;
}

void PlayerPrefsTovo::Reset() {
    if (!engine::HasContext()) return;  // a new context starts afresh anyway
    // Unhooked before the state is replaced; otherwise the next Init would add the handlers again
    // and each event would save twice.
    PlayerProfile::OnCoinsChanged.Remove(PerformSave);
    PlayerProfile::OnLevelChanged.Remove(PerformSave);
    // Drops the loaded file with any unsaved values, along with the uploader, the clock and the
    // guard level.
    S() = State();
}
