#pragma once

#include <functional>
#include <optional>
#include <string>

#include "game/eco/CertificateDetails.h"

namespace kits {
struct ImpactCertificateOptions;
class ImpactCertificates;
}  // namespace kits

/// The impact-certificate kit this engine context talks to. Made on first use: the embedded
/// stand-in on the data folder, changed by the command-line switches "--certificates=...",
/// "--certificates-delay-ms=..." and "--certificates-url=..." of the engine's settings.
class CertificateService {
public:
    static kits::ImpactCertificates& Kit();
    /// Replaces the kit (tests, configuration).
    static void Use(const kits::ImpactCertificateOptions& options);
    /// A random id made once per install and kept in the data folder; never a hardware id.
    static std::string DeviceId();
    /// Asks the kit; `done` runs on the main thread with the certificate or nothing.
    static void Request(int amount, const std::string& name, const std::string& userId,
                        const std::string& email, bool sandbox,
                        std::function<void(std::optional<CertificateDetails>)> done);
};
