#include "app/tools/TestLevels.h"

#include <chrono>
#include <cstdio>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/glyphor/LaunchSettings.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/content/LevelWordLists.h"

namespace Glyphor::Tools {

namespace {

constexpr int kUsageError = 2;
constexpr int kBarWidth = 40;

// A one-line bar redrawn in place; whoever writes a line of their own interrupts it first.
class ProgressBar {
public:
    ProgressBar(std::ostream& err, size_t total) : err_(err), total_(total) {}

    void Draw(size_t done) {
        const int percent = total_ == 0 ? 100 : static_cast<int>(done * 100 / total_);
        if (percent == shown_) return;
        shown_ = percent;
        const int filled = percent * kBarWidth / 100;
        char tail[64];
        std::snprintf(tail, sizeof tail, "] %3d%% %zu/%zu", percent, done, total_);
        line_ = "\rtest-levels [" + std::string(static_cast<size_t>(filled), '#') +
                std::string(static_cast<size_t>(kBarWidth - filled), ' ') + tail;
        err_ << line_ << std::flush;
    }
    void Interrupt() {
        if (line_.empty()) return;
        err_ << '\r' << std::string(line_.size() - 1, ' ') << '\r';
        line_.clear();
        shown_ = -1;
    }
    void Finish() {
        if (!line_.empty()) err_ << '\n';
        line_.clear();
    }

private:
    std::ostream& err_;
    size_t total_;
    int shown_ = -1;
    std::string line_;
};

const char* LevelName(engine::LogLevel level) {
    switch (level) {
        case engine::LogLevel::Info:
            return "info";
        case engine::LogLevel::Warning:
            return "warning";
        case engine::LogLevel::Error:
            return "error";
    }
    return "info";
}

// Log lines go to err, around the bar, while the run lasts.
class LogToStream {
public:
    LogToStream(std::ostream& err, ProgressBar& bar) {
        engine::Log::SetHook([&err, &bar](engine::LogLevel level, std::string_view text) {
            bar.Interrupt();
            err << '[' << LevelName(level) << "] " << text << '\n';
        });
    }
    ~LogToStream() { engine::Log::SetHook({}); }
    LogToStream(const LogToStream&) = delete;
    LogToStream& operator=(const LogToStream&) = delete;
};

struct Failure {
    std::string_view file;
    int level;
};

}  // namespace

int RunTestLevels(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
    std::optional<std::string> language;
    engine::EngineSettings settings = glyphor_app::GameEngineSettings();
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--assets" && i + 1 < args.size()) {
            settings.assetsDir = args[++i];
        } else if (!language && !args[i].empty() && args[i][0] != '-') {
            language = args[i];
        } else {
            language.reset();
            break;
        }
    }
    if (!language) {
        err << "glyphor-tools test-levels: expected LANG [--assets DIR]\n";
        return kUsageError;
    }

    engine::Engine engine(settings);
    LevelWordLists lists;
    lists.lang = *language;
    lists.LoadTextResource = [](const std::string& path) -> std::optional<std::string> {
        std::optional<engine::TextAsset> asset = engine::Resources::LoadText(path);
        if (!asset) return std::nullopt;
        return std::move(asset->text);
    };
    if (!lists.GetChapterFile() || !lists.GetDailyChallengeFile()) {
        err << "glyphor-tools test-levels: no chapter or daily word list for \"" << *language << "\" in "
            << engine::Application::assetsPath() << "\n";
        return kUsageError;
    }
    lists.ParseAllLevelFiles();

    struct Pass {
        std::string_view file;
        FileGameMode mode;
    };
    const Pass passes[] = {{"chapter", FileGameMode::CHAPTER}, {"daily", FileGameMode::DAILYCHALLENGE}};
    const size_t total = lists.levelsChapters.size() + lists.levelsDailyChallenge.size();
    std::vector<Failure> failures;
    double totalSeconds = 0.0;
    double worstSeconds = 0.0;
    Failure worst{"", 0};
    size_t done = 0;
    {
        ProgressBar bar(err, total);
        LogToStream logs(err, bar);
        bar.Draw(0);
        for (const Pass& pass : passes) {
            const int count = static_cast<int>(lists.GetLevels(pass.mode).size());
            for (int n = 1; n <= count; ++n) {
                const auto start = std::chrono::steady_clock::now();
                const bool ok = lists.GetLevelFromFileIndexTesting(n, pass.mode);
                const double seconds =
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
                totalSeconds += seconds;
                if (seconds > worstSeconds) {
                    worstSeconds = seconds;
                    worst = {pass.file, n};
                }
                if (!ok) failures.push_back({pass.file, n});
                bar.Draw(++done);
            }
        }
        bar.Finish();
    }

    if (failures.empty()) {
        out << "LANGUAGE " << *language << " SUCCESS\n";
    } else {
        out << "FAILED LEVELS IN " << *language << "\n";
        for (const Failure& failure : failures) out << failure.file << ' ' << failure.level << "\n";
    }
    char times[160];
    std::snprintf(times, sizeof times,
                  "%zu levels (%zu chapter, %zu daily), %zu failed; mean %.3f ms, worst %.3f ms", total,
                  lists.levelsChapters.size(), lists.levelsDailyChallenge.size(), failures.size(),
                  total == 0 ? 0.0 : totalSeconds / static_cast<double>(total) * 1e3, worstSeconds * 1e3);
    out << times;
    if (worst.level > 0) out << " (" << worst.file << ' ' << worst.level << ')';
    out << "\n";
    out.flush();
    return failures.empty() ? 0 : 1;
}

}  // namespace Glyphor::Tools
