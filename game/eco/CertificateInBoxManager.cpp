/*
 * Keeps the certificate inbox as JSON text in the key/value store, with a working copy per engine
 * context. Reading and adding both reload the working copy from the store first, so the stored
 * text is the authority and unsaved changes to the copy are lost. `ToJson` and `FromJson` must
 * agree on the field names, since a renamed field would silently read back as its default.
 */
#include "game/eco/CertificateInBoxManager.h"

#include <filesystem>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/ContextState.h"
#include "engine/core/Log.h"
#include "engine/data/AtomicFile.h"
#include "engine/data/JsonBounds.h"
#include "game/saves/PlayerPrefsTovo.h"
#include "game/saves/SaveContainer.h"

namespace {

using Json = nlohmann::ordered_json;

struct InboxState {
    CertificateDisplayInfoList list;
};

// A missing key and a value of another type both read as an empty string.
std::string Text(const Json& o, const char* key) {
    auto it = o.find(key);
    return it != o.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Takes the first free number from 1 to 999 and tries one write; if that fails, or no number is
// free, the text is not kept and nothing is logged here.
void KeepAside(const std::string& text) {
    const std::filesystem::path folder = engine::Application::persistentDataPath();
    std::error_code ec;
    for (int n = 1; n < 1000; ++n) {
        const auto file = folder / ("certificateList.corrupt-" + std::to_string(n) + ".json");
        if (std::filesystem::exists(file, ec)) continue;
        if (engine::AtomicFile::Write(file, text))
            engine::Log::Warning("Tovo.VUZO inbox text does not parse; kept aside as " +
                                 file.filename().string() + ", starting a new list");
        return;
    }
}

}  // namespace

CertificateDisplayInfoList& CertificateInBoxManager::certificateList() {
    return engine::ContextState<InboxState>().list;
}

std::string CertificateInBoxManager::ToJson(const CertificateDisplayInfoList& list) {
    Json rows = Json::array();
    for (const CertificateDisplayInfo& c : list.CertificateInfoList) {
        Json row;
        row["CertificateURL"] = c.CertificateURL;
        row["ImpactAmount"] = c.ImpactAmount;
        row["CertificateId"] = c.CertificateId;
        row["NameOnCertificate"] = c.NameOnCertificate;
        row["ImpactAllocationId"] = c.ImpactAllocationId;
        row["dateTicks"] = c.dateTicks;
        rows.push_back(std::move(row));
    }
    Json out;
    out["CertificateInfoList"] = std::move(rows);
    // Invalid UTF-8, in a name for instance, is written as the replacement character; the
    // library's default handler would throw instead.
    return out.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Strict about structure, lenient about fields: one row that is not an object rejects the whole
// list, while a missing or mistyped field keeps its default. An `ImpactAmount` of 3.5 is not an
// integer and so reads as 0.
std::optional<CertificateDisplayInfoList> CertificateInBoxManager::FromJson(const std::string& text) {
    const Json o = engine::ParseBoundedJson<Json>(text);
    if (!o.is_object()) return std::nullopt;
    auto rows = o.find("CertificateInfoList");
    if (rows == o.end() || !rows->is_array()) return std::nullopt;
    CertificateDisplayInfoList list;
    for (const Json& row : *rows) {
        if (!row.is_object()) return std::nullopt;
        CertificateDisplayInfo c;
        c.CertificateURL = Text(row, "CertificateURL");
        if (auto it = row.find("ImpactAmount"); it != row.end() && it->is_number_integer())
            c.ImpactAmount = it->get<int>();
        c.CertificateId = Text(row, "CertificateId");
        c.NameOnCertificate = Text(row, "NameOnCertificate");
        c.ImpactAllocationId = Text(row, "ImpactAllocationId");
        if (auto it = row.find("dateTicks"); it != row.end() && it->is_number_integer())
            c.dateTicks = it->get<std::int64_t>();
        list.CertificateInfoList.push_back(std::move(c));
    }
    return list;
}

void CertificateInBoxManager::LoadCertificates() {
    const std::string text = PlayerPrefsTovo::GetString(SaveContainer::DOTSECO_INBOX, "");
    if (text.empty()) {
        certificateList() = {};
        return;
    }
    if (auto list = FromJson(text)) {
        certificateList() = std::move(*list);
        return;
    }
    // Has to happen while the old text is at hand, because the next save overwrites the key with
    // the new list.
    KeepAside(text);
    certificateList() = {};
}

void CertificateInBoxManager::SaveCertificates() {
    PlayerPrefsTovo::SetString(SaveContainer::DOTSECO_INBOX, ToJson(certificateList()));
}

bool CertificateInBoxManager::AddCertificate(const CertificateDetails& cert) {
    // Loading first makes this an append to what is stored; otherwise a context that has not
    // loaded yet would replace the inbox with a single entry.
    LoadCertificates();
    certificateList().CertificateInfoList.emplace_back(cert);
    SaveCertificates();
    PlayerPrefsTovo::Save();
    // Reads the text back and parses it again, so the answer rests on the stored text and not on
    // the list in memory. New entries go to the end, hence the check of the last one.
    const auto stored = FromJson(PlayerPrefsTovo::GetString(SaveContainer::DOTSECO_INBOX, ""));
    const bool kept = stored && !stored->CertificateInfoList.empty() &&
                      stored->CertificateInfoList.back().CertificateId == cert.certificate_id;
    if (!kept) engine::Log::Error("Tovo.VUZO the certificate could not be kept in the inbox");
    return kept;
}

// The reference is to the shared list, which the next load replaces; copy entries that must
// outlive another call to this class.
const std::vector<CertificateDisplayInfo>& CertificateInBoxManager::GetSavedCertificates() {
    LoadCertificates();
    return certificateList().CertificateInfoList;
}
