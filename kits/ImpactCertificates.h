#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "kits/KitWorker.h"

namespace kits {

/// One certificate as the partner's service describes it; the field names are its JSON keys.
struct ImpactCertificateRecord {
    std::string certificate_id;
    std::string certificate_url;
    std::string certificate_image_url;
    int app_id = 0;
    std::string app_name;
    std::string remote_user_id;
    std::string name_on_certificate;
    std::string certificate_design;
    std::string certificate_info;
    int impact_qty = 0;
    int impact_type_id = 0;
    std::string impact_type_name;
    /// Any JSON value, kept as its compact text ("null" when absent).
    std::string impact_status = "null";
    std::int64_t created_timestamp = 0;
    std::string allocation_id;
};

/// Reads a service answer: a JSON object with a non-empty "certificate_id" string. Other fields are
/// read leniently (a wrong type gives the field's default). Nullopt for anything else.
std::optional<ImpactCertificateRecord> ParseImpactCertificate(std::string_view text);
/// The record as the service sends it.
std::string ImpactCertificateJson(const ImpactCertificateRecord& record);

/// What is asked for. The name and e-mail are personal: never logged.
struct ImpactCertificateRequest {
    int amount = 1;
    std::string name;
    /// A per-install random id, not a hardware id.
    std::string userId;
    std::string email;
    /// The service's test mode.
    bool sandbox = true;
};

/// How the stand-in answers.
enum class CertificateOutcome { Success, Failure, Garbage, Never };

/// Behaviour of the impact-certificate kit.
struct ImpactCertificateOptions {
    /// Empty: the embedded stand-in answers. Otherwise the service's endpoint, http or https, to
    /// which a request is POSTed as JSON.
    std::string url;
    /// The stand-in keeps its issued records and pictures here ("certificates/" in the data folder).
    std::filesystem::path folder;
    /// How the stand-in answers (a real service answers as it does).
    CertificateOutcome outcome = CertificateOutcome::Success;
    /// Delay before the stand-in answers.
    std::chrono::milliseconds delay{0};
    /// Longest wait for the service over the network.
    std::chrono::milliseconds timeout{15000};

    /// The stand-in on a data folder.
    static ImpactCertificateOptions ForFolder(const std::filesystem::path& dataFolder);
    /// Takes "url", "outcome" ("success", "failure", "garbage", "never"), "delayMs" and "timeoutMs"
    /// from a JSON object; false (nothing changed) when a field is malformed.
    bool Apply(const nlohmann::json& config);
    /// Takes "--certificates=OUTCOME", "--certificates-delay-ms=N" or "--certificates-url=URL";
    /// false when the text is none of them.
    bool ApplySwitch(std::string_view text);
};

/// The impact-certificate service: a request for a certificate of n impacts, answered by the
/// record or by nothing. Over the network it speaks JSON to `url`; the embedded stand-in makes a
/// record of its own with a stable id and a picture it draws as a PNG in its folder.
class ImpactCertificates {
public:
    using Done = std::function<void(std::optional<ImpactCertificateRecord>)>;

    explicit ImpactCertificates(ImpactCertificateOptions options);
    ~ImpactCertificates();
    ImpactCertificates(const ImpactCertificates&) = delete;
    ImpactCertificates& operator=(const ImpactCertificates&) = delete;

    /// Asks for a certificate; `done` runs once on the kit's worker thread, except when the stand-in
    /// is set never to answer. A transfer in flight is cut off when the kit is destroyed.
    void Request(ImpactCertificateRequest request, Done done);

    /// Whether a link is one this kit may hand out to be opened: https, or a file link into the
    /// stand-in's own folder.
    bool IsOpenableLink(std::string_view url) const;

    const ImpactCertificateOptions& Options() const { return options_; }

private:
    std::optional<ImpactCertificateRecord> AskService(const ImpactCertificateRequest& request);
    std::optional<ImpactCertificateRecord> StandInAnswer(const ImpactCertificateRequest& request);

    ImpactCertificateOptions options_;
    std::shared_ptr<std::atomic<bool>> stopping_;
    KitWorker worker_;  // last: joined before the state above goes away
};

}  // namespace kits
