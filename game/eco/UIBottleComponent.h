#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

/// The float properties a bottle's liquid is drawn with; "_GrowUp" is the liquid level, which the
/// mask image shows as its vertical fill.
struct UIBottleMaterial {
    std::map<std::string, float> floats;
    void SetFloat(const std::string& name, float value) { floats[name] = value; }
    float GetFloat(const std::string& name) const {
        auto it = floats.find(name);
        return it != floats.end() ? it->second : 0.0f;
    }
};

/// A bottle whose liquid level follows a progress value; each bottle has its own material copy so
/// that bottles can show different levels.
class UIBottleComponent : public engine::Behaviour {
public:
    engine::Ref<engine::Image> bottleMask;
    /// Liquid level at empty (x) and full (y).
    engine::Vector2 BottomAndTopPos{0.0f, 1.0f};
    /// Shown when the bottle starts; -1 for none.
    float setValueOnStart = -1.0f;
    std::shared_ptr<UIBottleMaterial> material;

    /// Sets the liquid for progress 0..1 (clamped); any liquid at all starts at 0.05.
    void UpdateLiquid(float p);
    float Level() const { return material ? material->GetFloat("_GrowUp") : 0.0f; }

protected:
    void Awake() override;
    void Start() override;

private:
    void Apply();
};

/// Raises one of two scene events when it starts: whether the eco event is on.
class IsVuzoEcoActiveComponent : public engine::Behaviour {
public:
    std::function<void()> NotUsingVuzoEco;
    std::function<void()> UsingVuzoEco;

protected:
    void Start() override;
};
