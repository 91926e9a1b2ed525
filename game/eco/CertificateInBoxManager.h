#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/eco/CertificateDisplayInfo.h"

/// The certificates the player has earned: a JSON text in the key/value store under
/// "certificateList", loaded, appended to and saved here. Main thread only.
class CertificateInBoxManager {
public:
    /// Reads the stored text. Empty or missing gives an empty list; a text that does not parse is
    /// kept aside in a file of the data folder (logged) and an empty list started.
    static void LoadCertificates();
    /// Writes the list under "certificateList" (in memory; `AddCertificate` also saves the store).
    static void SaveCertificates();
    /// Loads, appends the certificate dated now, saves and writes the store to disk. False (logged)
    /// when the stored text does not hold it afterwards.
    static bool AddCertificate(const CertificateDetails& cert);
    /// Loads, then the list, oldest first.
    static const std::vector<CertificateDisplayInfo>& GetSavedCertificates();
    /// The loaded list object.
    static CertificateDisplayInfoList& certificateList();

    /// The list as stored: compact, fields in declaration order.
    static std::string ToJson(const CertificateDisplayInfoList& list);
    /// Nullopt when the text is not such a list.
    static std::optional<CertificateDisplayInfoList> FromJson(const std::string& text);
};
