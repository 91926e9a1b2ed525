#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <thread>

/// One transfer of a file:// or http(s):// URL, run by libcurl on its own thread. Poll IsDone from
/// the main thread; the results may be read once it is true. Destroying the download cancels it.
class BundleDownload {
public:
    explicit BundleDownload(std::string url);
    ~BundleDownload();
    BundleDownload(const BundleDownload&) = delete;
    BundleDownload& operator=(const BundleDownload&) = delete;

    bool IsDone() const;
    /// Valid once done: whether the whole body arrived (an HTTP error status counts as failure).
    bool Succeeded() const;
    const std::string& Bytes() const;
    /// Why it failed; "" on success.
    const std::string& Error() const;

private:
    struct State;
    std::shared_ptr<State> state_;
    std::thread thread_;
};
