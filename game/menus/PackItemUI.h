#pragma once

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Graphic;
class Localization;
class Text;
class Transform;
}  // namespace engine

namespace Glyphor {

class ObjectPool;
class PackInfo;

/// One chapter of the chapter list with its landmark rows beneath it.
class PackItemUI : public engine::Behaviour {
public:
    /// Receives the chapter and the index of the landmark chosen.
    using CategorySelected = std::function<void(PackInfo* pack, int categoryIndex)>;

    int packIndex = 0;
    engine::Ref<engine::Text> displayNameText;
    engine::Ref<engine::Transform> categoryListContainer;
    std::vector<engine::Ref<engine::Graphic>> coloredGraphics;
    CategorySelected OnCategorySelected;
    /// Translations and the language-change event; handed on to the landmark rows. May be null.
    engine::Localization* localization = nullptr;

    /// Shows the chapter and fills its landmark rows from the pool.
    void Setup(PackInfo* pack, ObjectPool& categoryItemPool);

protected:
    void Start() override;

private:
    void UpdateTitle();
    void OnLocalize() { UpdateTitle(); }
};

}  // namespace Glyphor
