#pragma once

#include <atomic>
#include <functional>
#include <mutex>

namespace Glyphor {

/// Background job run step by step until it stops. One object serves one run:
/// the stop flags only ever go from false to true.
class Worker {
public:
    Worker() = default;
    virtual ~Worker() = default;
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    /// True once a stop was requested; safe to read from any thread.
    bool Stopping() const { return stopping.load(std::memory_order_acquire); }
    /// True once the run has ended; safe to read from any thread. Reading true
    /// makes every write the job made before ending visible to the reader.
    bool Stopped() const;
    /// Progress value for observers; safe from any thread.
    float Progress() const;
    void SetProgress(float value);

    /// Requests a stop and returns at once; the run ends after the current step.
    void Stop();
    /// Runs the job on the calling thread (the entry given to a new thread):
    /// Begin, then steps until stopped. An exception from a step passes on
    /// after the worker is marked stopped, so a thread running it must catch it
    /// or the process terminates.
    void Run();
    /// Runs the job on the calling thread from a seed; returns when it has ended.
    void RunWithSeed(int seed);

    /// Invoked once on the worker's thread when the run has ended; may be empty.
    std::function<void()> OnStopped;

protected:
    /// One step of the job.
    virtual void DoWork() = 0;
    /// Prepares a run without a seed.
    virtual void Begin() = 0;
    /// Prepares a run from a seed.
    virtual void BeginWithSeed(int seed) = 0;
    /// Marks the run finished and invokes OnStopped outside the lock.
    virtual void SetStopped();

private:
    void StepLoop();

    // The stop request is read before every search step of the board generator,
    // so it is an atomic flag rather than a mutex; release/acquire gives the same
    // ordering a lock would. The finished flag keeps its lock: it hands over results.
    mutable std::mutex stopLock;
    mutable std::mutex progressLock;
    std::atomic<bool> stopping{false};
    bool stopped = false;
    float progress = 0.0f;
};

}  // namespace Glyphor
