#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <future>
#include <random>
#include <string>

#include "kits/Accounts.h"
#include "kits/TreeDatabase.h"
#include "kits/TreeDatabaseRest.h"

#include <nlohmann/json.hpp>
#include "tests/fixtures/LoopbackHttp.h"
#include "tests/fixtures/TempFolder.h"

namespace {

using namespace std::chrono_literals;
using test_support::HttpReply;
using test_support::HttpRequest;
using test_support::LoopbackHttp;
using test_support::MakeTempFolder;

// Waits (bounded) for a kit's answer on its own thread.
template <class T>
struct Answer {
    std::promise<T> promise;
    std::future<T> future = promise.get_future();
    std::function<void(const T&)> Take() {
        return [this](const T& value) { promise.set_value(value); };
    }
    std::optional<T> Get(std::chrono::milliseconds within = 20s) {
        if (future.wait_for(within) != std::future_status::ready) return std::nullopt;
        return future.get();
    }
};

std::optional<std::string> Write(kits::TreeDatabase& db, const std::string& path, const std::string& text) {
    Answer<std::string> answer;
    db.SetTextAsync(path, text, answer.Take());
    return answer.Get();
}

std::optional<kits::TreeRead> Read(kits::TreeDatabase& db, const std::string& path) {
    Answer<kits::TreeRead> answer;
    db.GetAsync(path, answer.Take());
    return answer.Get();
}

TEST(TreeDatabaseTest, TheEmbeddedStoreKeepsTextsAtPaths) {
    const auto cloud = MakeTempFolder("glyphor-tree");
    auto db = kits::TreeDatabase::Make(kits::TreeDatabaseOptions::ForFolders(cloud));
    EXPECT_EQ(Write(*db, "users/u1/saveData", "{\"coins\":5}\n\"quoted\""), "");
    const auto read = Read(*db, "users/u1/saveData");
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->exists);
    EXPECT_EQ(read->text, "{\"coins\":5}\n\"quoted\"");

    const auto missing = Read(*db, "users/u2/saveData");
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->error, "");
    EXPECT_FALSE(missing->exists);

    // Another device on the same cloud folder sees the same record.
    auto other = kits::TreeDatabase::Make(kits::TreeDatabaseOptions::ForFolders(cloud));
    EXPECT_EQ(Read(*other, "users/u1/saveData")->text, "{\"coins\":5}\n\"quoted\"");

    for (const char* bad : {"", "users//x", "users/../x", "users/a b", "users/x?y", "users/x/"}) {
        EXPECT_FALSE(kits::TreeDatabase::IsValidPath(bad)) << bad;
        EXPECT_NE(Write(*db, bad, "x").value_or(""), "") << bad;
    }
    std::filesystem::remove_all(cloud);
}

TEST(TreeDatabaseTest, ConfiguredOutcomesAndOversizedValues) {
    const auto cloud = MakeTempFolder("glyphor-tree");
    kits::TreeDatabaseOptions options = kits::TreeDatabaseOptions::ForFolders(cloud);
    options.maxValueBytes = 16;
    auto db = kits::TreeDatabase::Make(options);
    EXPECT_NE(Write(*db, "users/u/saveData", std::string(17, 'x')).value_or(""), "");

    ASSERT_TRUE(options.Apply(nlohmann::json{{"outcome", "failure"}}));
    EXPECT_NE(Read(*kits::TreeDatabase::Make(options), "users/u/saveData")->error, "");
    ASSERT_TRUE(options.ApplySwitch("--database=never"));
    auto silent = kits::TreeDatabase::Make(options);
    Answer<kits::TreeRead> never;
    silent->GetAsync("users/u/saveData", never.Take());
    EXPECT_FALSE(never.Get(200ms));
    EXPECT_FALSE(options.Apply(nlohmann::json{{"outcome", "sometimes"}}));
    EXPECT_FALSE(options.ApplySwitch("--database-delay-ms=soon"));
    std::filesystem::remove_all(cloud);
}

// Two processes write the same file at once: every record lands whole.
TEST(TreeDatabaseTest, TwoProcessesWritingAtOnceLoseNothing) {
    const auto cloud = MakeTempFolder("glyphor-tree");
    constexpr int kWrites = 40;
    pid_t children[2];
    for (int c = 0; c < 2; ++c) {
        children[c] = ::fork();
        if (children[c] == 0) {
            auto db = kits::TreeDatabase::Make(kits::TreeDatabaseOptions::ForFolders(cloud));
            bool ok = true;
            for (int i = 0; i < kWrites; ++i) {
                const std::string value = std::string(2000, static_cast<char>('a' + c)) + std::to_string(i);
                ok = Write(*db, "users/p" + std::to_string(c) + "/r" + std::to_string(i), value) ==
                         std::string() &&
                     ok;
                ok = Write(*db, "users/shared/saveData", value) == std::string() && ok;
            }
            ::_exit(ok ? 0 : 1);
        }
    }
    for (pid_t child : children) {
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    auto db = kits::TreeDatabase::Make(kits::TreeDatabaseOptions::ForFolders(cloud));
    for (int c = 0; c < 2; ++c)
        for (int i = 0; i < kWrites; ++i) {
            const auto read = Read(*db, "users/p" + std::to_string(c) + "/r" + std::to_string(i));
            ASSERT_TRUE(read && read->text) << c << " " << i;
            EXPECT_EQ(*read->text, std::string(2000, static_cast<char>('a' + c)) + std::to_string(i));
        }
    const auto shared = Read(*db, "users/shared/saveData");
    ASSERT_TRUE(shared && shared->text);
    EXPECT_EQ(shared->text->size() >= 2001 && shared->text->size() <= 2002, true);
    std::filesystem::remove_all(cloud);
}

// A process killed in the middle of its writes leaves the previous or the new record, never a torn one.
TEST(TreeDatabaseTest, AKilledWriterNeverLeavesATornRecord) {
    const auto cloud = MakeTempFolder("glyphor-tree");
    std::mt19937 random(7);
    std::string last;
    for (int round = 0; round < 24; ++round) {
        const pid_t child = ::fork();
        if (child == 0) {
            auto db = kits::TreeDatabase::Make(kits::TreeDatabaseOptions::ForFolders(cloud));
            for (int i = 0;; ++i) {
                const std::string body = std::string(50000 + i % 7, static_cast<char>('a' + i % 26));
                Write(*db, "users/k/saveData", std::to_string(body.size()) + ":" + body);
            }
        }
        ::usleep(static_cast<useconds_t>(std::uniform_int_distribution<int>(2000, 40000)(random)));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        auto db = kits::TreeDatabase::Make(kits::TreeDatabaseOptions::ForFolders(cloud));
        const auto read = Read(*db, "users/k/saveData");
        ASSERT_TRUE(read) << round;
        ASSERT_EQ(read->error, "") << round;
        if (!read->text) continue;  // killed before the first write finished
        const size_t colon = read->text->find(':');
        ASSERT_NE(colon, std::string::npos);
        const std::string body = read->text->substr(colon + 1);
        EXPECT_EQ(std::to_string(body.size()), read->text->substr(0, colon))
            << "torn record in round " << round;
        EXPECT_EQ(body.find_first_not_of(body[0]), std::string::npos) << "mixed record in round " << round;
    }
    std::filesystem::remove_all(cloud);
}

TEST(TreeDatabaseRestTest, SpeaksTheHostedDatabasesRestShape) {
    std::map<std::string, std::string> stored;
    std::mutex mutex;
    LoopbackHttp server([&](const HttpRequest& request) {
        std::lock_guard lock(mutex);
        if (request.method == "PUT") {
            stored[request.target] = request.body;
            return HttpReply{200, request.body};
        }
        const auto it = stored.find(request.target);
        return HttpReply{200, it == stored.end() ? "null" : it->second};
    });
    kits::TreeDatabaseOptions options;
    ASSERT_TRUE(options.ApplySwitch("--database-url=" + server.Url() + "/"));
    auto db = kits::TreeDatabase::Make(options, [] { return std::string("token-123"); });
    EXPECT_EQ(Write(*db, "users/u9/saveData", "say \"hi\"\n"), "");
    const auto read = Read(*db, "users/u9/saveData");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->text, "say \"hi\"\n");
    EXPECT_FALSE(Read(*db, "users/none/saveData")->exists);
    const auto requests = server.Requests();
    ASSERT_GE(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "PUT");
    EXPECT_EQ(requests[0].target, "/users/u9/saveData.json");
    EXPECT_EQ(requests[0].body, R"("say \"hi\"\n")");
    EXPECT_NE(requests[0].headers.find("Authorization: Bearer token-123"), std::string::npos);
}

TEST(TreeDatabaseRestTest, ErrorsGarbageSilenceAndForeignAddressesAreFailures) {
    struct Case {
        const char* name;
        HttpReply reply;
        bool exists;
        bool failed;
        bool text;
    };
    const Case cases[] = {
        {"server error", {500, "{\"error\":\"boom\"}"}, false, true, false},
        {"not JSON", {200, "<html>"}, false, true, false},
        {"not a text", {200, "{\"a\":1}"}, true, false, false},
        {"cut off", {0, "", "HTTP/1.1 200 OK\r\nContent-Length: 50\r\n\r\n\"abc"}, false, true, false},
        {"a text", {200, "\"abc\""}, true, false, true},
    };
    for (const Case& c : cases) {
        LoopbackHttp server([&](const HttpRequest&) { return c.reply; });
        kits::TreeDatabaseOptions options;
        options.url = server.Url();
        options.timeout = 2s;
        auto db = kits::TreeDatabase::Make(options);
        const auto read = Read(*db, "users/u/saveData");
        ASSERT_TRUE(read) << c.name;
        EXPECT_EQ(!read->error.empty(), c.failed) << c.name << ": " << read->error;
        EXPECT_EQ(read->exists, c.exists) << c.name;
        EXPECT_EQ(read->text.has_value(), c.text) << c.name;
    }
    LoopbackHttp silent([](const HttpRequest&) { return HttpReply{200, "", "", true}; });
    kits::TreeDatabaseOptions options;
    options.url = silent.Url();
    options.timeout = 300ms;
    const auto timedOut = Read(*kits::TreeDatabase::Make(options), "users/u/saveData");
    ASSERT_TRUE(timedOut);
    EXPECT_NE(timedOut->error, "");

    for (const char* url :
         {"http://example.com", "ftp://127.0.0.1", "file:///etc/passwd", "http://127.0.0.1.example.com"}) {
        EXPECT_FALSE(kits::TreeDatabaseRest::IsAllowedUrl(url)) << url;
        options.url = url;
        EXPECT_NE(Read(*kits::TreeDatabase::Make(options), "users/u/saveData")->error, "") << url;
    }
}

TEST(AccountsTest, OneStableUserPerAccountAcrossDevicesAndRuns) {
    const auto cloud = MakeTempFolder("glyphor-cloud");
    const auto deviceA = MakeTempFolder("glyphor-a");
    const auto deviceB = MakeTempFolder("glyphor-b");
    std::string uid;
    {
        kits::Accounts a(kits::AccountsOptions::ForFolders(deviceA, cloud));
        a.SetClock([] { return std::int64_t{1000}; });
        EXPECT_FALSE(a.CurrentUser());
        Answer<kits::SignInResult> first;
        a.SignInWithAccountAsync("ana@example.org", first.Take());
        const auto result = first.Get();
        ASSERT_TRUE(result && result->user);
        EXPECT_TRUE(result->user->isNewUser);
        EXPECT_EQ(result->user->email, "ana@example.org");
        uid = result->user->uid;
        EXPECT_EQ(uid.size(), 28u);
    }
    {
        kits::Accounts again(kits::AccountsOptions::ForFolders(deviceA, cloud));
        ASSERT_TRUE(again.CurrentUser());
        EXPECT_EQ(again.CurrentUser()->uid, uid);
        again.SignOut();
    }
    EXPECT_FALSE(kits::Accounts(kits::AccountsOptions::ForFolders(deviceA, cloud)).CurrentUser());

    kits::AccountsOptions optionsB = kits::AccountsOptions::ForFolders(deviceB, cloud);
    ASSERT_TRUE(optionsB.ApplySwitch("--account=ana@example.org"));
    kits::Accounts b(optionsB);
    b.SetClock([] { return std::int64_t{5000}; });
    Answer<kits::SignInResult> second;
    b.SignInWithAccountAsync("", second.Take());
    const auto result = second.Get();
    ASSERT_TRUE(result && result->user);
    EXPECT_EQ(result->user->uid, uid);
    EXPECT_FALSE(result->user->isNewUser);
    EXPECT_EQ(result->user->lastSignInTimestampMs - result->user->creationTimestampMs, 4000);
    for (const auto& folder : {cloud, deviceA, deviceB}) std::filesystem::remove_all(folder);
}

TEST(AccountsTest, ConfiguredOutcomes) {
    const auto folder = MakeTempFolder("glyphor-acc");
    struct Case {
        const char* outcome;
        kits::SignInStatus status;
    };
    for (const Case& c :
         {Case{"failure", kits::SignInStatus::Failed}, Case{"refuse", kits::SignInStatus::Cancelled}}) {
        kits::AccountsOptions options = kits::AccountsOptions::ForFolders(folder, folder);
        ASSERT_TRUE(options.Apply(nlohmann::json{{"outcome", c.outcome}, {"account", "bo"}}));
        kits::Accounts accounts(options);
        Answer<kits::SignInResult> answer;
        accounts.SignInWithAccountAsync("", answer.Take());
        const auto result = answer.Get();
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, c.status) << c.outcome;
        EXPECT_FALSE(accounts.CurrentUser());
    }
    kits::AccountsOptions options = kits::AccountsOptions::ForFolders(folder, folder);
    kits::Accounts noName(options);
    Answer<kits::SignInResult> unnamed;
    noName.SignInWithAccountAsync("", unnamed.Take());
    EXPECT_EQ(unnamed.Get()->status, kits::SignInStatus::Failed);
    ASSERT_TRUE(options.Apply(nlohmann::json{{"available", false}}));
    Answer<std::string> status;
    kits::Accounts unavailable(options);
    unavailable.CheckDependenciesAsync(status.Take());
    EXPECT_EQ(status.Get(), "unavailable");
    // An unreadable session file signs the player out rather than failing the start.
    test_support::WriteWholeFile(folder / "account_session.json", "{\"uid\": [1,2");
    EXPECT_FALSE(kits::Accounts(kits::AccountsOptions::ForFolders(folder, folder)).CurrentUser());
    std::filesystem::remove_all(folder);
}

}  // namespace
