/*
 * Fetches content bundles from shipped asset files and from a local HTTP server, and checks the
 * table that maps storage URIs to download URLs. A request looks for a shipped file first, then
 * resolves its URI through that table and downloads. Success and failure both end in one callback,
 * with a null bundle for failure, so the tests count calls as well as looking at the bundle. The
 * table is static and shared by the fetcher and the tests, which is why some of them reset it
 * between steps.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/AtomicFile.h"
#include "game/content/ContentBundleFetcher.h"
#include "game/content/FirebaseAssetManager.h"
#include "tests/game/content/ContentFixture.h"
#include "tests/game/content/LoopbackHttpServer.h"

namespace {

class ContentBundleFetch : public ContentFixture {
protected:
    struct Outcome {
        int calls = 0;
        std::shared_ptr<ContentBundle> bundle;
    };

    // Runs frames until the fetch has called back (the transfer runs on its own thread).
    Outcome Fetch(std::optional<BundleInfo> info) {
        // Held by shared pointer because the callback keeps its own copy: if the wait below gives
        // up, a late callback still writes to live memory and not to a finished stack frame.
        auto outcome = std::make_shared<Outcome>();
        fetcher_->GetBundle(std::move(info), [outcome](std::shared_ptr<ContentBundle> bundle) {
            ++outcome->calls;
            outcome->bundle = std::move(bundle);
        });
        EXPECT_TRUE(host_.RunUntil(
            [&] {
                // Offers the processor to the transfer's thread between checks.
                std::this_thread::yield();
                return !fetcher_->isRunning();
            },
            5'000'000, 0.02f));
        return *outcome;
    }

    std::string CacheFile() const {
        return FirebaseAssetManager::CacheFilePath(engine::Application::persistentDataPath());
    }

    // The base fixture is constructed before this member, so the host already exists when the
    // object is created.
    ContentBundleFetcher* fetcher_ =
        engine::GameObject::Create("Fetcher")->AddComponent<ContentBundleFetcher>();
};

TEST_F(ContentBundleFetch, ShippedFilesAndResolvedUrls) {
    WriteAsset("bundles/scenery one.bin", "shipped bytes");
    LoopbackHttpServer server(std::map<std::string, std::string>{{"/bg/scenery.bin", "served bytes"}});
    ASSERT_NE(server.port(), 0);
    FirebaseAssetManager::AddToCache("gs://glyphor/scenery", server.Url("/bg/scenery.bin"));
    FirebaseAssetManager::AddToCache("gs://glyphor/missing", server.Url("/bg/missing.bin"));
    // The test server speaks plain http, which the fetcher refuses by default, as the next test
    // shows.
    fetcher_->allowLoopbackHttp = true;

    struct Case {
        BundleInfo info;
        std::string bytes;  // "" for a failed fetch
    };
    const std::string hash = "0123456789ABCDEF0123456789abcdef";
    // The second row has both a shipped file and a URL that would work, and must yield the shipped
    // bytes. The last has neither, so it fails without a request.
    const Case cases[] = {
        {{"bundles/scenery one.bin", "", hash}, "shipped bytes"},
        {{"bundles/scenery one.bin", "gs://glyphor/scenery", hash}, "shipped bytes"},  // shipped wins
        {{"scenery.bin", "gs://glyphor/scenery", hash}, "served bytes"},
        {{"scenery.bin", "gs://glyphor/missing", hash}, ""},  // 404
        {{"absent.bin", "", hash}, ""},
    };
    for (const Case& c : cases) {
        const Outcome outcome = Fetch(c.info);
        EXPECT_EQ(outcome.calls, 1) << c.info.Name;
        if (c.bytes.empty()) {
            EXPECT_EQ(outcome.bundle, nullptr) << c.info.Name << " " << c.info.DownloadUrl;
            continue;
        }
        ASSERT_NE(outcome.bundle, nullptr) << c.info.Name << " " << c.info.DownloadUrl;
        EXPECT_EQ(outcome.bundle->bytes, c.bytes);
        EXPECT_EQ(outcome.bundle->name, c.info.Name);
        // The hash went in with mixed case and comes back in lower case.
        EXPECT_EQ(outcome.bundle->hash, "0123456789abcdef0123456789abcdef");
    }
    // Five fetches make two requests: the shipped files cause none, and the 404 is not retried.
    EXPECT_EQ(server.Requests(), (std::vector<std::string>{"/bg/scenery.bin", "/bg/missing.bin"}));

    const Outcome none = Fetch(std::nullopt);
    EXPECT_EQ(none.calls, 1);
    EXPECT_EQ(none.bundle, nullptr);
    // An inactive object fails even the shipped file that loaded above, but still calls back once.
    // This step comes last because the fetcher stays inactive afterwards.
    fetcher_->gameObject()->SetActive(false);
    const Outcome inactive = Fetch(BundleInfo{"bundles/scenery one.bin", "", hash});
    EXPECT_EQ(inactive.calls, 1);
    EXPECT_EQ(inactive.bundle, nullptr);
    EXPECT_EQ(ContentBundleFetcher::ParseHash("xyz"), std::string(32, '0'));
}

TEST_F(ContentBundleFetch, CachedUrlsOtherThanHttpsAreNeverFetched) {
    WriteAsset("bundles/shipped.bin", "shipped bytes");
    // Points at a file that exists, so a refusal is due to the scheme and not to a missing file.
    const std::string secret = (std::filesystem::path(engine::Application::assetsPath()) / "bundles/shipped.bin").string();
    LoopbackHttpServer server(std::map<std::string, std::string>{{"/bg.bin", "served"}});
    const std::string hash = "0123456789abcdef0123456789abcdef";
    // Covers upper case, a leading space and plain http. The last entry is a URL the server would
    // answer, refused because loopback http has not been allowed here.
    const std::vector<std::string> refused = {
        "file://" + secret, "FILE://" + secret, "ftp://example.org/bg.bin", "gopher://x", "data:,abc",
        " https://example.org", "http://example.org/bg.bin", server.Url("/bg.bin"),
    };
    engine::LogCapture log;
    for (const std::string& url : refused) {
        // Lookups return the first entry for a key, so without this reset every pass would test
        // the first URL again.
        FirebaseAssetManager::Reset();
        FirebaseAssetManager::AddToCache("gs://glyphor/x", url);
        const Outcome outcome = Fetch(BundleInfo{"x.bin", "gs://glyphor/x", hash});
        EXPECT_EQ(outcome.calls, 1) << url;
        EXPECT_EQ(outcome.bundle, nullptr) << url;
        EXPECT_FALSE(ContentBundleFetcher::IsFetchableUrl(url)) << url;
    }
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "only https is fetched"));
    EXPECT_TRUE(ContentBundleFetcher::IsFetchableUrl("https://example.org/bg.bin"));
    EXPECT_TRUE(ContentBundleFetcher::IsFetchableUrl("HTTPS://example.org/bg.bin"));
    EXPECT_TRUE(ContentBundleFetcher::IsFetchableUrl(server.Url("/bg.bin"), true));
    // The host only begins with the loopback address, so comparing prefixes would wrongly accept
    // it.
    EXPECT_FALSE(ContentBundleFetcher::IsFetchableUrl("http://127.0.0.1.example.org/", true));
}

TEST_F(ContentBundleFetch, AnUnknownUriFailsAfterTenSeconds) {
    engine::LogCapture log;
    auto outcome = std::make_shared<Outcome>();
    // Called directly instead of through Fetch, which would run to the end and hide the state
    // during the wait.
    fetcher_->GetBundle(BundleInfo{"x.bin", "gs://glyphor/unknown", ""},
                        [outcome](std::shared_ptr<ContentBundle> b) {
                            ++outcome->calls;
                            outcome->bundle = std::move(b);
                        });
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "failed to get URL for download gs://glyphor/unknown"));
    // 9.5 seconds is still inside the wait; one more second makes 10.5 and passes the limit. The
    // error is logged at once, but the callback comes only when the time is up.
    host_.RunFor(9.5f, 0.5f);
    EXPECT_TRUE(fetcher_->isRunning());
    EXPECT_EQ(outcome->calls, 0);
    host_.RunFor(1.0f, 0.5f);
    EXPECT_FALSE(fetcher_->isRunning());
    EXPECT_EQ(outcome->calls, 1);
    EXPECT_EQ(outcome->bundle, nullptr);
}

TEST_F(ContentBundleFetch, TheUrlCacheIsAJsonFileThatSurvivesARestart) {
    FirebaseAssetManager::AddToCache("gs://a", "http://one");
    FirebaseAssetManager::AddToCache("gs://b", "http://two");
    FirebaseAssetManager::AddToCache("gs://a", "http://three");
    const engine::FileText file = engine::AtomicFile::Read(CacheFile());
    ASSERT_TRUE(file.Ok());
    // Adding a known key appends a second entry instead of replacing the first. The exact text
    // also fixes the field names and their order.
    EXPECT_EQ(
        file.text,
        R"({"SavedUriList":[{"Original":"gs://a","DownloadUrl":"http://one"},)"
        R"({"Original":"gs://b","DownloadUrl":"http://two"},{"Original":"gs://a","DownloadUrl":"http://three"}]})");

    // Empties the table in memory but leaves the file, as a restart would.
    FirebaseAssetManager::Reset();
    engine::GameObject::Create("Assets")->AddComponent<FirebaseAssetManager>();
    host_.RunFrame();  // its Start reads the file
    ASSERT_TRUE(FirebaseAssetManager::savedURI);
    EXPECT_EQ(FirebaseAssetManager::savedURI->SavedUriList.size(), 3u);
    // Of the two entries for this key the earlier one wins, so the later URL is not returned.
    EXPECT_EQ(FirebaseAssetManager::GetFromCache("gs://a"), "http://one");
    EXPECT_TRUE(FirebaseAssetManager::savedURI->HasKey("gs://b"));
    EXPECT_EQ(FirebaseAssetManager::GetFromCache("gs://c"), "");
    std::string heard = "unset";
    // A known URI is answered before the call returns; no frame runs before the check, and the
    // captured local is still alive.
    FirebaseAssetManager::GetURLFromURI("gs://b", [&heard](const std::string& url) { heard = url; });
    EXPECT_EQ(heard, "http://two");

    // An unreadable cache is kept aside and the table starts empty.
    ASSERT_TRUE(engine::AtomicFile::Write(CacheFile(), "\x80\x81 not json"));
    // Created before the load so that it hears the error.
    engine::LogCapture log;
    FirebaseAssetManager::Load();
    EXPECT_TRUE(FirebaseAssetManager::savedURI->SavedUriList.empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "bundlecache.dat"));
    EXPECT_TRUE(engine::AtomicFile::Read(CacheFile() + ".corrupt-1").Ok());
}

}  // namespace
