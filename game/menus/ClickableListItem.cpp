/*
 * Connects a row's button to a handler supplied by the row's owner. The listener added in Start
 * reads the handler, Index and Data at click time, so the owner may set or change them afterwards.
 */
#include "game/menus/ClickableListItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"

namespace Glyphor {

// Looks again on each call while nothing is found, so the result can be null and callers must
// check it.
engine::Button* ClickableListItem::UIButton() {
    if (!uiButton) uiButton = GetComponent<engine::Button>();
    return uiButton.Get();
}

void ClickableListItem::Start() {
    if (engine::Button* button = UIButton()) {
        button->onClick.AddListener(this, [this] { OnButtonClicked(); });
    } else {
        engine::Log::Error("[ClickableListItem] The object " + name() + " has no Button component");
    }
}

void ClickableListItem::OnButtonClicked() {
    if (OnListItemClicked) {
        OnListItemClicked(Index, Data);
    } else {
        engine::Log::Warning("[ClickableListItem] OnListItemClicked has not been set on object " + name());
    }
}

}  // namespace Glyphor
