#pragma once

#include <any>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "game/framework/Popup.h"
#include "game/puzzle/GameplayEvents.h"
#include "game/puzzle/PuzzleViews.h"

namespace engine {
class GameObject;
class Localization;
class Text;
class Transform;
}  // namespace engine

namespace Glyphor {

/// One row of the extra-words popup.
class ExtraWordElement : public engine::Behaviour {
public:
    engine::Ref<engine::Text> word;

    void SetWord(const std::string& _word);
};

/// The extra words found in the running level, kept current from the gameplay events, on rows that
/// are reused rather than made per word.
class ExtraWordsPopup : public zentu::Popup, public IExtraWordsList {
public:
    /// The explanatory text.
    engine::Ref<engine::Text> words;
    /// Shown while the list is empty.
    engine::Ref<engine::GameObject> notFoundText;
    /// Template of a row: an `ExtraWordElement` on its object.
    engine::Prefab elementTemplate;
    /// Parent of the rows.
    engine::Ref<engine::Transform> content;
    engine::Localization* localization = nullptr;

    std::vector<engine::Ref<ExtraWordElement>> unusedElements;
    std::vector<engine::Ref<ExtraWordElement>> usedElements;

    void Initialize() override;
    void OnGameAction(GameplayEvents eventName, const std::any& args);
    /// Adds a row for the word the payload holds.
    void AddWord(const std::any& args);
    /// The game controller's refill of a resumed level's saved extra words.
    void AddWord(const std::string& word) override { AddWord(std::any(word)); }
    /// Empties the list.
    void Restart();
    ExtraWordElement* GetElement();
    void InstantiateElements(int qty);
};

}  // namespace Glyphor
