/*
 * Turns a certificate request into a record, either by POSTing JSON to a configured endpoint or by
 * issuing one locally with a drawn picture. Request chooses the route by whether the url is empty
 * and posts the work to worker_, where AskService or StandInAnswer runs and its result goes to the
 * callback. The destructor raises stopping_, which the libcurl progress callback polls during a
 * transfer. The local route keeps its state on disk in issued.json, whose length gives the next
 * number.
 */
#include "kits/ImpactCertificates.h"

#include <curl/curl.h>

#include <chrono>
#include <cstdio>
#include <mutex>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/data/AtomicFile.h"
#include "engine/data/JsonBounds.h"
#include "kits/IndexedPng.h"
#include "kits/KitDelay.h"

namespace kits {
namespace {

using Json = nlohmann::json;

std::string Text(const Json& o, const char* key) {
    auto it = o.find(key);
    return it != o.end() && it->is_string() ? it->get<std::string>() : std::string();
}
// Only a JSON integer counts: 3.0 is held as a floating-point value and gives zero, just as "3" or
// a missing key does.
template <class T>
T Number(const Json& o, const char* key) {
    auto it = o.find(key);
    return it != o.end() && it->is_number_integer() ? it->get<T>() : T{};
}

// Names match exactly, case included. Both the JSON settings and the switch go through here, so
// they accept the same four words.
std::optional<CertificateOutcome> OutcomeNamed(std::string_view name) {
    if (name == "success") return CertificateOutcome::Success;
    if (name == "failure") return CertificateOutcome::Failure;
    if (name == "garbage") return CertificateOutcome::Garbage;
    if (name == "never") return CertificateOutcome::Never;
    return std::nullopt;
}

bool IsServiceUrl(std::string_view url) {
    return url.starts_with("http://") || url.starts_with("https://");
}

// The path is not percent-encoded. IsOpenableLink recovers it by cutting off the same prefix, so
// the two must change together.
std::string FileUrl(const std::filesystem::path& path) {
    return "file://" + path.generic_string();
}

// 32-bit FNV-1a: XOR in a byte, then multiply, wrapping modulo 2^32. The cast to an unsigned byte
// keeps characters above 0x7F from being sign-extended into the upper bits. Changing this alters
// both the ids and the pictures of new certificates.
std::uint32_t Fnv1a(std::string_view text) {
    std::uint32_t h = 2166136261u;
    for (char c : text) h = (h ^ static_cast<std::uint8_t>(c)) * 16777619u;
    return h;
}

// A framed card with the sea, the beach and a hatchling heading for the water; a strip of marks
// drawn from the id tells one certificate from another.
IndexedPicture DrawCertificate(std::uint32_t seed) {
    IndexedPicture p(640, 440, 0);
    // The last argument of each fill below is an index into these eight colours, 0 to 7. Later
    // shapes paint over earlier ones, so the order of the calls matters.
    p.palette = {{250, 245, 228}, {32, 92, 72}, {58, 150, 200}, {226, 200, 150},
                 {62, 138, 84},   {24, 40, 56}, {240, 190, 70}, {255, 255, 255}};
    p.FillRect(0, 0, 640, 440, 1);
    // Nested rectangles make the frame: 14 pixels of colour 1 remain at the edge, then 8 pixels of
    // colour 6, before the card's background starts at 22.
    p.FillRect(14, 14, 612, 412, 6);
    p.FillRect(22, 22, 596, 396, 0);
    p.FillRect(40, 170, 560, 110, 2);
    // The ellipses span rows 160 to 181 and the sea begins at row 170, so only their tops stand
    // out, as waves. The last starts at 560 and ends at 600, level with the sea's right edge.
    for (int x = 40; x < 600; x += 40) p.FillEllipse(x, 160, 40, 22, 2);
    for (int x = 60; x < 600; x += 80) p.FillRect(x, 205, 34, 5, 7);
    p.FillRect(40, 280, 560, 100, 3);
    // The hatchling: shell, head and four flippers.
    p.FillEllipse(262, 292, 116, 70, 4);
    p.FillEllipse(300, 270, 40, 34, 4);
    p.FillEllipse(246, 290, 40, 22, 1);
    p.FillEllipse(354, 290, 40, 22, 1);
    p.FillEllipse(252, 342, 34, 18, 1);
    p.FillEllipse(354, 342, 34, 18, 1);
    p.FillEllipse(286, 304, 68, 44, 1);
    p.FillEllipse(296, 312, 48, 28, 4);
    p.FillEllipse(309, 276, 6, 6, 5);
    p.FillEllipse(325, 276, 6, 6, 5);
    // Title bar and the id marks.
    p.FillRect(120, 56, 400, 18, 5);
    p.FillRect(180, 90, 280, 10, 1);
    p.FillRect(200, 112, 240, 10, 1);
    // Bit 0 is the leftmost mark, at x = 192, and bit 31 the last, at x = 440; a clear bit leaves
    // a gap. A seed of 5 (binary 101) would draw bars at 192 and 208 only.
    for (int i = 0; i < 32; ++i)
        if ((seed >> i) & 1u) p.FillRect(192 + i * 8, 392, 5, 16, 5);
    p.FillEllipse(540, 50, 56, 56, 6);
    p.FillEllipse(552, 62, 32, 32, 0);
    return p;
}

size_t Append(char* data, size_t size, size_t count, void* user) {
    static_cast<std::string*>(user)->append(data, size * count);
    return size * count;
}

// A non-zero return makes libcurl abort, so curl_easy_perform comes back with an error soon after
// the flag is raised. The user pointer must be the atomic flag itself, not the shared_ptr that
// holds it.
int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<std::atomic<bool>*>(user)->load() ? 1 : 0;
}

}  // namespace

std::optional<ImpactCertificateRecord> ParseImpactCertificate(std::string_view text) {
    const Json o = engine::ParseBoundedJson<Json>(text);
    if (!o.is_object()) return std::nullopt;
    ImpactCertificateRecord r;
    r.certificate_id = Text(o, "certificate_id");
    // The id is the one field a record cannot do without; the others fall back to defaults.
    if (r.certificate_id.empty()) return std::nullopt;
    r.certificate_url = Text(o, "certificate_url");
    r.certificate_image_url = Text(o, "certificate_image_url");
    r.app_id = Number<int>(o, "app_id");
    r.app_name = Text(o, "app_name");
    r.remote_user_id = Text(o, "remote_user_id");
    r.name_on_certificate = Text(o, "name_on_certificate");
    r.certificate_design = Text(o, "certificate_design");
    r.certificate_info = Text(o, "certificate_info");
    r.impact_qty = Number<int>(o, "impact_qty");
    r.impact_type_id = Number<int>(o, "impact_type_id");
    r.impact_type_name = Text(o, "impact_type_name");
    // The value is kept as JSON text, so a string keeps its quotes: "allocated" is stored with
    // them, while a number 3 becomes the single character 3.
    if (auto it = o.find("impact_status"); it != o.end()) r.impact_status = it->dump();
    r.created_timestamp = Number<std::int64_t>(o, "created_timestamp");
    r.allocation_id = Text(o, "allocation_id");
    return r;
}

std::string ImpactCertificateJson(const ImpactCertificateRecord& r) {
    Json o = Json::object();
    o["certificate_id"] = r.certificate_id;
    o["certificate_url"] = r.certificate_url;
    o["certificate_image_url"] = r.certificate_image_url;
    o["app_id"] = r.app_id;
    o["app_name"] = r.app_name;
    o["remote_user_id"] = r.remote_user_id;
    o["name_on_certificate"] = r.name_on_certificate;
    o["certificate_design"] = r.certificate_design;
    o["certificate_info"] = r.certificate_info;
    o["impact_qty"] = r.impact_qty;
    o["impact_type_id"] = r.impact_type_id;
    o["impact_type_name"] = r.impact_type_name;
    // Parsing the stored text puts the value back in its own JSON type instead of nesting it as an
    // escaped string. Text that does not parse is written as null.
    o["impact_status"] = engine::ParseBoundedJson<Json>(r.impact_status);
    if (o["impact_status"].is_discarded()) o["impact_status"] = nullptr;
    o["created_timestamp"] = r.created_timestamp;
    o["allocation_id"] = r.allocation_id;
    // With the default handler, dump throws on invalid UTF-8; here the bad bytes are replaced, so
    // an odd name cannot stop the record from being written.
    return o.dump(-1, ' ', false, Json::error_handler_t::replace);
}

ImpactCertificateOptions ImpactCertificateOptions::ForFolder(const std::filesystem::path& dataFolder) {
    ImpactCertificateOptions options;
    options.folder = dataFolder / "certificates";
    return options;
}

bool ImpactCertificateOptions::Apply(const nlohmann::json& config) {
    if (!config.is_object()) return false;
    // Fields are read into a copy that replaces the options only at the end. A valid "url"
    // followed by an unknown "outcome" therefore changes nothing.
    ImpactCertificateOptions next = *this;
    if (auto it = config.find("url"); it != config.end()) {
        if (!it->is_string()) return false;
        next.url = it->get<std::string>();
        if (!next.url.empty() && !IsServiceUrl(next.url)) return false;
    }
    if (auto it = config.find("outcome"); it != config.end()) {
        if (!it->is_string()) return false;
        auto outcome = OutcomeNamed(it->get_ref<const std::string&>());
        if (!outcome) return false;
        next.outcome = *outcome;
    }
    if (!ReadDelayMs(config, next.delay)) return false;
    if (auto it = config.find("timeoutMs"); it != config.end()) {
        // Zero is refused because libcurl takes a zero timeout as no limit at all.
        if (!it->is_number_integer() || it->get<std::int64_t>() < 1) return false;
        next.timeout = std::chrono::milliseconds(it->get<std::int64_t>());
    }
    *this = std::move(next);
    return true;
}

bool ImpactCertificateOptions::ApplySwitch(std::string_view text) {
    constexpr std::string_view outcomeSwitch = "--certificates=";
    constexpr std::string_view delaySwitch = "--certificates-delay-ms=";
    constexpr std::string_view urlSwitch = "--certificates-url=";
    // The order of these tests does not matter: the "=" ends each prefix, so
    // "--certificates-delay-ms=5" does not match "--certificates=".
    if (text.starts_with(outcomeSwitch)) {
        auto outcome = OutcomeNamed(text.substr(outcomeSwitch.size()));
        if (!outcome) return false;
        this->outcome = *outcome;
        return true;
    }
    if (text.starts_with(delaySwitch)) return ParseDelayMs(text.substr(delaySwitch.size()), delay);
    if (text.starts_with(urlSwitch)) {
        const std::string_view value = text.substr(urlSwitch.size());
        if (!IsServiceUrl(value)) return false;
        url = std::string(value);
        return true;
    }
    return false;
}

ImpactCertificates::ImpactCertificates(ImpactCertificateOptions options)
    : options_(std::move(options)), stopping_(std::make_shared<std::atomic<bool>>(false)) {
}

ImpactCertificates::~ImpactCertificates() {
    // This body runs before the members are destroyed, so the flag is already up when worker_
    // joins its thread, and a running transfer need not use up its full timeout.
    stopping_->store(true);
}

void ImpactCertificates::Request(ImpactCertificateRequest request, Done done) {
    // Nothing is posted, so the callback is dropped without being called. With a url set, the
    // outcome has no effect.
    if (options_.url.empty() && options_.outcome == CertificateOutcome::Never) return;
    const auto delay = options_.url.empty() ? options_.delay : std::chrono::milliseconds(0);
    // The task uses this from the worker thread, which holds only because worker_ is joined before
    // the other members go. The request and callback are moved in, so the caller's objects need
    // not outlive the call.
    worker_.Post(delay, [this, request = std::move(request), done = std::move(done)] {
        auto answer = options_.url.empty() ? StandInAnswer(request) : AskService(request);
        if (done) done(std::move(answer));
    });
}

bool ImpactCertificates::IsOpenableLink(std::string_view url) const {
    if (url.starts_with("https://")) return url.size() > 8;
    constexpr std::string_view file = "file://";
    if (!url.starts_with(file) || options_.folder.empty()) return false;
    std::error_code ec;
    // Both paths are resolved before they are compared, so ".." parts and symbolic links cannot
    // make an outside file look like an inside one. The weak form also accepts a path whose last
    // parts do not exist.
    const auto target = std::filesystem::weakly_canonical(std::filesystem::path(url.substr(file.size())), ec);
    if (ec) return false;
    const auto root = std::filesystem::weakly_canonical(options_.folder, ec);
    if (ec) return false;
    // With the folder /d/certificates, /d/certificates/a.png gives "a.png" and passes, while
    // /d/x.png gives "../x.png" and is refused. The result is empty when no relative path exists,
    // as between two drives.
    const auto relative = target.lexically_relative(root);
    return !relative.empty() && *relative.begin() != ".." && relative.is_relative();
}

std::optional<ImpactCertificateRecord> ImpactCertificates::AskService(
    const ImpactCertificateRequest& request) {
    Json body = Json::object();
    body["impact_qty"] = request.amount;
    body["name_on_certificate"] = request.name;
    body["remote_user_id"] = request.userId;
    body["email"] = request.email;
    body["sandbox"] = request.sandbox;
    const std::string payload = body.dump(-1, ' ', false, Json::error_handler_t::replace);

    // libcurl, built thread-safe, sets itself up on the first handle: no global init of our own.
    CURL* curl = curl_easy_init();
    if (curl == nullptr) return std::nullopt;
    std::string answer;
    char message[CURL_ERROR_SIZE] = {};
    curl_slist* headers = curl_slist_append(nullptr, "Content-Type: application/json");
    headers = curl_slist_append(headers, "Accept: application/json");
    curl_easy_setopt(curl, CURLOPT_URL, options_.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    // libcurl keeps this pointer without copying the text, so payload has to live until the
    // transfer ends.
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, payload.c_str());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(payload.size()));
    // A status of 400 or above becomes a transfer error, so an error page never reaches the
    // parser.
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(options_.timeout.count()));
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, message);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Append);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &answer);
    // The progress callback is called only when this option is off; without it, stopping_ would go
    // unnoticed.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &Progress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, stopping_.get());
    const CURLcode code = curl_easy_perform(curl);
    // The transfer reads the header list in place, so it is freed only after the perform call.
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    if (code != CURLE_OK) {
        // Only the transfer error is logged, never the payload, which holds the name and e-mail.
        engine::Log::Warning(std::string("kits.ImpactCertificates: request failed: ") +
                             (message[0] != '\0' ? message : curl_easy_strerror(code)));
        return std::nullopt;
    }
    auto record = ParseImpactCertificate(answer);
    if (!record) engine::Log::Warning("kits.ImpactCertificates: the service's answer is not a certificate");
    return record;
}

std::optional<ImpactCertificateRecord> ImpactCertificates::StandInAnswer(
    const ImpactCertificateRequest& request) {
    if (options_.outcome == CertificateOutcome::Failure) {
        engine::Log::Warning("kits.ImpactCertificates: the stand-in refuses the request (configured)");
        return std::nullopt;
    }
    if (options_.outcome == CertificateOutcome::Garbage) {
        // A cut-off JSON text goes through the same parser as a service answer, so callers meet
        // the same path as with a broken reply.
        auto record = ParseImpactCertificate("{\"certificate\":[1,2,");
        if (!record)
            engine::Log::Warning("kits.ImpactCertificates: the service's answer is not a certificate");
        return record;
    }
    std::error_code ec;
    std::filesystem::create_directories(options_.folder, ec);
    // The stand-in's own records: the sequence behind each id, kept across runs.
    const auto registryPath = options_.folder / "issued.json";
    Json issued = Json::array();
    if (const auto file = engine::AtomicFile::Read(registryPath); file.Ok()) {
        issued = engine::ParseBoundedJson<Json>(file.text);
        if (!issued.is_array()) {
            engine::Log::Warning(
                "kits.ImpactCertificates: issued.json does not parse; kept aside, starting anew");
            engine::AtomicFile::KeepAside(registryPath);
            issued = Json::array();
        }
    }
    // Numbers come from the count of stored records: with three in the file, the next is 4,
    // written "000004". This needs the array to only ever grow, and requests to run one at a time.
    const std::size_t sequence = issued.size() + 1;
    char number[16];
    std::snprintf(number, sizeof number, "%06zu", sequence);
    // One seed gives both the hex part of the id and the marks in the picture, so the two agree.
    // For user "u1" and number 4 the hashed text is "u1|000004".
    const std::uint32_t seed = Fnv1a(request.userId + "|" + number);
    char hash[16];
    std::snprintf(hash, sizeof hash, "%08x", seed);

    ImpactCertificateRecord r;
    r.certificate_id = std::string("GLY-") + number + "-" + hash;
    const auto picture = options_.folder / (r.certificate_id + ".png");
    // The picture is written before the registry entry, so a recorded certificate has had its
    // picture written. If either write fails, the request yields nothing and the number is not
    // used up.
    if (!engine::AtomicFile::Write(picture, EncodePng(DrawCertificate(seed)))) return std::nullopt;
    r.certificate_url = FileUrl(std::filesystem::absolute(picture, ec));
    r.certificate_image_url = r.certificate_url;
    r.app_id = 1;
    r.app_name = "Glyphor";
    r.remote_user_id = request.userId;
    r.name_on_certificate = request.name;
    r.certificate_design = "hatchling";
    r.certificate_info = request.sandbox ? "test certificate" : "certificate";
    r.impact_qty = request.amount;
    r.impact_type_id = 1;
    r.impact_type_name = "turtle hatchling";
    // The inner quotes are needed: the field holds JSON text, and a bare word would not parse in
    // ImpactCertificateJson.
    r.impact_status = "\"allocated\"";
    r.created_timestamp =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    r.allocation_id = std::string("ALLOC-") + number;
    // The detour through ImpactCertificateJson has already replaced invalid UTF-8, so the plain
    // dump below does not throw on the user's name or id.
    issued.push_back(Json::parse(ImpactCertificateJson(r)));
    if (!engine::AtomicFile::Write(registryPath, issued.dump())) return std::nullopt;
    return r;
}

}  // namespace kits
