/*
 * Runs one libcurl transfer on a thread of its own and collects the body in memory. The owner and
 * the thread share one State: the thread fills in the results and then sets done, while the owner
 * polls done and may set cancelled, which the progress callback passes on to libcurl.
 */
#include "game/content/BundleDownload.h"

#include <curl/curl.h>

#include <mutex>

struct BundleDownload::State {
    std::string url;
    // Only the two flags are atomic. The plain fields below belong to the thread until done is
    // set, so the owner must see IsDone return true before reading them.
    std::atomic<bool> done{false};
    std::atomic<bool> cancelled{false};
    bool succeeded = false;
    std::string bytes;
    std::string error;
};

namespace {

// libcurl treats any return value other than the number of bytes offered as a write error and
// stops the transfer.
size_t Append(char* data, size_t size, size_t count, void* user) {
    static_cast<std::string*>(user)->append(data, size * count);
    return size * count;
}

// A non-zero result makes libcurl abort, which is how a cancel reaches a running transfer.
int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<std::atomic<bool>*>(user)->load() ? 1 : 0;
}

}  // namespace

BundleDownload::BundleDownload(std::string url) : state_(std::make_shared<State>()) {
    state_->url = std::move(url);
    thread_ = std::thread([state = state_] {
        // libcurl, built thread-safe, sets itself up on the first handle: no global init of our own.
        CURL* curl = curl_easy_init();
        if (curl == nullptr) {
            state->error = "could not start a transfer";
            state->done.store(true, std::memory_order_release);
            return;
        }
        char message[CURL_ERROR_SIZE] = {};
        curl_easy_setopt(curl, CURLOPT_URL, state->url.c_str());
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "file,http,https");
        curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
        // Keeps libcurl from using signals for timeouts, which do not mix with threads.
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 15L);
        curl_easy_setopt(curl, CURLOPT_TIMEOUT, 120L);
        curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, message);
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Append);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &state->bytes);
        // Progress is called only when this option is switched off.
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &Progress);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &state->cancelled);
        const CURLcode code = curl_easy_perform(curl);
        curl_easy_cleanup(curl);
        state->succeeded = code == CURLE_OK;
        if (!state->succeeded) {
            // A failed transfer may have delivered part of the body, so it is dropped.
            state->bytes.clear();
            state->error = message[0] != '\0' ? message : curl_easy_strerror(code);
        }
        // The release store pairs with the acquire load in IsDone and must stay the last write, so
        // that the results are visible once done reads true.
        state->done.store(true, std::memory_order_release);
    });
}

BundleDownload::~BundleDownload() {
    // The flag has to be set before the join, otherwise the join would wait for the transfer to
    // end by itself.
    state_->cancelled.store(true);
    if (thread_.joinable()) thread_.join();
}

bool BundleDownload::IsDone() const {
    return state_->done.load(std::memory_order_acquire);
}
bool BundleDownload::Succeeded() const {
    return state_->succeeded;
}
const std::string& BundleDownload::Bytes() const {
    return state_->bytes;
}
const std::string& BundleDownload::Error() const {
    return state_->error;
}
