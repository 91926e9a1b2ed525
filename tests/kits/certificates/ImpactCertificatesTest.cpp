#include "kits/ImpactCertificates.h"

#include <chrono>
#include <future>
#include <memory>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/fixtures/ScriptedHttpServer.h"
#include "tests/fixtures/TempFolder.h"

namespace {

using kits::CertificateOutcome;
using kits::ImpactCertificateOptions;
using kits::ImpactCertificateRecord;
using kits::ImpactCertificates;
using Answer = std::optional<ImpactCertificateRecord>;

class ImpactCertificatesTest : public ::testing::Test {
protected:
    void SetUp() override { data_ = test_support::MakeTempFolder("certkit"); }
    void TearDown() override { std::filesystem::remove_all(data_); }

    // The values follow the order of the request's fields: quantity, name, remote user id, email
    // and the sandbox flag. The client test looks for the same values in the posted JSON.
    static kits::ImpactCertificateRequest Request() {
        return {1, "Alice Moss", "install-7f3a", "alice@example.org", true};
    }
    /// The answer, or nullopt inside nullopt when none came within the bound.
    static std::optional<Answer> Ask(ImpactCertificates& kit, std::chrono::milliseconds bound) {
        // Shared between this function and the callback. If the wait runs out and Ask returns, a
        // late answer still finds a live promise to set.
        auto done = std::make_shared<std::promise<Answer>>();
        auto future = done->get_future();
        kit.Request(Request(), [done](Answer a) { done->set_value(std::move(a)); });
        if (future.wait_for(bound) != std::future_status::ready) return std::nullopt;
        return future.get();
    }

    std::filesystem::path data_;
};

TEST_F(ImpactCertificatesTest, StandInIssuesStableIdsWithAPictureInItsFolder) {
    ImpactCertificates kit(ImpactCertificateOptions::ForFolder(data_));
    const auto first = Ask(kit, std::chrono::seconds(10));
    // The first test asks whether an answer came at all, the second whether it holds a
    // certificate.
    ASSERT_TRUE(first && *first);
    const ImpactCertificateRecord& r = **first;
    EXPECT_EQ(r.name_on_certificate, "Alice Moss");
    EXPECT_EQ(r.impact_qty, 1);
    EXPECT_EQ(r.remote_user_id, "install-7f3a");
    ASSERT_TRUE(r.certificate_url.starts_with("file://"));
    const std::filesystem::path png = r.certificate_url.substr(7);
    const std::string bytes = test_support::ReadWholeFile(png);
    ASSERT_GT(bytes.size(), 100u);
    // The eight bytes that begin every PNG file, compared with an explicit length.
    EXPECT_EQ(bytes.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    EXPECT_LT(bytes.size(), 30000u) << "a palette picture stays small";
    EXPECT_TRUE(kit.IsOpenableLink(r.certificate_url));

    // A new kit on the same folder (a restart) carries on the sequence: ids are never reused.
    ImpactCertificates again(ImpactCertificateOptions::ForFolder(data_));
    // The new kit has no memory of the first, so a different id here must come from what the
    // folder holds.
    const auto second = Ask(again, std::chrono::seconds(10));
    ASSERT_TRUE(second && *second);
    EXPECT_NE((*second)->certificate_id, r.certificate_id);
    EXPECT_TRUE(std::filesystem::exists(png)) << "the first picture stays";
}

TEST_F(ImpactCertificatesTest, StandInFailsSendsGarbageOrNeverAnswersAsConfigured) {
    for (const char* outcome : {"failure", "garbage"}) {
        SCOPED_TRACE(outcome);
        auto options = ImpactCertificateOptions::ForFolder(data_);
        ASSERT_TRUE(options.ApplySwitch(std::string("--certificates=") + outcome));
        ImpactCertificates kit(options);
        const auto answer = Ask(kit, std::chrono::seconds(10));
        // A failure and an unreadable reply both still call back, and they look the same to the
        // caller: an answer without a certificate.
        ASSERT_TRUE(answer) << "it answers";
        EXPECT_FALSE(*answer) << "with nothing";
    }
    auto options = ImpactCertificateOptions::ForFolder(data_);
    ASSERT_TRUE(options.Apply(nlohmann::json{{"outcome", "never"}}));
    ImpactCertificates kit(options);
    // Here the outer optional is empty, as no callback came. The bound is short because this wait
    // runs to its end.
    EXPECT_FALSE(Ask(kit, std::chrono::milliseconds(200)));
}

TEST_F(ImpactCertificatesTest, ClientPostsTheRequestAndReadsOnlyACertificateBack) {
    ImpactCertificateRecord served;
    served.certificate_id = "cert-991";
    served.certificate_url = "https://impact.example.org/c/991";
    served.name_on_certificate = "Alice Moss";
    // The served quantity is 3 while the request asks for 1, so the check below proves that the
    // record was read from the reply and not copied from the request.
    served.impact_qty = 3;
    served.allocation_id = "alloc-5";
    served.impact_status = "{\"state\":\"planted\"}";
    struct Case {
        const char* name;
        test_support::ScriptedHttpServer::Answer answer;
        bool certificate;
    };
    // Each case gives the status and body the server replies with, and whether a certificate
    // should come of it. The last one is valid JSON with status 200 but has no certificate id, and
    // that alone makes it count as nothing.
    const Case cases[] = {
        {"answering", {200, kits::ImpactCertificateJson(served)}, true},
        {"failing", {500, "{\"error\":\"down\"}"}, false},
        {"garbage", {200, "<html>teapot"}, false},
        {"no id", {200, "{\"certificate_url\":\"https://x\"}"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new server for each case, so its list of bodies starts empty.
        test_support::ScriptedHttpServer server(c.answer);
        auto options = ImpactCertificateOptions::ForFolder(data_);
        ASSERT_TRUE(options.ApplySwitch("--certificates-url=" + server.Url()));
        ImpactCertificates kit(options);
        const auto answer = Ask(kit, std::chrono::seconds(20));
        ASSERT_TRUE(answer);
        ASSERT_EQ(answer->has_value(), c.certificate);
        if (c.certificate) {
            EXPECT_EQ((*answer)->certificate_id, "cert-991");
            EXPECT_EQ((*answer)->impact_qty, 3);
            EXPECT_EQ((*answer)->allocation_id, "alloc-5");
            EXPECT_EQ((*answer)->impact_status, "{\"state\":\"planted\"}");
        }
        const auto bodies = server.Bodies();
        // Exactly one post in every case: a 500 or an unreadable reply is not followed by a second
        // try.
        ASSERT_EQ(bodies.size(), 1u);
        const auto sent = nlohmann::json::parse(bodies.front());
        EXPECT_EQ(sent["impact_qty"], 1);
        EXPECT_EQ(sent["name_on_certificate"], "Alice Moss");
        EXPECT_EQ(sent["remote_user_id"], "install-7f3a");
        EXPECT_EQ(sent["email"], "alice@example.org");
        EXPECT_EQ(sent["sandbox"], true);
    }
}

TEST_F(ImpactCertificatesTest, ASilentServiceEndsInNothingWithinTheTimeout) {
    // The third value makes the server stay silent, so only the kit's own time-out can end the
    // request.
    test_support::ScriptedHttpServer server({200, "", true});
    auto options = ImpactCertificateOptions::ForFolder(data_);
    ASSERT_TRUE(options.Apply(nlohmann::json{{"url", server.Url()}, {"timeoutMs", 300}}));
    ImpactCertificates kit(options);
    // 20 seconds is far more than the 300 ms time-out, so an answer within it comes from the kit
    // giving up, not from this wait.
    const auto answer = Ask(kit, std::chrono::seconds(20));
    ASSERT_TRUE(answer) << "the time-out bounds the wait";
    EXPECT_FALSE(*answer);
}

TEST_F(ImpactCertificatesTest, OnlyHttpsAndTheStandInsOwnFilesAreOpenable) {
    ImpactCertificates kit(ImpactCertificateOptions::ForFolder(data_));
    // No certificate has been requested in this test, so the link is judged by where it points and
    // not by whether the file exists.
    const std::string own = "file://" + (data_ / "certificates" / "GLY-1.png").string();
    const struct {
        std::string url;
        bool openable;
    } cases[] = {
        {"https://impact.example.org/c/1", true},
        {own, true},
        {"http://impact.example.org/c/1", false},
        {"file:///etc/passwd", false},
        {"file://" + (data_ / "certificates" / ".." / "SaveFile.es3").string(), false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(kit.IsOpenableLink(c.url), c.openable) << c.url;
}

TEST(ImpactCertificateOptionsTest, MalformedSettingsChangeNothing) {
    ImpactCertificateOptions options;
    // An unknown outcome, a negative delay, an address that is not HTTP and a switch of another
    // name are all refused.
    for (const char* text :
         {"--certificates=maybe", "--certificates-delay-ms=-4", "--certificates-url=ftp://x", "--other=1"})
        EXPECT_FALSE(options.ApplySwitch(text)) << text;
    // A value of the wrong type, an unsupported scheme, a time-out of zero, and an array where an
    // object is expected.
    for (const char* config : {R"({"outcome":3})", R"({"url":"gopher://x"})", R"({"timeoutMs":0})", "[]"})
        EXPECT_FALSE(options.Apply(nlohmann::json::parse(config))) << config;
    // The same object went through all eight refusals, so the defaults seen here show that none of
    // them left a partial change.
    EXPECT_EQ(options.outcome, CertificateOutcome::Success);
    EXPECT_TRUE(options.url.empty());
}

}  // namespace
