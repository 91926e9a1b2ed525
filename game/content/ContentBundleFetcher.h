#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "game/content/BundleInfo.h"

/// A fetched content bundle: its file name, version hash and bytes.
struct ContentBundle {
    std::string name;
    /// 32 lower-case hex digits; zeros when the bundle's hash was not such a number.
    std::string hash;
    std::string bytes;
};

/// Loads a content bundle from the files shipped with the app or from its resolved download URL,
/// one step per frame, the transfer itself on a background thread.
class ContentBundleFetcher : public engine::Behaviour {
public:
    using Callback = std::function<void(std::shared_ptr<ContentBundle>)>;

    /// True while a fetch runs.
    bool isRunning() const { return *running_ > 0; }
    /// Also fetches plain http from this device's loopback address (for tests with a local server).
    bool allowLoopbackHttp = false;

    /// Fetches the bundle; the callback gets it, or null when there is no bundle info, its URL
    /// cannot be resolved within 10 s, or the transfer fails (logged).
    void GetBundle(std::optional<BundleInfo> info, Callback callback);
    /// Whether the bundle's file ships with the app; logs the path and the answer.
    bool IsBundleInAppFiles(const BundleInfo& info) const;
    /// The shipped-files folder (the assets folder) joined with the file name.
    static std::string GetPath(const std::string& fileName);
    /// A file:// URL of an absolute path, reserved characters escaped.
    static std::string FileUrl(const std::string& path);
    /// Whether a resolved download URL may be fetched: https only (the cache file is outside input,
    /// so file:// and other schemes are refused), plus http to 127.0.0.1 when `loopbackHttp`.
    static bool IsFetchableUrl(std::string_view url, bool loopbackHttp = false);
    /// The hash as 32 lower-case hex digits; zeros for anything else.
    static std::string ParseHash(const std::string& text);

private:
    engine::Routine Fetch(std::optional<BundleInfo> info, Callback callback);

    // Shared with the routines: a routine's frame may be destroyed after this component.
    std::shared_ptr<int> running_ = std::make_shared<int>(0);
};
