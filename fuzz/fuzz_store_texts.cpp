// JSON texts the game keeps inside the key/value store (the daily-challenge calendar, the certificate
// inbox) and the certificate service's record; whatever reads is written and read back the same.
#include "fuzz/FuzzSupport.h"
#include "game/daily/DailyPuzzleDay.h"
#include "game/eco/CertificateInBoxManager.h"
#include "kits/ImpactCertificates.h"

// Tries the same bytes against three independent readers and, for whatever one accepts, checks
// that writing, reading and writing again gives the same text. A text that a reader rejects just
// skips that reader's check.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_support::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(fuzz_support::Text(data, size));
    if (const auto days = Glyphor::DailyPuzzleDays::FromJson(text)) {
        // The first written form is the reference, not the input, which may differ in spacing or
        // key order and still be valid.
        const std::string written = days->ToJson();
        const auto again = Glyphor::DailyPuzzleDays::FromJson(written);
        // The && stops at a failed re-read, so the empty optional isn't dereferenced and Check
        // reports it.
        fuzz_support::Check(again && again->ToJson() == written, "the calendar round-trips");
    }
    // Not an else branch: a text the calendar reader accepted is still tried here.
    if (const auto inbox = CertificateInBoxManager::FromJson(text)) {
        const std::string written = CertificateInBoxManager::ToJson(*inbox);
        const auto again = CertificateInBoxManager::FromJson(written);
        fuzz_support::Check(again && CertificateInBoxManager::ToJson(*again) == written, "the inbox round-trips");
    }
    if (const auto record = kits::ParseImpactCertificate(text)) {
        const std::string written = kits::ImpactCertificateJson(*record);
        const auto again = kits::ParseImpactCertificate(written);
        fuzz_support::Check(again && kits::ImpactCertificateJson(*again) == written, "the record round-trips");
    }
    if (const auto record = kits::ParseImpactCertificate(text)) {
        const std::string written = kits::ImpactCertificateJson(*record);
        const auto again = kits::ParseImpactCertificate(written);
        fuzz_support::Check(again && kits::ImpactCertificateJson(*again) == written, "the record round-trips");
    }
    return 0;
}
