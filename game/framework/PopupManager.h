#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "game/framework/Popup.h"
#include "game/framework/SingletonComponent.h"

namespace zentu {

/// The registry of popups by id and the list of open ones; the back key closes the newest through it.
/// Opening a popup while another is open stacks it on top.
class PopupManager : public SingletonComponent<PopupManager> {
public:
    struct PopupInfo {
        std::string popupId;
        engine::Ref<Popup> popup;
    };

    /// The registry, in scene order; ids are compared exactly and the first entry wins.
    std::vector<PopupInfo> popupInfos;

    void Show(std::string_view id) { Show(id, {}, nullptr); }
    void Show(std::string_view id, const PopupData& inData) { Show(id, inData, nullptr); }
    /// Opens the popup registered under the id. An unknown id logs an error and calls `popupClosed`
    /// back at once with cancelled true and no data, so no caller waits for ever.
    void Show(std::string_view id, const PopupData& inData, Popup::PopupClosed popupClosed);
    /// Opens the popup and hides the banner; for buttons.
    void ShowNoAd(std::string_view id);
    /// Closes the popup (cancelled false) when it is registered and open.
    void Hide(std::string_view id);
    /// The registered popup, or null.
    Popup* GetPopupById(std::string_view id) const;
    bool IsPopupShowing(std::string_view id) const;
    /// The back key's step: false when no popup is open; otherwise closes the newest one if it allows
    /// the back key, and answers true either way.
    bool CloseActivePopup();
    /// Closes every registered popup (cancelled false), in registry order.
    void CloseAllPopups();
    /// Takes the popup off the open list (its newest entry); called by the popup as it hides.
    void OnPopupHiding(Popup* popup);

    /// Open popups, oldest first.
    std::vector<Popup*> ActivePopups() const;

protected:
    void OnAwake() override;

private:
    std::vector<engine::Ref<Popup>> activePopups;
};

}  // namespace zentu
