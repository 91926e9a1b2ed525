#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Engine.h"

namespace engine {

/// Settings of a headless host.
struct TestHostSettings {
    /// Seconds per frame when a call gives none.
    float frameTime = 1.0f / 60.0f;
    /// Persistent data folder; empty makes a fresh temporary folder, removed with the host.
    std::string dataDir;
    /// Shipped assets folder; empty means the engine's usual lookup.
    std::string assetsDir;
    /// Passed through to the engine's settings.
    std::vector<std::string> args;
    /// The random source's seed, so runs repeat.
    std::uint32_t randomSeed = 1;
    /// The clock starts fixed here (UTC) and runs on with the frames; the local zone is UTC+offset.
    DateTime startUtc = DateTime::FromParts(2026, 3, 2, 12, 0, 0);
    int localOffsetMinutes = 0;
};

/// A deterministic engine run without a window: a fresh engine context whose frames advance only
/// when told, by exact steps, with a seeded random source and a fixed clock. Input and other
/// per-frame injections run in the input phase. URLs are logged, never opened.
class TestHost {
public:
    explicit TestHost(TestHostSettings settings = {});
    ~TestHost();
    TestHost(const TestHost&) = delete;
    TestHost& operator=(const TestHost&) = delete;

    Engine& engine() { return *engine_; }
    const std::string& dataDir() const { return dataDir_; }

    /// Runs one frame of dt seconds (the default frame time when negative).
    void RunFrame(float dt = -1.0f);
    void RunFrames(int count, float dt = -1.0f);
    /// Runs frames of dt until at least `seconds` of unscaled time have passed.
    void RunFor(float seconds, float dt = -1.0f);
    /// Runs frames until the predicate holds (checked before each frame); false if maxFrames ran out.
    bool RunUntil(const std::function<bool()>& predicate, int maxFrames = 10000, float dt = -1.0f);

    /// Runs `action` in the input phase of the next frame (before Start and Update).
    void Inject(std::function<void()> action);

    void Pause(bool paused) { engine_->SetPaused(paused); }
    void Focus(bool focused) { engine_->SetFocused(focused); }
    /// OnApplicationQuit, then every scene torn down.
    void Quit() { engine_->Shutdown(); }

private:
    float Frame(float dt) const { return dt < 0.0f ? settings_.frameTime : dt; }

    TestHostSettings settings_;
    std::string dataDir_;
    bool ownsDataDir_ = false;
    std::unique_ptr<Engine> engine_;
    std::vector<std::function<void()>> injected_;
    int inputHook_ = 0;
};

}  // namespace engine
