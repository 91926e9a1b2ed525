#pragma once

// A headless scene for the framework's tests: a screen, an event system, a canvas named "Canvas",
// rect helpers and a stand-in banner whose height the test sets.

#include <string>

#include "engine/backend/headless/TestHost.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "game/framework/SafeAreaBanner.h"

namespace framework_test {

/// A banner that is "up" with a fixed height while shown; it raises the banner events as the ads side does.
class StandInBanner : public engine::Behaviour, public zentu::SafeAreaBanner {
public:
    float height = 150.0f;
    int showCalls = 0;
    int hideCalls = 0;

    float GetBannerHeight() const override { return showing ? height : 0.0f; }
    bool bannerShowing() const override { return showing; }
    void ShowBannerAd() override {
        ++showCalls;
        showing = true;
        OnBannerShow.Invoke();
    }
    void HideBannerAd() override {
        ++hideCalls;
        showing = false;
        OnBannerHide.Invoke();
    }

    bool showing = false;
};

struct SceneFixture {
    engine::TestHost host;
    engine::EventSystem* events = nullptr;
    engine::Canvas* canvas = nullptr;

    explicit SceneFixture(int width = 1080, int height = 1920) {
        engine::Screen::SetSize(width, height);
        events = engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        engine::GameObject* c = engine::GameObject::Create("Canvas");
        c->AddComponent<engine::RectTransform>();
        canvas = c->AddComponent<engine::Canvas>();
        canvas->UpdateScaling();
    }

    /// A new object with a rect filling `parent` (the canvas when null).
    engine::GameObject* Rect(const std::string& name, engine::Transform* parent = nullptr) {
        engine::GameObject* go = engine::GameObject::Create(name, parent ? parent : canvas->transform());
        auto* rt = go->AddComponent<engine::RectTransform>();
        rt->SetAnchorMin({0, 0});
        rt->SetAnchorMax({1, 1});
        rt->SetSizeDelta({0, 0});
        return go;
    }

    StandInBanner* AddBanner() { return engine::GameObject::Create("Banner")->AddComponent<StandInBanner>(); }

    /// Presses the back key and runs the frame that sees it.
    void PressBack() {
        events->KeyDown(engine::UiKey::Escape);
        host.RunFrame();
    }
};

}  // namespace framework_test
