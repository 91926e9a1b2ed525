/*
 * Lists the extra words on pooled rows, driven by gameplay events. A found word takes a row from
 * the unused list, makes it visible and puts it in the used list; a level's start or completion
 * hides the used rows and hands them back. Initialize fills the pool and subscribes to the events.
 */
#include "game/puzzle/ExtraWordsPopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/content/LanguageLetters.h"
#include "game/puzzle/LevelCompletePopupViews.h"

namespace Glyphor {

void ExtraWordElement::SetWord(const std::string& _word) {
    if (word) word->SetText(LanguageLetters::ToDisplay(_word));
}

void ExtraWordsPopup::Initialize() {
    Popup::Initialize();
    InstantiateElements(20);
    GameplayEventStream::OnGameplayAction.Add(this, &ExtraWordsPopup::OnGameAction);
}

void ExtraWordsPopup::OnGameAction(GameplayEvents eventName, const std::any& args) {
    if (eventName == GameplayEvents::WORD_FOUND_EXTRA) {
        AddWord(args);
    } else if (eventName == GameplayEvents::GAME_STARTED || eventName == GameplayEvents::GAME_COMPLETE) {
        // A level start empties the list before the game controller refills it with the saved
        // extra words, so the refilled rows stay.
        Restart();
    }
}

void ExtraWordsPopup::InstantiateElements(int qty) {
    for (int i = 0; i < qty; ++i) {
        engine::GameObject* made = engine::Instantiate(elementTemplate, content.Get());
        auto* element = made != nullptr ? made->GetComponent<ExtraWordElement>() : nullptr;
        if (element == nullptr) {
            engine::Log::Error("[ExtraWordsPopup] The row template makes no ExtraWordElement");
            // One bad row ends the batch, since the remaining copies would come from the same
            // template.
            return;
        }
        made->SetActive(false);
        unusedElements.push_back(element);
    }
}

ExtraWordElement* ExtraWordsPopup::GetElement() {
    // Rows destroyed with their objects leave empty references, which would be handed out as null,
    // so they are dropped first. Once the 20 rows made at start are in use, each further word
    // makes one more.
    std::erase_if(unusedElements, [](const engine::Ref<ExtraWordElement>& e) { return !e; });
    if (unusedElements.empty()) InstantiateElements(1);
    if (unusedElements.empty()) return nullptr;
    ExtraWordElement* element = unusedElements.front().Get();
    unusedElements.erase(unusedElements.begin());
    element->gameObject()->SetActive(true);
    usedElements.push_back(element);
    return element;
}

void ExtraWordsPopup::AddWord(const std::any& args) {
    SetShown(notFoundText.Get(), false);
    // A payload of neither string type leaves the text empty, and a row is still added.
    std::string text;
    if (const auto* s = std::any_cast<std::string>(&args)) {
        text = *s;
    } else if (const auto* c = std::any_cast<const char*>(&args)) {
        text = *c != nullptr ? *c : "";
    }
    if (ExtraWordElement* element = GetElement()) element->SetWord(text);
}

void ExtraWordsPopup::Restart() {
    if (words) words->SetText(TranslateTerm(localization, "Main/ExtraWordsText"));
    for (const engine::Ref<ExtraWordElement>& element : usedElements) {
        if (element) element->gameObject()->SetActive(false);
    }
    SetShown(notFoundText.Get(), true);
    unusedElements.insert(unusedElements.end(), usedElements.begin(), usedElements.end());
    usedElements.clear();
}

}  // namespace Glyphor
