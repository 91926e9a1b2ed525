#pragma once

#include "kits/ImpactCertificates.h"

/// One certificate as the partner's service returns it (its JSON field names).
using CertificateDetails = kits::ImpactCertificateRecord;
