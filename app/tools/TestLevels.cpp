/*
 * Searches for a board for the chapter and daily levels of one language and reports the levels
 * that end without one. Arguments are parsed first, then both word lists are loaded and turned
 * into one list of tasks, chapter levels before daily ones. Helper threads and the calling thread
 * take tasks from a shared counter; after the join the calling thread reads the results, tries
 * levels without a board again and collects the failures. The progress bar and the log hook share
 * the error stream, so a log line wipes the bar before it is printed.
 */
#include "app/tools/TestLevels.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "app/glyphor/LaunchSettings.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/content/LevelBuilderUtilitiesRuntime.h"
#include "game/content/LevelContentCheck.h"
#include "game/content/LevelWordLists.h"

namespace Glyphor::Tools {

namespace {

constexpr int kUsageError = 2;
constexpr int kWriteError = 3;
constexpr unsigned kMaxJobs = 8;
constexpr int kBarWidth = 40;

// A one-line bar redrawn in place; whoever writes a line of their own interrupts it first.
class ProgressBar {
public:
    ProgressBar(std::ostream& err, size_t total) : err_(err), total_(total) {}

    // Prints only when the whole percentage changes: 50 of 200 levels is 25 percent and fills 10
    // of the 40 cells, while 51 of 200 is still 25 and prints nothing. A total of 0 counts as 100
    // percent, which avoids dividing by zero.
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
        // line_ starts with a carriage return that takes up no column, hence one blank fewer than
        // its size.
        err_ << '\r' << std::string(line_.size() - 1, ' ') << '\r';
        line_.clear();
        // Forgetting the percentage makes the next Draw print again even when it has not moved.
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
    std::string invalid;  // why the line is invalid content; empty when it merely has no board
};

}  // namespace

int RunTestLevels(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
    std::optional<std::string> language;
    engine::EngineSettings settings = glyphor_app::GameEngineSettings();
    // hardware_concurrency may return 0 when the count is unknown; the clamp turns that into 1.
    int jobs = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, kMaxJobs));
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--assets" && i + 1 < args.size()) {
            settings.assetsDir = args[++i];
        } else if (args[i] == "--jobs" && i + 1 < args.size()) {
            const std::string& value = args[++i];
            // The number must use up the whole value: "4x" stops short of the end and is refused,
            // as are 0 and 9.
            auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), jobs);
            if (error != std::errc() || end != value.data() + value.size() || jobs < 1 ||
                jobs > static_cast<int>(kMaxJobs)) {
                // An empty language doubles as the sign of bad arguments, so this leads to the
                // usage message below even when a language was already read.
                language.reset();
                break;
            }
        } else if (!language && !args[i].empty() && args[i][0] != '-') {
            language = args[i];
        } else {
            language.reset();
            break;
        }
    }
    if (!language) {
        err << "glyphor-tools test-levels: expected LANG [--assets DIR] [--jobs 1-" << kMaxJobs << "]\n";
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
    const std::optional<std::string> chapterText = lists.GetChapterFile();
    const std::optional<std::string> dailyText = lists.GetDailyChallengeFile();
    if (!chapterText || !dailyText) {
        err << "glyphor-tools test-levels: no chapter or daily word list for \"" << *language << "\" in "
            << engine::Application::assetsPath() << "\n";
        return kUsageError;
    }
    lists.ParseAllLevelFiles();

    struct Pass {
        std::string_view file;
        FileGameMode mode;
        size_t count;  // a final line feed starts no level here
    };
    const Pass passes[] = {{"chapter", FileGameMode::CHAPTER, LevelContentCheck::CountLines(*chapterText)},
                           {"daily", FileGameMode::DAILYCHALLENGE, LevelContentCheck::CountLines(*dailyText)}};
    const size_t total = passes[0].count + passes[1].count;
    std::vector<Failure> failures;
    double totalSeconds = 0.0;
    double worstSeconds = 0.0;
    Failure worst{"", 0, {}};
    {
        ProgressBar bar(err, total);
        LogToStream logs(err, bar);
        bar.Draw(0);
        // Every level's own generator run, spread over the jobs (each run stands alone and reads
        // the lists only); the results are then taken in order on this thread.
        struct Task {
            const Pass* pass;
            int level;
            std::optional<std::string> invalid;  // lines no word-wheel level can come from: never searched
            bool hasBoard = false;
            double seconds = 0.0;
        };
        std::vector<Task> tasks;
        tasks.reserve(total);
        for (const Pass& pass : passes) {
            const std::vector<LevelWordLists::WordList>& levels = lists.GetLevels(pass.mode);
            // The smaller size keeps n - 1 inside the parsed list and leaves out entries past the
            // counted lines.
            const int count = static_cast<int>(std::min(pass.count, levels.size()));
            for (int n = 1; n <= count; ++n)
                tasks.push_back({&pass, n, LevelContentCheck::InvalidReason(levels[static_cast<size_t>(n) - 1])});
        }
        const auto run = [&lists](Task& task) {
            // hasBoard stays false here, so the collecting loop must test invalid first.
            if (task.invalid) return;
            const auto start = std::chrono::steady_clock::now();
            const LevelWordLists::WordList& words = lists.GetLevels(task.pass->mode)[static_cast<size_t>(task.level) - 1];
            const int index = task.level - 1;
            // Levels 6, 11, 16 and so on count as bonus levels; level 1 has index 0, which also
            // divides by 5, so it is ruled out separately.
            const bool bonus = task.level > 1 && index % 5 == 0;
            task.hasBoard =
                lists.FinishedCreatingLevel(LevelBuilderUtilitiesRuntime::GetLetters(words), words, index, bonus)
                    .has_value();
            task.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        };
        // The increment hands each index to exactly one thread, so no two threads write the same
        // task. The task vector must not grow while the workers run.
        std::atomic<size_t> next{0};
        std::atomic<size_t> finished{0};
        const auto work = [&] {
            for (size_t i = next++; i < tasks.size(); i = next++) {
                run(tasks[i]);
                ++finished;
            }
        };
        std::vector<std::thread> helpers;
        // Counting starts at 1 because the calling thread is itself a worker; one job means no
        // helper.
        for (int j = 1; j < jobs; ++j) helpers.emplace_back(work);
        // This thread works too, drawing the bar between its levels.
        for (size_t i = next++; i < tasks.size(); i = next++) {
            run(tasks[i]);
            bar.Draw(++finished);
        }
        // The joins must come before the loop below: hasBoard and seconds are plain fields, and
        // joining is what makes the helpers' writes visible here.
        for (std::thread& helper : helpers) helper.join();
        // Helpers may finish after this thread's last drawing, so the bar is brought up to the
        // final count.
        bar.Draw(finished);
        for (Task& task : tasks) {
            if (task.invalid) {
                failures.push_back({task.pass->file, task.level, std::move(*task.invalid)});
                continue;
            }
            totalSeconds += task.seconds;
            if (task.seconds > worstSeconds) {
                worstSeconds = task.seconds;
                worst = {task.pass->file, task.level, {}};
            }
            // A level without a board goes through the test run's own check, which records and logs it.
            if (!task.hasBoard && !lists.GetLevelFromFileIndexTesting(task.level, task.pass->mode))
                failures.push_back({task.pass->file, task.level, {}});
        }
        bar.Finish();
    }

    if (failures.empty()) {
        out << "LANGUAGE " << *language << " SUCCESS\n";
    } else {
        out << "FAILED LEVELS IN " << *language << "\n";
        for (const Failure& failure : failures) {
            out << failure.file << ' ' << failure.level;
            if (!failure.invalid.empty()) out << " invalid content: " << failure.invalid;
            out << "\n";
        }
    }
    char times[160];
    // The mean divides by all counted lines, and lines never searched add no time: three searches
    // of 2 ms and one invalid line give 1.5 ms.
    std::snprintf(times, sizeof times,
                  "%zu levels (%zu chapter, %zu daily), %zu failed; mean %.3f ms, worst %.3f ms", total,
                  passes[0].count, passes[1].count, failures.size(),
                  total == 0 ? 0.0 : totalSeconds / static_cast<double>(total) * 1e3, worstSeconds * 1e3);
    out << times;
    // Level numbers start at 1, so 0 means that no timed level was recorded.
    if (worst.level > 0) out << " (" << worst.file << ' ' << worst.level << ')';
    out << "\n";
    // Flushing first brings out a failure on buffered text; a failed write takes precedence over
    // failed levels in the exit status.
    out.flush();
    if (!out) {
        err << "glyphor-tools test-levels: cannot write the output\n";
        return kWriteError;
    }
    return failures.empty() ? 0 : 1;
}

}  // namespace Glyphor::Tools
