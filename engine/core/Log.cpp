/*
 * Sends log lines to one process-wide sink: the installed hook, or standard error when there is
 * none. Info, Warning and Error all go through Write, which checks the switch first and then holds
 * the mutex while the line is delivered. LogCapture is a hook that stores lines for its own
 * lifetime.
 */
#include "engine/core/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace engine {

namespace {

// A function-local static is built on first use, so logging also works during static
// initialization of other files.
std::mutex& LogMutex() {
    static std::mutex mutex;
    return mutex;
}

Log::Hook& CurrentHook() {
    static Log::Hook hook;
    return hook;
}

std::atomic<bool> g_enabled{true};

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "info";
}

}  // namespace

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Log::Write(LogLevel level, std::string_view message) {
    if (!g_enabled.load(std::memory_order_relaxed)) return;
    std::lock_guard lock(LogMutex());
    if (CurrentHook()) {
        // The hook runs with the non-recursive mutex held, so it must not log or call SetHook
        // itself.
        CurrentHook()(level, message);
        return;
    }
    // A string_view need not end in a null character, so the length is passed explicitly.
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()), message.data());
}

void Log::SetHook(Hook hook) {
    std::lock_guard lock(LogMutex());
    CurrentHook() = std::move(hook);
}

void Log::SetEnabled(bool enabled) { g_enabled.store(enabled, std::memory_order_relaxed); }
bool Log::IsEnabled() { return g_enabled.load(std::memory_order_relaxed); }

LogCapture::LogCapture() {
    // The hook captures this, so the object must stay at one address while installed.
    Log::SetHook([this](LogLevel level, std::string_view text) { lines_.push_back({level, std::string(text)}); });
}

// Puts back the standard-error sink, not a hook that was set before the capture.
LogCapture::~LogCapture() { Log::SetHook({}); }

bool LogCapture::Contains(std::string_view text) const {
    for (const auto& line : lines_)
        if (line.text.find(text) != std::string::npos) return true;
    return false;
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    for (const auto& line : lines_)
        if (line.level == level && line.text.find(text) != std::string::npos) return true;
    return false;
}

}  // namespace engine
