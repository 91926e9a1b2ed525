#pragma once

#include <string>

#include "engine/ui/UiComponent.h"

namespace engine {

/// Base of a row view of a virtualised list. The list sets the indices each time it shows the view.
class ListCellView : public UiBehaviour {
public:
    /// The template this view was made from; views are only reused for the same template.
    std::string cellIdentifier;
    /// The data row it shows now.
    int dataIndex = -1;
    /// Its slot among the list's cells (the same as the data index; lists do not loop).
    int cellIndex = -1;
    /// True while the list shows it.
    bool active = false;

    /// Called by the list's refresh of active views; redraw from the data here.
    virtual void RefreshCellView() {}
};

}  // namespace engine
