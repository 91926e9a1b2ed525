/*
 * Reads and writes values of a hosted database over HTTP with libcurl. SetTextAsync and GetAsync
 * post tasks to one worker thread, and each task makes a blocking request through Call, then hands
 * the outcome to its callback. Call refuses a bad address or path before starting a transfer and
 * folds transport errors, oversized answers and bad statuses into one error text. FromJsonValue
 * turns a body into a read result and is static, so the embedded store can use it too.
 */
#include "kits/TreeDatabaseRest.h"

#include <curl/curl.h>
#include <nlohmann/json.hpp>

#include "engine/data/JsonBounds.h"

namespace kits {

namespace {

struct Body {
    std::string text;
    std::size_t limit = 0;
    bool overflow = false;
};

// libcurl calls this for each piece of the answer. Returning fewer bytes than were offered makes
// it abort with a write error, and the overflow flag lets Call report the real reason.
size_t Append(char* data, size_t size, size_t count, void* user) {
    auto* body = static_cast<Body*>(user);
    const size_t bytes = size * count;
    if (body->text.size() + bytes > body->limit) {
        body->overflow = true;
        return 0;  // ends the transfer
    }
    body->text.append(data, bytes);
    return bytes;
}

}  // namespace

TreeDatabaseRest::TreeDatabaseRest(TreeDatabaseOptions options, std::function<std::string()> bearerToken)
    : options_(std::move(options)), bearerToken_(std::move(bearerToken)) {
    while (!options_.url.empty() && options_.url.back() == '/') options_.url.pop_back();
}

TreeDatabaseRest::~TreeDatabaseRest() {
    // Tasks use this object's members, so it waits for them first. The bound leaves room for one
    // call that uses its whole time-out: 6 s with the default of 5 s.
    DrainKitWorker(worker_, std::chrono::milliseconds(0), options_.timeout + std::chrono::seconds(1));
}

bool TreeDatabaseRest::IsAllowedUrl(std::string_view url) {
    // The scheme alone is 8 characters, so at least one more has to follow.
    if (url.starts_with("https://")) return url.size() > 8;
    for (std::string_view local : {"http://127.0.0.1", "http://localhost", "http://[::1]"}) {
        if (!url.starts_with(local)) continue;
        const std::string_view rest = url.substr(local.size());
        if (rest.empty() || rest[0] == ':' || rest[0] == '/') return true;
    }
    return false;
}

TreeRead TreeDatabaseRest::FromJsonValue(std::string_view json, std::size_t maxBytes) {
    TreeRead read;
    // The size is checked before parsing, so an oversized text costs no parse.
    if (json.size() > maxBytes) {
        read.error = "the value is too large (" + std::to_string(json.size()) + " bytes)";
        return read;
    }
    const nlohmann::json value = engine::ParseBoundedJson<nlohmann::json>(json);
    if (value.is_discarded()) {
        read.error = "the answer is not JSON";
        return read;
    }
    // Three outcomes without an error: null leaves `exists` false, "hi" sets it and fills `text`,
    // and 7 sets it but leaves `text` empty.
    if (value.is_null()) return read;
    read.exists = true;
    if (value.is_string()) read.text = value.get<std::string>();
    return read;
}

TreeDatabaseRest::Reply TreeDatabaseRest::Call(const std::string& method, const std::string& path,
                                               const std::string* body) const {
    Reply reply;
    if (!IsAllowedUrl(options_.url)) {
        reply.error = "the database address must be https (or http to this machine)";
        return reply;
    }
    if (!IsValidPath(path)) {
        reply.error = "invalid path \"" + path + "\"";
        return reply;
    }
    CURL* curl = curl_easy_init();
    if (!curl) {
        reply.error = "could not start a transfer";
        return reply;
    }
    const std::string url = options_.url + "/" + path + ".json";
    Body received;
    // A body slightly above the value limit still arrives whole, and FromJsonValue then refuses it
    // with its size; a larger one stops the transfer.
    received.limit = options_.maxValueBytes + 64;
    char message[CURL_ERROR_SIZE] = {};
    curl_slist* headers = curl_slist_append(nullptr, "Content-Type: application/json");
    // The token is asked for on each call, so a renewed one is picked up. The callback runs on the
    // worker thread and must cope with that. An empty token sends no Authorization header.
    const std::string token = bearerToken_ ? bearerToken_() : std::string();
    const std::string authorization = "Authorization: Bearer " + token;
    if (!token.empty()) headers = curl_slist_append(headers, authorization.c_str());
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect therefore ends as a 3xx status, which is reported as an error below.
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    // Keeps libcurl from using signals for time-outs, which matters because calls run on a worker
    // thread.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(options_.timeout.count()));
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options_.timeout.count()));
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, message);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Append);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &received);
    if (body) {
        // POSTFIELDS alone would send a POST; this replaces the verb, for example with PUT.
        // Without a body libcurl sends its default GET and `method` is not used.
        curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, method.c_str());
        // libcurl keeps this pointer without copying, so the caller's body must live until the
        // transfer ends.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body->data());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body->size()));
    }
    const CURLcode code = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &reply.status);
    curl_easy_cleanup(curl);
    curl_slist_free_all(headers);
    // Overflow comes first because it also makes `code` an error, whose text would only speak of a
    // failed write.
    if (received.overflow) {
        reply.error = "the answer is too large";
    } else if (code != CURLE_OK) {
        reply.error = message[0] ? message : curl_easy_strerror(code);
    } else if (reply.status < 200 || reply.status >= 300) {
        reply.error = "the database answered " + std::to_string(reply.status);
    }
    // Filled even after an error, so callers check `error` before using it.
    reply.body = std::move(received.text);
    return reply;
}

void TreeDatabaseRest::SetTextAsync(const std::string& path, const std::string& text, WriteDone done) {
    worker_.Post(std::chrono::milliseconds(0), [this, path, text, done = std::move(done)] {
        std::string error;
        if (text.size() > options_.maxValueBytes) {
            error = "value too large (" + std::to_string(text.size()) + " bytes)";
        } else {
            const std::string body =
                nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
            error = Call("PUT", path, &body).error;
        }
        if (done) done(error);
    });
}

void TreeDatabaseRest::GetAsync(const std::string& path, ReadDone done) {
    worker_.Post(std::chrono::milliseconds(0), [this, path, done = std::move(done)] {
        const Reply reply = Call("GET", path, nullptr);
        TreeRead read;
        if (!reply.error.empty())
            read.error = reply.error;
        else
            read = FromJsonValue(reply.body, options_.maxValueBytes);
        if (done) done(read);
    });
}

}  // namespace kits
