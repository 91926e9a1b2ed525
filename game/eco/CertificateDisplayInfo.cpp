/*
 * Converts between the service's certificate record and the dated inbox entry.
 */
#include "game/eco/CertificateDisplayInfo.h"

#include "engine/core/Clock.h"

CertificateDisplayInfo::CertificateDisplayInfo(const CertificateDetails& details)
    : CertificateURL(details.certificate_url),
      ImpactAmount(details.impact_qty),
      CertificateId(details.certificate_id),
      NameOnCertificate(details.name_on_certificate),
      ImpactAllocationId(details.allocation_id),
      dateTicks(engine::Clock::NowTicks()) {}

// The date and the image link are not carried over, so the full-screen view falls back to
// `certificate_url` for its picture.
CertificateDetails CertificateDisplayInfo::ToDetails() const {
    CertificateDetails d;
    d.certificate_id = CertificateId;
    d.certificate_url = CertificateURL;
    d.impact_qty = ImpactAmount;
    d.allocation_id = ImpactAllocationId;
    d.name_on_certificate = NameOnCertificate;
    return d;
}
