#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/backend/headless/TestHost.h"
#include "game/saves/PlayerPrefsTovo.h"
#include "game/saves/PlayerProfile.h"
#include "game/services/AnalyticsController.h"
#include "game/services/Firebase_Analytics.h"
#include "game/services/Firebase_RemoteConfig.h"
#include "game/services/ServiceKits.h"
#include "kits/Analytics.h"
#include "kits/RemoteConfig.h"
#include "tests/fixtures/TempFolder.h"

/// Tasks handed to the "main thread", run by the test on its own thread.
class MainQueue {
public:
    void Post(std::function<void()> task) {
        {
            std::lock_guard lock(mutex_);
            tasks_.push_back(std::move(task));
        }
        // Notified after the lock is released, so a woken thread does not run straight into a held
        // mutex.
        wake_.notify_all();
    }
    /// Runs handed-over tasks until `done` holds; false when it does not within ten seconds.
    bool RunUntil(const std::function<bool()>& done) {
        // The deadline is fixed once, so all the waits in one call share the ten seconds.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // The condition is checked on the test's thread between tasks, so a change made on another
        // thread is noticed only once a task is posted after it.
        while (!done()) {
            std::unique_lock lock(mutex_);
            if (!wake_.wait_until(lock, deadline, [this] { return !tasks_.empty(); })) return false;
            auto task = std::move(tasks_.front());
            tasks_.pop_front();
            // Unlocked before the task runs, because the task may itself call Post, which takes
            // the same mutex.
            lock.unlock();
            task();
        }
        return true;
    }

private:
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> tasks_;
};

/// Fresh kits over temporary data and cloud folders, wired into the services.
class ServiceFixture : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = test_support::MakeTempFolder("services");
        ASSERT_FALSE(root_.empty());
        std::filesystem::create_directories(root_ / "data");
        std::filesystem::create_directories(root_ / "cloud");
        // A fixture with an engine of its own already running uses that one.
        if (engine::Engine::CurrentOrNull() == nullptr) ResetProcess();
        PlayerPrefsTovo::Init(root_ / "data");
        remoteOptions_ = kits::RemoteConfigOptions::ForFolders(root_ / "data", root_ / "cloud");
        analyticsOptions_ = kits::AnalyticsOptions::ForFolder(root_ / "data");
        WriteServer("{}");
    }
    void TearDown() override {
        process_.reset();
        remote_.reset();
        analytics_.reset();
        std::filesystem::remove_all(root_);
    }

    /// Starts a new "process": a new engine context on the same data folder, nothing linked or opened.
    void ResetProcess() {
        process_.reset();
        engine::TestHostSettings settings;
        settings.dataDir = (root_ / "data").string();
        process_ = std::make_unique<engine::TestHost>(settings);
    }

    /// Builds the kits from the current options and links them in.
    void StartKits(bool withAnalytics = true, bool withRemote = true) {
        remote_ = withRemote ? std::make_unique<kits::RemoteConfig>(remoteOptions_) : nullptr;
        analytics_ = withAnalytics ? std::make_unique<kits::Analytics>(analyticsOptions_) : nullptr;
        auto& links = Tovo::ServiceKits::Current();
        // The links borrow the kits, which the fixture owns. A kit left out is linked as null.
        links.remoteConfig = remote_.get();
        links.analytics = analytics_.get();
        links.postToMainThread = [this](std::function<void()> task) { main_.Post(std::move(task)); };
        // The wait's length is ignored: a task runs at the next ElapseGameTime, whatever delay was
        // asked for.
        links.runAfterGameTime = [this](float, std::function<void()> task) {
            timers_.push_back(std::move(task));
        };
    }
    /// Lets the pending game-time waits elapse.
    void ElapseGameTime() {
        // The list is moved out first, so a task that starts a new wait adds to an empty list and
        // not to the one being walked. That new wait runs on the next call.
        auto due = std::move(timers_);
        timers_.clear();
        for (auto& task : due) task();
    }

    void WriteServer(const std::string& text) const {
        // The temporary stream closes at the end of the statement, so the text is on disk when
        // this returns. Earlier text is replaced.
        std::ofstream(root_ / "cloud" / "remote_config.json") << text;
    }
    std::vector<nlohmann::json> KitLines() const {
        std::ifstream in(root_ / "data" / "analytics.jsonl");
        std::vector<nlohmann::json> lines;
        // A missing file gives an empty list, and a line that is not JSON throws and fails the
        // test.
        for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
        return lines;
    }

    std::filesystem::path root_;
    std::unique_ptr<engine::TestHost> process_;
    kits::RemoteConfigOptions remoteOptions_;
    kits::AnalyticsOptions analyticsOptions_;
    std::unique_ptr<kits::RemoteConfig> remote_;
    std::unique_ptr<kits::Analytics> analytics_;
    MainQueue main_;
    std::vector<std::function<void()>> timers_;
};
