#pragma once

#include <any>
#include <functional>

#include "engine/core/Ref.h"
#include "game/framework/UIComponentBase.h"

namespace engine {
class Button;
}

namespace Glyphor {

/// A list row that reports its button's clicks with its index and data.
class ClickableListItem : public ::UIComponentBase {
public:
    /// Receives (Index, Data) on a click.
    using ClickHandler = std::function<void(int index, const std::any& data)>;

    engine::Ref<engine::Button> uiButton;
    int Index = 0;
    std::any Data;
    ClickHandler OnListItemClicked;

    /// The row's button, taken from its own object on first use when unset.
    engine::Button* UIButton();
    /// The click: the handler, or a warning when none is set.
    void OnButtonClicked();

protected:
    void Start() override;
};

}  // namespace Glyphor
