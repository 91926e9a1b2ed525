/*
 * Subscribes to the row's button at start and passes each click to OnListItemClicked with Index
 * and Data as they stand at click time, so a reused row can change them without subscribing again.
 */
#include "game/framework/ClickableListItem.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"

namespace zentu {

void ClickableListItem::Start() {
    uiButton = GetComponent<engine::Button>();
    if (!uiButton) {
        engine::Log::Error("[ClickableListItem] Object " + name() + " has no Button component");
        return;
    }
    uiButton->onClick.AddListener(this, [this] { Clicked(); });
}

void ClickableListItem::Clicked() {
    if (OnListItemClicked) {
        OnListItemClicked(Index, Data);
    } else {
        engine::Log::Warning("[ClickableListItem] OnListItemClicked has not been set on object " + name());
    }
}

}  // namespace zentu
