#pragma once

#include <any>
#include <functional>

#include "engine/core/Ref.h"
#include "game/framework/FrameworkUIComponentBase.h"

namespace engine {
class Button;
}  // namespace engine

namespace zentu {

/// A list row that reports clicks on its button with its index and data.
class ClickableListItem : public UIComponentBase {
public:
    engine::Ref<engine::Button> uiButton;
    int Index = 0;
    std::any Data;
    std::function<void(int, const std::any&)> OnListItemClicked;

protected:
    void Start() override;

private:
    void Clicked();
};

}  // namespace zentu
