/*
 * Runs the completion callbacks of an operation once, whether they were registered before or after
 * it finished.
 */
#include "engine/core/AsyncOperation.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {

// An exception is logged and stops here, so one throwing callback cannot keep the others from
// running.
void RunGuarded(const std::function<void()>& call) {
    try {
        call();
    } catch (const std::exception& e) {
        Log::Error(std::string("Exception in a completion callback: ") + e.what());
    } catch (...) {
        Log::Error("Exception in a completion callback");
    }
}

}  // namespace

void AsyncOperation::OnCompleted(std::function<void()> call) const {
    if (!call) return;
    if (state_->done) {
        RunGuarded(call);
        return;
    }
    state_->completed.push_back(std::move(call));
}

void AsyncOperation::Complete(bool failed) const {
    if (state_->done) return;
    // Set before the callbacks run: one that registers another gets it run at once, and a nested
    // Complete() returns early.
    state_->done = true;
    state_->failed = failed;
    auto calls = std::move(state_->completed);
    state_->completed.clear();
    for (auto& call : calls) RunGuarded(call);
}

}  // namespace engine
