/*
 * Runs a job once on a detached thread that shares ownership of the worker.
 */
#include "game/framework/zentu/Worker.h"

#include <exception>
#include <string>
#include <thread>
#include <utility>

#include "engine/core/Log.h"

namespace zentu {

void Worker::StartWorker() {
    // Taken before the flag is set, so a throw for an unowned worker does not use up its single
    // run.
    std::shared_ptr<Worker> self = shared_from_this();
    if (started.exchange(true)) return;  // one worker serves one run
    std::thread([self = std::move(self)] {
        try {
            self->Run();
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("[Worker] The job failed: ") + e.what());
        } catch (...) {
            engine::Log::Error("[Worker] The job failed");
        }
    }).detach();
}

}  // namespace zentu
