/*
 * Runs an engine by hand for tests: the constructor fixes its folder, seed and clock, and the Run
 * methods step it frame by frame. Injected actions queue up until the input hook drains them in
 * the next frame.
 */
#include "engine/backend/headless/TestHost.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {

namespace {

std::string MakeTempDir() {
    std::error_code ec;
    std::filesystem::path base = std::filesystem::temp_directory_path(ec);
    if (ec) base = "/tmp";
    std::string pattern = (base / "glyphor-test-XXXXXX").string();
    std::vector<char> buf(pattern.begin(), pattern.end());
    // mkdtemp overwrites the X characters in place, so it needs a writable buffer ending in a
    // null.
    buf.push_back('\0');
    if (!::mkdtemp(buf.data())) return {};
    return std::string(buf.data());
}

}  // namespace

TestHost::TestHost(TestHostSettings settings) : settings_(std::move(settings)) {
    dataDir_ = settings_.dataDir;
    if (dataDir_.empty()) {
        dataDir_ = MakeTempDir();
        // Only a folder made here is deleted later; one supplied by the caller is left alone.
        ownsDataDir_ = !dataDir_.empty();
    }
    EngineSettings es;
    es.args = settings_.args;
    es.dataDir = dataDir_;
    es.assetsDir = settings_.assetsDir;
    es.randomSeed = settings_.randomSeed;
    engine_ = std::make_unique<Engine>(std::move(es));
    engine_->clock().FixUtc(settings_.startUtc, 0.0);
    engine_->clock().FixLocalOffset(settings_.localOffsetMinutes);
    inputHook_ = engine_->AddFrameHook(FramePhase::Input, [this] {
        // The queue is moved out first, so an action that calls Inject schedules work for the
        // following frame instead of changing the list being iterated.
        auto actions = std::move(injected_);
        injected_.clear();
        for (auto& action : actions) action();
    });
}

TestHost::~TestHost() {
    // The engine goes first, while its data folder and the members used by the input hook still
    // exist.
    engine_.reset();
    if (ownsDataDir_) {
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
    }
}

void TestHost::RunFrame(float dt) {
    engine_->Step(Frame(dt));
}

void TestHost::RunFrames(int count, float dt) {
    for (int i = 0; i < count; ++i) engine_->Step(Frame(dt));
}

void TestHost::RunFor(float seconds, float dt) {
    const double end = engine_->time().unscaledTime + seconds;
    const float step = Frame(dt);
    // A zero step would never reach the end time.
    if (step <= 0.0f) return;
    while (engine_->time().unscaledTime < end) engine_->Step(step);
}

bool TestHost::RunUntil(const std::function<bool()>& predicate, int maxFrames, float dt) {
    for (int i = 0; i < maxFrames; ++i) {
        if (predicate()) return true;
        engine_->Step(Frame(dt));
    }
    // One more check catches a predicate made true by the last frame; with maxFrames 0 it is the
    // only check.
    return predicate();
}

void TestHost::Inject(std::function<void()> action) {
    injected_.push_back(std::move(action));
}

}  // namespace engine
