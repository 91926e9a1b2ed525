#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

/// Process-wide log. Thread-safe; lines go to standard error unless a hook takes them.
class Log {
public:
    /// Receives every line that passes the switch; replaces the standard-error sink while set.
    using Hook = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    /// Installs a hook (an empty function restores the standard-error sink).
    static void SetHook(Hook hook);
    /// Turns logging off or on; off drops every line, hook included.
    static void SetEnabled(bool enabled);
    static bool IsEnabled();
};

/// Collects log lines for the lifetime of a scope; tests use it to check what was reported.
class LogCapture {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& Lines() const { return lines_; }
    /// True if any captured line of the level (or any level) contains the text.
    bool Contains(std::string_view text) const;
    bool Contains(LogLevel level, std::string_view text) const;
    void Clear() { lines_.clear(); }

private:
    std::vector<Line> lines_;
};

}  // namespace engine
