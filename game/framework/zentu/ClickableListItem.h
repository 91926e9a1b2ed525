#pragma once

#include "game/framework/detail/ClickableListItemBase.h"
#include "game/framework/zentu/UIComponentBase.h"

namespace zentu {

/// A list row of the framework's recycling lists (`RecyclableListItem<T>`) on the framework's base.
class ClickableListItem : public list_item_detail::ClickableListItemT<UIComponentBase> {};

}  // namespace zentu
