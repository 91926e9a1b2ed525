#include "game/framework/glyphor/Worker.h"

namespace Glyphor {

bool Worker::Stopped() const {
    std::lock_guard lock(stopLock);
    return stopped;
}

float Worker::Progress() const {
    std::lock_guard lock(progressLock);
    return progress;
}

void Worker::SetProgress(float value) {
    std::lock_guard lock(progressLock);
    progress = value;
}

void Worker::Stop() { stopping.store(true, std::memory_order_release); }

void Worker::Run() {
    try {
        Begin();
        StepLoop();
    } catch (...) {
        SetStopped();
        throw;
    }
    SetStopped();
}

void Worker::RunWithSeed(int seed) {
    try {
        BeginWithSeed(seed);
        StepLoop();
    } catch (...) {
        SetStopped();
        throw;
    }
    SetStopped();
}

void Worker::StepLoop() {
    while (!Stopping()) {
        DoWork();
    }
}

void Worker::SetStopped() {
    {
        std::lock_guard lock(stopLock);
        stopped = true;
    }
    if (OnStopped) {
        OnStopped();
    }
}

}  // namespace Glyphor
