// Process start to the first interactive frame of "Main": the real game in its window (offscreen
// video driver), a fresh data folder each run, the stand-ins answering at once. Prints the median
// of the runs per chain and where the time went; the scene times come from the game's own timeline.
//
//     bench_startup [runs]

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

struct Run {
    double interactiveMs = -1;              // wall clock, process start to the interactive frame
    double firstFrameMs = -1;               // wall clock, process start to the first frame's timeline line
    std::map<std::string, double> sceneAt;  // game's own clock, per scene change
    double interactiveAt = -1;
};

double Since(Clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

Run Launch(const std::string& game, const std::vector<std::string>& extra) {
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("glyphor-bench-" + std::to_string(getpid()));
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data / "cloud");
    std::FILE* server = std::fopen((data / "cloud" / "remote_config.json").c_str(), "w");
    std::fputs("{\"PRICE_HINT\": 50}\n", server);
    std::fclose(server);

    int pipeFds[2];
    if (pipe(pipeFds) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    std::vector<std::string> args = {game, "--data-dir", data.string()};
    args.insert(args.end(), extra.begin(), extra.end());
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);

    Run run;
    const Clock::time_point t0 = Clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, game.c_str(), &actions, nullptr, argv.data(), environ) != 0) return run;
    close(pipeFds[1]);
    std::FILE* log = fdopen(pipeFds[0], "r");
    char line[1024];
    while (std::fgets(line, sizeof line, log) != nullptr) {
        const std::string text = line;
        const auto at = text.find("TIMELINE ");
        if (at == std::string::npos) continue;
        const double ms = std::atof(text.c_str() + at + 9);
        if (run.firstFrameMs < 0) run.firstFrameMs = Since(t0);
        if (const auto scenes = text.find(": scenes "); scenes != std::string::npos) {
            std::string name = text.substr(scenes + 9);
            name.erase(name.find_last_not_of("\r\n") + 1);
            run.sceneAt.emplace(name, ms);
        }
        if (text.find("Main interactive") != std::string::npos) {
            run.interactiveMs = Since(t0);
            run.interactiveAt = ms;
            break;
        }
        if (Since(t0) > 60000) break;
    }
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    std::fclose(log);
    posix_spawn_file_actions_destroy(&actions);
    std::filesystem::remove_all(data);
    return run;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? -1 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const std::string game = GLYPHOR_GAME;
    struct Chain {
        const char* name;
        std::vector<std::string> args;
        const char* first;
        double prescribedMs;  // the waits the game is told to make
    };
    // Boot and "Startup" each run their bar up for 9.8 / 100 s once their waits are over; "Loading"
    // lets the catalogue wait up to 1.5 s for remote settings, which its own chain only starts later.
    const Chain chains[] = {{"boot", {}, "Boot", 196.0},
                            {"loading", {"--first-scene", "Loading"}, "Loading", 1500.0}};
    int exitCode = 0;
    for (const Chain& chain : chains) {
        std::vector<double> total, firstFrame, game0, toMain;
        std::map<std::string, std::vector<double>> scenes;
        for (int i = 0; i < runs; ++i) {
            const Run r = Launch(game, chain.args);
            if (r.interactiveMs < 0) {
                std::printf("%s: run %d never reached an interactive Main\n", chain.name, i);
                exitCode = 1;
                continue;
            }
            total.push_back(r.interactiveMs);
            for (const auto& [name, ms] : r.sceneAt) scenes[name].push_back(ms);
            firstFrame.push_back(r.firstFrameMs);
            const auto first = r.sceneAt.find(chain.first);
            game0.push_back(first != r.sceneAt.end() ? first->second : 0.0);
            toMain.push_back(r.interactiveAt - (first != r.sceneAt.end() ? first->second : 0.0));
        }
        const double t = Median(total);
        const double ff = Median(firstFrame);
        const double inGame = Median(toMain);
        std::printf("%-8s process start -> interactive Main: %7.1f ms (median of %zu)\n", chain.name, t,
                    total.size());
        std::printf("         process start -> first frame:      %7.1f ms\n", ff);
        std::printf("         first frame -> interactive Main:   %7.1f ms (game clock)\n", inGame);
        for (const auto& [name, times] : scenes)
            std::printf("         scenes %-16s from %7.1f ms (game clock)\n", name.c_str(), Median(times));
        std::printf("         prescribed waits:                  %7.1f ms\n", chain.prescribedMs);
        std::printf("         our own work:                      %7.1f ms (budget 300)\n",
                    t - chain.prescribedMs);
    }
    return exitCode;
}
