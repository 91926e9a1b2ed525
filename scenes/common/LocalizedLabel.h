#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/loc/Localizable.h"
#include "scenes/common/Caption.h"

namespace engine {
class Localization;
class Text;
}  // namespace engine

namespace scenes {

/// Keeps a label's caption in the current language: its term's translation, else its English.
class LocalizedLabel : public engine::Component, public engine::Localizable {
public:
    engine::Ref<engine::Text> label;
    Caption caption;

    /// Shows the caption and follows every language change of `localization` from now on; with
    /// none, the caption stays in English. The terms must outlive this label or end first.
    void Attach(engine::Localization* localization);

protected:
    void OnLocalize() override;

private:
    engine::Localization* localization_ = nullptr;
};

}  // namespace scenes
