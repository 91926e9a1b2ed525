/*
 * Checks that actions posted to the main-thread queue run on the main thread, in posting order,
 * and only when a frame runs. Each test builds a headless TestHost, posts work through the shared
 * queue or the static Post, then steps a frame to drain it. Posting and running must not block
 * each other, and one failing action must not stop the rest.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "engine/backend/headless/TestHost.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"

using testing::ElementsAre;

TEST(MainThreadQueue, WorkPostedFromAnotherThreadRunsOnTheMainLoopInOrder) {
    engine::TestHost host;
    std::vector<int> seen;
    std::thread::id mainId = std::this_thread::get_id();
    bool allOnMain = true;
    // The worker copies this shared pointer, so it holds its own reference to the queue while
    // posting.
    std::shared_ptr<engine::MainThreadQueue> queue = engine::MainThread::Queue();
    std::thread worker([queue, &seen, &allOnMain, mainId] {
        for (int i = 0; i < 100; ++i)
            queue->Post([i, &seen, &allOnMain, mainId] {
                allOnMain = allOnMain && std::this_thread::get_id() == mainId;
                seen.push_back(i);
            });
    });
    // Joining first means all 100 posts are done, and it lets this thread read seen without a
    // lock.
    worker.join();
    EXPECT_TRUE(seen.empty()) << "nothing runs until a frame";
    host.RunFrames(1);
    ASSERT_EQ(seen.size(), 100u);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(seen[static_cast<std::size_t>(i)], i);
    EXPECT_TRUE(allOnMain);
}

TEST(MainThreadQueue, PostsFromInsideAnActionRunInTheSameFrameAndFailuresAreLogged) {
    engine::TestHost host;
    std::vector<std::string> seen;
    engine::MainThread::Post([&] {
        seen.push_back("first");
        engine::MainThread::Post([&] { seen.push_back("nested"); });
        throw std::runtime_error("bad action");
    });
    engine::MainThread::Post([&] { seen.push_back("second"); });
    engine::LogCapture log;
    host.RunFrames(1);
    // The nested action goes behind "second", which was already queued, and the throw stops
    // neither of them.
    EXPECT_THAT(seen, ElementsAre("first", "second", "nested"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "bad action"));
}

TEST(MainThreadQueue, APostingThreadNeverWaitsForMainThreadWork) {
    engine::TestHost host;
    std::shared_ptr<engine::MainThreadQueue> queue = engine::MainThread::Queue();
    std::atomic<bool> posted{false};
    std::thread worker;
    // The action starts a thread that posts while the action is still running on the main thread;
    // with the lock held during the run this would deadlock.
    queue->Post([&] {
        worker = std::thread([&] {
            queue->Post([] {});
            posted = true;
        });
        while (!posted) std::this_thread::yield();
    });
    host.RunFrames(1);
    worker.join();
    EXPECT_TRUE(posted);
}
