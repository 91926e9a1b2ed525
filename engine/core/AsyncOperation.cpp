#include "engine/core/AsyncOperation.h"

namespace engine {

void AsyncOperation::OnCompleted(std::function<void()> call) const {
    if (!call) return;
    if (state_->done) {
        call();
        return;
    }
    state_->completed.push_back(std::move(call));
}

void AsyncOperation::Complete(bool failed) const {
    if (state_->done) return;
    state_->done = true;
    state_->failed = failed;
    auto calls = std::move(state_->completed);
    state_->completed.clear();
    for (auto& call : calls) call();
}

}  // namespace engine
