/*
 * Looks popups up by id and keeps a list of the open ones in opening order. Show puts a popup on
 * the list before opening it, and the popup takes itself off through OnPopupHiding when it closes,
 * so Hide and CloseAllPopups leave the list alone. The back key acts on the end of that list.
 */
#include "game/framework/PopupManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/framework/SafeAreaBanner.h"

namespace zentu {

void PopupManager::OnAwake() {
    activePopups.clear();
    for (const PopupInfo& info : popupInfos) {
        if (Popup* popup = info.popup.Get()) {
            // Initialize runs while the object has not yet been deactivated here.
            popup->Initialize();
            popup->gameObject()->SetActive(false);
        }
    }
}

void PopupManager::Show(std::string_view id, const PopupData& inData, Popup::PopupClosed popupClosed) {
    Popup* popup = GetPopupById(id);
    if (popup == nullptr) {
        engine::Log::Error("[PopupController] Popup with id " + std::string(id) + " does not exist");
        if (popupClosed) popupClosed(true, {});
        return;
    }
    // A popup that is already listed keeps its place and is not added twice, so one removal on
    // hiding is enough.
    if (std::find(activePopups.begin(), activePopups.end(), engine::Ref<Popup>(popup)) == activePopups.end())
        activePopups.emplace_back(popup);
    popup->Show(inData, std::move(popupClosed));
}

void PopupManager::ShowNoAd(std::string_view id) {
    Show(id);
    if (SafeAreaBanner* banner = SafeAreaBanner::Current()) banner->HideBannerAd();
}

void PopupManager::Hide(std::string_view id) {
    if (Popup* popup = GetPopupById(id); popup && popup->IsShowing()) popup->Hide(false);
}

Popup* PopupManager::GetPopupById(std::string_view id) const {
    for (const PopupInfo& info : popupInfos)
        if (info.popupId == id) return info.popup.Get();
    return nullptr;
}

bool PopupManager::IsPopupShowing(std::string_view id) const {
    const Popup* popup = GetPopupById(id);
    return popup != nullptr && popup->IsShowing();
}

bool PopupManager::CloseActivePopup() {
    // Destroyed popups are dropped first, which makes the dereference of the last entry below
    // valid.
    std::erase_if(activePopups, [](const engine::Ref<Popup>& p) { return p.Get() == nullptr; });
    if (activePopups.empty()) return false;
    Popup* newest = activePopups.back().Get();
    if (newest->CanAndroidBackClosePopup()) newest->OnBackKey();
    // True even when the newest popup refuses the back key, so the key press still counts as
    // handled and no older popup is closed instead.
    return true;
}

void PopupManager::CloseAllPopups() {
    // Copied: a close callback may open or close popups.
    const std::vector<PopupInfo> infos = popupInfos;
    // Closed popups can be included because Popup::Hide does nothing on them.
    for (const PopupInfo& info : infos)
        if (Popup* popup = info.popup.Get()) popup->Hide(false);
}

void PopupManager::OnPopupHiding(Popup* popup) {
    for (auto it = activePopups.rbegin(); it != activePopups.rend(); ++it) {
        if (it->Get() == popup) {
            // A reverse iterator's base points one element past it, so the iterator is advanced
            // first: for the last of three entries, next(it).base() is index 2, that entry itself.
            // Erasing invalidates the loop's iterators, hence the immediate return.
            activePopups.erase(std::next(it).base());
            return;
        }
    }
}

std::vector<Popup*> PopupManager::ActivePopups() const {
    std::vector<Popup*> out;
    for (const auto& ref : activePopups)
        if (Popup* p = ref.Get()) out.push_back(p);
    return out;
}

}  // namespace zentu
