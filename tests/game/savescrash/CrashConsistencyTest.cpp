// Kills a child process that saves as the game does (the JSON save file, then the key/value store,
// on every pause) at random moments and at the k-th rename or fsync, then checks what is on disk:
// every file parses, each holds the last or the previous saved state, and no acknowledged save is lost.
// GLYPHOR_CRASH_RUNS sets the number of kills (a longer run: fuzz/run-crash-test.sh).
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/backend/headless/TestHost.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/AtomicFile.h"
#include "engine/data/JsonNode.h"
#include "engine/data/SaveFile.h"
#include "game/framework/SaveManager.h"
#include "game/saves/PlayerPrefsTovo.h"
#include "game/saves/PlayerProfile.h"
#include "tests/fixtures/TempFolder.h"

extern char** environ;

namespace {

// Calls of rename and fsync left before the child kills itself; 0: never.
long gCallsLeft = 0;
bool gKillAfterCall = false;

void CountCall(bool after) {
    if (gCallsLeft <= 0 || after != gKillAfterCall) return;
    if (--gCallsLeft == 0) ::raise(SIGKILL);
}

}  // namespace

// The test program's own rename and fsync come first, so every write of the game passes through them.
extern "C" int rename(const char* from, const char* to) {
    using Fn = int (*)(const char*, const char*);
    static const Fn real = reinterpret_cast<Fn>(::dlsym(RTLD_NEXT, "rename"));
    CountCall(false);
    const int result = real(from, to);
    CountCall(true);
    return result;
}

extern "C" int fsync(int fd) {
    using Fn = int (*)(int);
    static const Fn real = reinterpret_cast<Fn>(::dlsym(RTLD_NEXT, "fsync"));
    CountCall(false);
    const int result = real(fd);
    CountCall(true);
    return result;
}

namespace {

constexpr const char* kDirVar = "GLYPHOR_CRASH_DIR";
constexpr int kIterations = 60;

class Counter : public engine::Behaviour, public zentu::ISaveable {
public:
    int n = 0;
    std::string SaveId() const override { return "counter"; }
    engine::JsonTree Save() override {
        engine::JsonTree state = engine::JsonTree::object();
        state["n"] = n;
        return state;
    }
};

long EnvNumber(const char* name, long fallback) {
    const char* text = std::getenv(name);
    return text != nullptr ? std::strtol(text, nullptr, 10) : fallback;
}

// The child: loads what the last run left, then saves a rising counter on every pause and tells the
// parent each number once both files hold it.
TEST(CrashChild, SavesAsTheGameDoesUntilKilled) {
    const char* dir = std::getenv(kDirVar);
    if (dir == nullptr) GTEST_SKIP() << "run by CrashConsistency";
    engine::Log::SetEnabled(false);
    const int ack = static_cast<int>(EnvNumber("GLYPHOR_CRASH_ACK_FD", -1));
    engine::TestHostSettings settings;
    settings.dataDir = dir;
    engine::TestHost host(settings);
    PlayerPrefsTovo::Init(dir);
    engine::GameObject* managers = engine::GameObject::Create("Managers");
    auto* saves = managers->AddComponent<zentu::SaveManager>();
    auto* counter = managers->AddComponent<Counter>();
    saves->Register(counter);
    counter->n = std::max(PlayerPrefsTovo::GetInt("counter", 0), saves->LoadSave("counter")["n"].AsInt());
    ::dprintf(ack, "start %d\n", counter->n);

    gKillAfterCall = EnvNumber("GLYPHOR_CRASH_AFTER", 0) != 0;
    gCallsLeft = EnvNumber("GLYPHOR_CRASH_AT_CALL", 0);
    if (const long micros = EnvNumber("GLYPHOR_CRASH_AT_MICROS", 0); micros > 0) {
        itimerval timer{};
        timer.it_value.tv_sec = micros / 1'000'000;
        timer.it_value.tv_usec = micros % 1'000'000;
        ::signal(SIGALRM, SIG_DFL);  // terminates at once, as a kill does
        ::setitimer(ITIMER_REAL, &timer, nullptr);
    }
    for (int i = 0; i < kIterations; ++i) {
        ++counter->n;
        PlayerPrefsTovo::SetInt("counter", counter->n);
        host.Pause(true);
        host.Pause(false);
        ::dprintf(ack, "saved %d\n", counter->n);
    }
    std::fflush(nullptr);
    ::_exit(0);  // no teardown: only the saves in the loop count
}

struct RunResult {
    int start = -1;
    int lastSaved = -1;
    bool killed = false;
};

RunResult RunChild(const std::filesystem::path& dir, const std::vector<std::string>& extraEnv) {
    int fds[2];
    RunResult result;
    if (::pipe(fds) != 0) return result;
    std::vector<std::string> env = {std::string(kDirVar) + "=" + dir.string(),
                                    "GLYPHOR_CRASH_ACK_FD=" + std::to_string(fds[1])};
    env.insert(env.end(), extraEnv.begin(), extraEnv.end());
    for (char** e = environ; *e != nullptr; ++e) {
        if (std::string_view(*e).rfind("GLYPHOR_CRASH_", 0) != 0) env.emplace_back(*e);
    }
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    std::string filter = "--gtest_filter=CrashChild.*";
    std::string quiet = "--gtest_brief=1";
    char* argv[] = {self.data(), filter.data(), quiet.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int spawned = ::posix_spawn(&child, self.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    if (spawned != 0) {
        ::close(fds[0]);
        return result;
    }
    std::FILE* in = ::fdopen(fds[0], "r");
    char word[16];
    int number = 0;
    while (std::fscanf(in, "%15s %d", word, &number) == 2) {
        if (std::string_view(word) == "start") result.start = number;
        else result.lastSaved = number;
    }
    std::fclose(in);
    int status = 0;
    ::waitpid(child, &status, 0);
    result.killed = WIFSIGNALED(status);
    return result;
}

struct DiskState {
    int unparsable = 0;
    int json = -1;   // the counter in save.json
    int store = -1;  // the counter in the key/value store as the game opens it
};

DiskState ReadDisk(const std::filesystem::path& dir) {
    DiskState state;
    engine::LogCapture quiet;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        if (name.find(".tmp-") != std::string::npos) continue;  // a killed write's, removed at start
        const engine::FileText file = engine::AtomicFile::Read(entry.path());
        bool parses = false;
        if (name == "save.json") {
            const engine::JsonNode root = engine::JsonNode::Parse(file.text);
            parses = root.IsObject();
            state.json = root["counter"]["n"].AsInt(-1);
        } else if (name == "SaveFile.es3" || name == "SaveFile.es3.bak") {
            parses = engine::SaveFile::Parse(file.text).has_value();
        }
        // Anything else (a copy kept aside) means a file was found torn.
        if (!parses) {
            ++state.unparsable;
            ADD_FAILURE() << "does not parse or should not exist: " << name;
        }
    }
    engine::SaveFile store(dir);
    if (store.Open("SaveFile.es3") != engine::SaveOpenResult::Missing) {
        state.store = store.Get<std::int32_t>("SaveFile.es3", "counter", -1);
    }
    return state;
}

TEST(CrashConsistency, EveryKillLeavesTheLastOrThePreviousSaveAndLosesNothing) {
    if (std::getenv(kDirVar) != nullptr) GTEST_SKIP();
    const std::filesystem::path dir = test_support::MakeTempFolder("crash");
    ASSERT_FALSE(dir.empty());
    const long runs = EnvNumber("GLYPHOR_CRASH_RUNS", 40);
    std::mt19937 random(static_cast<unsigned>(EnvNumber("GLYPHOR_CRASH_SEED", 20270104)));
    // One iteration writes save.json (fsync, rename, folder fsync) and the store with its backup
    // (twice that): nine calls, each killed before and after.
    constexpr int kCallsPerIteration = 9;

    int acked = 0;  // the last save a child reported with both files written
    DiskState before;
    int kills = 0;
    int unparsable = 0;
    int lost = 0;
    for (long run = 0; run < runs; ++run) {
        std::vector<std::string> env;
        if (run % 2 == 0) {
            const long k = 1 + (run / 2) % (3 * kCallsPerIteration);
            env.push_back("GLYPHOR_CRASH_AT_CALL=" + std::to_string(k + kCallsPerIteration * (run % 5)));
            env.push_back(std::string("GLYPHOR_CRASH_AFTER=") + ((run / 2) % 2 ? "1" : "0"));
        } else {
            env.push_back("GLYPHOR_CRASH_AT_MICROS=" + std::to_string(std::uniform_int_distribution<long>(
                                                           1'000, 250'000)(random)));
        }
        const RunResult child = RunChild(dir, env);
        ASSERT_GE(child.start, 0) << "run " << run << ": the child did not start";
        if (child.start < acked) ++lost;
        EXPECT_GE(child.start, acked) << "run " << run << ": the game loaded less than was saved";
        if (child.killed) ++kills;

        const DiskState disk = ReadDisk(dir);
        unparsable += disk.unparsable;
        // Each file holds the last save written to it whole, or the one being written at the kill.
        const int next = (child.lastSaved >= 0 ? child.lastSaved : child.start) + 1;
        for (const auto& [held, previous] : {std::pair{disk.json, before.json}, std::pair{disk.store, before.store}}) {
            const int last = child.lastSaved >= 0 ? child.lastSaved : previous;
            if (held < last) ++lost;
            EXPECT_TRUE(held == last || held == next)
                << "run " << run << ": expected " << last << " or " << next << ", found " << held << " (json "
                << disk.json << ", store " << disk.store << ", child started at " << child.start << ")";
        }
        if (child.lastSaved >= 0) acked = child.lastSaved;
        before = disk;
    }
    // A run that is not killed starts by removing the temporaries the killed writes left.
    const RunResult clean = RunChild(dir, {});
    EXPECT_FALSE(clean.killed);
    EXPECT_EQ(clean.start, std::max(before.json, before.store));
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos) << entry.path();
    }
    std::printf("[crash] runs %ld, kills %d, files that failed to parse %d, states lost %d, last state %d\n",
                runs, kills, unparsable, lost, acked);
    EXPECT_EQ(unparsable, 0);
    EXPECT_EQ(lost, 0);
    EXPECT_GT(kills, runs / 2);
    std::filesystem::remove_all(dir);
}

}  // namespace
