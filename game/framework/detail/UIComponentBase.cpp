#include "game/framework/detail/UIComponentBase.h"

#include "engine/core/RectTransform.h"

engine::RectTransform* UIComponentBase::RectT() const {
    return dynamic_cast<engine::RectTransform*>(transform());
}
