#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "game/eco/CertificateDetails.h"

/// One stored certificate of the inbox.
struct CertificateDisplayInfo {
    std::string CertificateURL;
    int ImpactAmount = 0;
    std::string CertificateId;
    std::string NameOnCertificate;
    std::string ImpactAllocationId;
    /// Local date and time the record was made, in ticks since 0001-01-01.
    std::int64_t dateTicks = 0;

    CertificateDisplayInfo() = default;
    /// Copies the five fields and dates the record now (local time).
    explicit CertificateDisplayInfo(const CertificateDetails& details);

    engine::DateTime DateCreated() const { return engine::DateTime::FromTicks(dateTicks); }
    void SetDateCreated(engine::DateTime date) { dateTicks = date.ticks; }
    /// Back to the service's record shape, for the certificate view.
    CertificateDetails ToDetails() const;
};

/// The inbox, oldest first.
struct CertificateDisplayInfoList {
    std::vector<CertificateDisplayInfo> CertificateInfoList;
};
