#include "scenes/common/LocalizedLabel.h"

#include <string>

#include "engine/loc/Localization.h"
#include "engine/ui/Text.h"

namespace scenes {

void LocalizedLabel::Attach(engine::Localization* localization) {
    localization_ = localization;
    if (localization_ != nullptr) localization_->Register(*this);
    OnLocalize();
}

void LocalizedLabel::OnLocalize() {
    engine::Text* text = label.Get();
    if (text == nullptr || caption.term == nullptr) return;
    // A language without the term reads as English rather than as the term's key.
    std::string translated;
    if (localization_ != nullptr && localization_->TryTranslate(caption.term, translated))
        text->SetText(translated);
    else
        text->SetText(caption.english);
}

}  // namespace scenes
