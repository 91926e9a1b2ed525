/*
 * Runs each bundle fetch as a routine: GetBundle starts Fetch, which settles on a URL, lets
 * BundleDownload transfer it and passes the callback a ContentBundle, or null on failure. A file
 * shipped with the app is preferred; otherwise the URL comes from FirebaseAssetManager and must
 * pass IsFetchableUrl. The static helpers turn names, paths and hashes into the forms Fetch needs.
 */
#include "game/content/ContentBundleFetcher.h"

#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/content/BundleDownload.h"
#include "game/content/FirebaseAssetManager.h"

namespace {

constexpr float kUrlWait = 10.0f;

void Trace(int step, const std::string& detail) {
    engine::Log::Info("Tovo.BUNDLE " + std::to_string(step) + " " + detail);
}

}  // namespace

// Fetch receives a copy of the callback, not the moved original, because the failure branch here
// still has to call it.
void ContentBundleFetcher::GetBundle(std::optional<BundleInfo> info, Callback callback) {
    // An inactive fetcher starts no routine; its caller still hears of the failure.
    if (!StartRoutine(Fetch(std::move(info), callback)).valid() && callback) callback(nullptr);
}

bool ContentBundleFetcher::IsBundleInAppFiles(const BundleInfo& info) const {
    const std::string path = GetPath(info.GetFileName());
    std::error_code error;
    // The error_code overload makes a path that cannot be examined count as not found instead of
    // throwing.
    const bool found = !info.GetFileName().empty() && std::filesystem::is_regular_file(path, error);
    engine::Log::Info("Tovo.BUNDLE in app files " + path + ": " + (found ? "true" : "false"));
    return found;
}

std::string ContentBundleFetcher::GetPath(const std::string& fileName) {
    return (std::filesystem::path(engine::Application::assetsPath()) / fileName).string();
}

std::string ContentBundleFetcher::FileUrl(const std::string& path) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string url = "file://";
    // Read as unsigned char so that c >> 4 stays within 0 to 15 for bytes above 127. A space
    // (0x20) becomes %20, and a literal percent sign is escaped too, as %25.
    for (unsigned char c : std::filesystem::absolute(path).string()) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '/' || c == '-' || c == '_' || c == '.' || c == '~';
        if (plain) {
            url += static_cast<char>(c);
        } else {
            url += '%';
            url += kHex[c >> 4];
            url += kHex[c & 15];
        }
    }
    return url;
}

bool ContentBundleFetcher::IsFetchableUrl(std::string_view url, bool loopbackHttp) {
    std::string lower(url.substr(0, 24));
    for (char& c : lower) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
    auto startsWith = [&lower](std::string_view prefix) { return lower.rfind(prefix, 0) == 0; };
    if (startsWith("https://")) return url.size() > 8;
    return loopbackHttp && (startsWith("http://127.0.0.1:") || startsWith("http://127.0.0.1/"));
}

std::string ContentBundleFetcher::ParseHash(const std::string& text) {
    std::string hash;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            hash += c;
        } else if ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')) {
            // Setting bit 0x20 lowers a capital ('A' 0x41 becomes 'a' 0x61) and leaves a
            // lower-case letter as it is.
            hash += static_cast<char>(c | 0x20);
        } else {
            return std::string(32, '0');
        }
    }
    // A text of 31 or 33 valid digits gives zeros too, as does one with a dash or a space
    // anywhere, so the result has 32 characters whatever the input.
    return hash.size() == 32 ? hash : std::string(32, '0');
}

engine::Routine ContentBundleFetcher::Fetch(std::optional<BundleInfo> info, Callback callback) {
    // Counts this fetch for isRunning. The destructor lowers the count on every co_return and also
    // when the frame is destroyed during a wait, so no exit needs its own bookkeeping.
    struct Running {
        std::shared_ptr<int> count;
        explicit Running(std::shared_ptr<int> c) : count(std::move(c)) { ++*count; }
        ~Running() { --*count; }
    } running{running_};
    if (!info) {
        Trace(1, "no bundle info");
        if (callback) callback(nullptr);
        co_return;
    }
    Trace(1, info->GetFileName());

    // Copied before the first wait, so changing the flag later does not affect a fetch already
    // under way.
    const bool loopbackHttp = allowLoopbackHttp;
    std::string url = info->DownloadUrl;
    const std::string hash = ParseHash(info->Hash);
    const bool inApp = IsBundleInAppFiles(*info);
    Trace(2, std::string("in app files: ") + (inApp ? "true" : "false") + ", hash " + hash);

    if (info->DownloadUrl.empty() || inApp) {
        url = FileUrl(GetPath(info->GetFileName()));
        Trace(3, url);
    } else {
        // The resolver overwrites url, which until now held the source URI, so an unresolved
        // bundle leaves it empty and the source URI itself is not downloaded.
        FirebaseAssetManager::GetURLFromURI(info->DownloadUrl,
                                            [&url](const std::string& resolved) { url = resolved; });
        float waited = 0.0f;
        while (url.empty() && waited < kUrlWait) {
            co_await engine::NextFrame{};
            waited += engine::Time::deltaTime();
        }
        Trace(4, url);
        if (url.empty()) {
            engine::Log::Error("Tovo.BUNDLE no download URL for " + info->DownloadUrl);
            if (callback) callback(nullptr);
            co_return;
        }
        if (!IsFetchableUrl(url, loopbackHttp)) {
            engine::Log::Error("Tovo.BUNDLE refusing download URL " + url + ": only https is fetched");
            if (callback) callback(nullptr);
            co_return;
        }
    }

    // The transfer ends with the routine: an owner destroyed mid-fetch cancels it.
    auto download = std::make_unique<BundleDownload>(url);
    // The lambda may refer to the local because download lives in the routine's frame, which
    // persists while the routine is suspended.
    co_await engine::WaitUntil{[&download] { return download->IsDone(); }};
    if (!download->Succeeded()) {
        engine::Log::Error("Tovo.BUNDLE " + url + " failed: " + download->Error());
        Trace(5, "failed");
        if (callback) callback(nullptr);
        co_return;
    }
    Trace(5, std::to_string(download->Bytes().size()) + " bytes");
    auto bundle = std::make_shared<ContentBundle>();
    bundle->name = info->GetFileName();
    bundle->hash = hash;
    bundle->bytes = download->Bytes();
    // Released once the bytes are in the bundle, so the transfer object is gone before the
    // caller's code runs.
    download.reset();
    if (callback) callback(std::move(bundle));
    // The routine stays alive after delivery, so isRunning is still true inside the callback and
    // until the routine resumes here.
    co_await engine::EndOfFrame{};
    Trace(6, "done");
}
