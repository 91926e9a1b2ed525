#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "game/framework/SingletonComponent.h"

namespace engine {
class GameObject;
}

class WordBoardCellItem;

/// Pools of the items that ride on board cells, one list of instances per template (by name). An
/// instance is free exactly while it is inactive: items come back by detaching, never by a call.
class UIPoolFactory : public zentu::SingletonComponent<UIPoolFactory> {
public:
    /// How many coin items are made at creation.
    static constexpr int kCoinsAhead = 5;

    engine::Prefab coinTemplate;
    /// Instances per template name; made on first use.
    std::optional<std::map<std::string, std::vector<engine::Ref<engine::GameObject>>>> pools;

    /// Empties the pools and makes the coin items ahead.
    void Initialize();
    WordBoardCellItem* GetCoin();
    WordBoardCellItem* GetWordBoardCellItem(const engine::Prefab& objectTemplate);
    /// A free (inactive) instance of the template, else a new one; null (logged) when it builds nothing.
    engine::GameObject* GetItemFromPool(const engine::Prefab& objectTemplate);
    /// A new inactive instance under the factory, or null when the template builds nothing.
    engine::GameObject* AddNewObjectToPool(const engine::Prefab& objectTemplate);

protected:
    void OnAwake() override { Initialize(); }
};
