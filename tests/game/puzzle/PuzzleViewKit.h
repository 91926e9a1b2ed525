#pragma once

// A canvas on a simulated screen for the puzzle views' tests: rects, frames and pointer input.

#include <string>

#include "engine/backend/headless/TestHost.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectUtility.h"
#include "game/saves/PlayerPrefsTovo.h"
#include "game/saves/PlayerProfile.h"
#include "game/services/Firebase_RemoteConfig.h"

namespace puzzle_test {

/// 1080 x 1920 pixels on a 1080 x 1920 canvas: one canvas unit per pixel, origin at the centre.
/// The save store, profile and remote settings start fresh in the host's data folder.
class PuzzleViewKit {
public:
    PuzzleViewKit() {
        PlayerPrefsTovo::Init(host.dataDir());
        engine::Screen::SetSize(1080, 1920);
        events = engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        engine::GameObject* c = engine::GameObject::Create("Canvas");
        c->AddComponent<engine::RectTransform>();
        canvas = c->AddComponent<engine::Canvas>();
        canvas->UpdateScaling();
    }

    ~PuzzleViewKit() = default;
    PuzzleViewKit(const PuzzleViewKit&) = delete;
    PuzzleViewKit& operator=(const PuzzleViewKit&) = delete;

    engine::RectTransform& root() { return *canvas->GetRectTransform(); }

    /// A centred rect of a size at an anchored position under `parent` (the canvas by default).
    engine::RectTransform& Rect(const std::string& name, engine::Vector2 position, engine::Vector2 size,
                                engine::RectTransform* parent = nullptr) {
        engine::GameObject* go = engine::GameObject::Create(name, parent ? parent : &root());
        auto* rt = go->AddComponent<engine::RectTransform>();
        rt->SetAnchorMin({0.5f, 0.5f});
        rt->SetAnchorMax({0.5f, 0.5f});
        rt->SetPivot({0.5f, 0.5f});
        rt->SetAnchoredPosition(position);
        rt->SetSizeDelta(size);
        return *rt;
    }

    void Frame(float dt = 1.0f / 60.0f) { host.RunFrame(dt); }
    void Frames(int n, float dt = 1.0f / 60.0f) { host.RunFrames(n, dt); }
    /// Runs frames of `dt` for `seconds` of game time.
    void RunFor(float seconds, float dt = 1.0f / 60.0f) { host.RunFor(seconds, dt); }

    /// Screen pixels of a canvas point (the canvas centre is the screen centre).
    static engine::Vector2 Screen(engine::Vector2 canvasPoint) {
        return {540.0f + canvasPoint.x, 960.0f + canvasPoint.y};
    }

    engine::TestHost host;
    engine::EventSystem* events = nullptr;
    engine::Canvas* canvas = nullptr;
};

}  // namespace puzzle_test
