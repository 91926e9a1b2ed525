/*
 * Fills the inbox list from the saved certificates. A refresh first deactivates the existing rows,
 * then activates one per certificate, so the active flag also marks a row as taken in this pass.
 * Rows are built from the template only when no inactive one is left.
 */
#include "game/eco/UIInboxListManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/eco/CertificateInBoxManager.h"
#include "game/eco/VuzoEcoManager.h"

void UICertificateDisplayComponent::Start() {
    // The record is read at click time, so a reused row opens the certificate it shows now.
    if (engine::Button* b = viewButton.Get())
        b->onClick.AddListener(this, [this] { VuzoEcoManager::ViewCertificateUrl(myDisplayInfo); });
}

void UICertificateDisplayComponent::Setup(const CertificateDisplayInfo& info) {
    myDisplayInfo = info;
    UpdateUI();
}

void UICertificateDisplayComponent::UpdateUI() {
    if (engine::Text* t = impactText.Get())
        t->SetText(std::to_string(myDisplayInfo.ImpactAmount) + " Impacts");
    if (engine::Text* t = dateText.Get()) t->SetText(ShortDate(myDisplayInfo.dateTicks));
}

std::string UICertificateDisplayComponent::ShortDate(std::int64_t ticks) {
    const engine::DateTime date = engine::DateTime::FromTicks(ticks);
    return std::to_string(date.Month()) + "/" + std::to_string(date.Day()) + "/" +
           std::to_string(date.Year());
}

void UIInboxListManager::DisableAll() {
    for (const auto& row : instances)
        if (row) row->gameObject()->SetActive(false);
}

void UIInboxListManager::UpdateUI() {
    DisableAll();
    const std::vector<CertificateDisplayInfo> saved = CertificateInBoxManager::GetSavedCertificates();
    engine::GameObject* none = noCertificatesObject.Get();
    if (saved.empty()) {
        if (none != nullptr) none->SetActive(true);
        return;
    }
    if (none != nullptr) none->SetActive(false);
    for (const CertificateDisplayInfo& info : saved) {
        UICertificateDisplayComponent* row = nullptr;
        // With three rows and five certificates, the first three are reused; two more are built
        // and kept for later refreshes.
        for (const auto& candidate : instances) {
            if (candidate && !candidate->gameObject()->activeSelf()) {
                row = candidate.Get();
                break;
            }
        }
        if (row == nullptr && rowTemplate.build) {
            engine::GameObject* made = engine::Instantiate(rowTemplate, listParent.Get());
            row = made != nullptr ? made->GetComponent<UICertificateDisplayComponent>() : nullptr;
            if (row != nullptr) instances.emplace_back(row);
        }
        // No row could be found or built, so this certificate is left out and the next one is
        // tried.
        if (row == nullptr) continue;
        row->Setup(info);
        row->transform()->SetParent(listParent.Get(), false);
        // Moving each row to the end in turn makes the visible order follow the saved order,
        // wherever a reused row stood before.
        row->transform()->SetAsLastSibling();
        // Without this, the next certificate would take the same row again.
        row->gameObject()->SetActive(true);
    }
}
