#pragma once

#include <any>
#include <functional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace list_item_detail {

/// The one list row of both namespaces: its button's clicks report the row's `Index` and `Data`.
/// `Base` is the namespace's UI component base.
template <class Base>
class ClickableListItemT : public Base {
public:
    /// Receives (Index, Data) on a click.
    using ClickHandler = std::function<void(int index, const std::any& data)>;

    engine::Ref<engine::Button> uiButton;
    int Index = 0;
    std::any Data;
    ClickHandler OnListItemClicked;

    /// The row's button, taken from its own object on first use when unset.
    engine::Button* UIButton() {
        if (!uiButton) uiButton = this->template GetComponent<engine::Button>();
        return uiButton.Get();
    }

    /// The click: the handler, or a warning when none is set.
    void OnButtonClicked() {
        if (OnListItemClicked) {
            OnListItemClicked(Index, Data);
        } else {
            engine::Log::Warning("[ClickableListItem] OnListItemClicked has not been set on object " +
                                 this->name());
        }
    }

protected:
    void Start() override {
        if (engine::Button* button = UIButton()) {
            // The button's listener list drops this row when it is destroyed.
            button->onClick.AddListener(this, [this] { OnButtonClicked(); });
        } else {
            engine::Log::Error("[ClickableListItem] The object " + this->name() + " has no Button component");
        }
    }
};

}  // namespace list_item_detail
