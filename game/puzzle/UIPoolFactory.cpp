/*
 * Hands out reusable board items, keyed by template name, and builds a new one when no inactive
 * instance is left. Nothing is marked as taken: the active flag alone decides, so an item handed
 * out counts as free until the caller activates it.
 */
#include "game/puzzle/UIPoolFactory.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/puzzle/WordBoardCellItem.h"

void UIPoolFactory::Initialize() {
    // The map must exist before the loop, because AddNewObjectToPool calls Initialize when it
    // finds none and the two would recurse without end.
    pools.emplace();
    for (int i = 0; i < kCoinsAhead; ++i) AddNewObjectToPool(coinTemplate);
}

engine::GameObject* UIPoolFactory::AddNewObjectToPool(const engine::Prefab& objectTemplate) {
    if (!pools) Initialize();
    if (!objectTemplate) return nullptr;
    engine::GameObject* go = engine::Instantiate(objectTemplate, transform());
    if (go == nullptr) return nullptr;
    (*pools)[objectTemplate.name].emplace_back(go);
    go->SetActive(false);
    if (auto* item = go->GetComponent<WordBoardCellItem>()) item->SetOriginalParent(transform());
    return go;
}

engine::GameObject* UIPoolFactory::GetItemFromPool(const engine::Prefab& objectTemplate) {
    if (!pools) Initialize();
    if (auto it = pools->find(objectTemplate.name); it != pools->end() && objectTemplate) {
        for (const auto& ref : it->second) {
            engine::GameObject* go = ref.Get();
            // A null Ref is an instance destroyed elsewhere; its entry stays in the list and is
            // passed over.
            if (go != nullptr && !go->activeSelf()) return go;
        }
    }
    engine::GameObject* go = AddNewObjectToPool(objectTemplate);
    if (go == nullptr)
        engine::Log::Error("Tovo.UIPoolFactory: could not instantiate template \"" + objectTemplate.name +
                           "\"");
    return go;
}

WordBoardCellItem* UIPoolFactory::GetCoin() {
    return GetWordBoardCellItem(coinTemplate);
}

WordBoardCellItem* UIPoolFactory::GetWordBoardCellItem(const engine::Prefab& objectTemplate) {
    engine::GameObject* go = GetItemFromPool(objectTemplate);
    return go ? go->GetComponent<WordBoardCellItem>() : nullptr;
}
