/*
 * Performs one blocking GET: a new libcurl handle is set up, run and released within the call,
 * while a write callback gathers the body into a local string. The body is returned only once both
 * the transfer result and the HTTP status have passed; otherwise the reason goes into the caller's
 * error text.
 */
#include "kits/HttpGet.h"

#include <curl/curl.h>

namespace kits {
namespace {

std::size_t Append(char* data, std::size_t size, std::size_t count, void* out) {
    static_cast<std::string*>(out)->append(data, size * count);
    // Any count other than the one received makes libcurl abort the transfer.
    return size * count;
}

}  // namespace

std::optional<std::string> HttpGet(const std::string& url, std::chrono::milliseconds timeout,
                                   std::string& error) {
    CURL* curl = curl_easy_init();
    if (curl == nullptr) {
        error = "libcurl could not start";
        return std::nullopt;
    }
    std::string body;
    char message[CURL_ERROR_SIZE] = {};
    // Zero would mean no overall limit to libcurl, so a zero or negative timeout becomes 1 ms.
    const long ms = static_cast<long>(timeout.count() > 0 ? timeout.count() : 1);
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // The first address may be plain http, but a redirect is followed only to https.
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 3L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, ms);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, ms);
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(4 << 20));
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, message);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Append);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
    const CURLcode code = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(curl);
    if (code != CURLE_OK) {
        // Not every failure fills the buffer, so an empty one falls back on the code's generic
        // text.
        error = message[0] != '\0' ? message : curl_easy_strerror(code);
        return std::nullopt;
    }
    if (status < 200 || status >= 300) {
        error = "HTTP status " + std::to_string(status);
        return std::nullopt;
    }
    return body;
}

}  // namespace kits
