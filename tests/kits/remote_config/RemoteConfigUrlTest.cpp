#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <future>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "kits/RemoteConfig.h"
#include "tests/game/content/LoopbackHttpServer.h"

namespace {

kits::FetchStatus Fetch(kits::RemoteConfig& kit) {
    std::promise<kits::FetchStatus> status;
    kit.FetchAsync([&status](kits::FetchStatus s) { status.set_value(s); });
    auto answer = status.get_future();
    EXPECT_EQ(answer.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    return answer.get();
}

TEST(RemoteConfigUrl, ServerValuesComeFromTheUrlAndABadAnswerIsAFailedFetch) {
    LoopbackHttpServer server({{"/values", R"({"PRICE_HINT": 75, "VERSION_ANDROID": "1.6.0"})"},
                               {"/broken", "{not json"},
                               {"/list", "[1, 2]"}});
    ASSERT_NE(server.port(), 0);
    struct Case {
        const char* path;
        kits::FetchStatus status;
    };
    const Case cases[] = {
        {"/values", kits::FetchStatus::Success},
        {"/missing", kits::FetchStatus::Failure},
        {"/broken", kits::FetchStatus::Failure},
        {"/list", kits::FetchStatus::Failure},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        kits::RemoteConfigOptions options;
        ASSERT_TRUE(options.ApplySwitch("--remote-config-url=" + server.Url(c.path)));
        kits::RemoteConfig kit(options);
        EXPECT_EQ(Fetch(kit), c.status);
        kit.ActivateAsync();
        EXPECT_EQ(kit.GetValue("PRICE_HINT").Text(), c.status == kits::FetchStatus::Success ? "75" : "");
    }
}

TEST(RemoteConfigUrl, APasswordInTheUrlNeverReachesTheLog) {
    LoopbackHttpServer server({});
    ASSERT_NE(server.port(), 0);
    kits::RemoteConfigOptions options;
    options.serverUrl = "http://player:hunter2@127.0.0.1:" + std::to_string(server.port()) + "/missing";
    kits::RemoteConfig kit(options);
    engine::LogCapture log;
    EXPECT_EQ(Fetch(kit), kits::FetchStatus::Failure);
    EXPECT_TRUE(log.Contains("127.0.0.1"));
    EXPECT_FALSE(log.Contains("hunter2"));
}

TEST(RemoteConfigUrl, AServerThatNeverAnswersFailsWithinTheTimeOut) {
    // Listening, so the connection is taken, but nobody ever answers it.
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(listener, 4), 0);
    ASSERT_EQ(::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length), 0);
    kits::RemoteConfigOptions options;
    ASSERT_TRUE(options.Apply(nlohmann::json{
        {"serverUrl", "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/values"},
        {"timeoutMs", 300}}));
    kits::RemoteConfig kit(options);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Fetch(kit), kits::FetchStatus::Failure);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    ::close(listener);
}

}  // namespace
