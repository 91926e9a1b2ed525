#pragma once

#include "game/framework/detail/ClickableListItemBase.h"
#include "game/framework/detail/UIComponentBase.h"

namespace Glyphor {

/// A list row of the menus (`CategoryItemUI`, `LevelItemUI`) on the puzzle views' base.
class ClickableListItem : public list_item_detail::ClickableListItemT<::UIComponentBase> {};

}  // namespace Glyphor
