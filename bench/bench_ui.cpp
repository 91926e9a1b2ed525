// One frame of a busy UI screen: 300 widgets (a button with an image and a label each) in 30 laid-out
// rows inside a scroll view, with pointer input, layout and the frame's draw list.

#include <benchmark/benchmark.h>

#include <string>

#include "engine/backend/headless/TestHost.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/StackLayoutGroup.h"
#include "engine/ui/Text.h"

namespace {

using namespace engine;

// Parents must exist before their children, so the screen is built from the top down; a null
// parent makes a root.
RectTransform& MakeRect(const std::string& name, Transform* parent, Vector2 size) {
    GameObject* go = GameObject::Create(name, parent);
    RectTransform* rt = go->AddComponent<RectTransform>();
    rt->SetSizeDelta(size);
    return *rt;
}

// The host is the first member, so it exists before the constructor body creates objects and is
// destroyed after the other members. The button handlers capture this, so an instance must stay
// where it was built.
struct Screen300 {
    TestHost host;
    EventSystem* events = nullptr;
    int clicks = 0;

    Screen300() {
        Screen::SetSize(1080, 1920);
        // Kept as a pointer so the benchmark can feed pointer events straight in, without a
        // window.
        events = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        RectTransform& root = MakeRect("Canvas", nullptr, {1080, 1920});
        root.gameObject()->AddComponent<Canvas>();
        RectTransform& view = MakeRect("view", &root, {1000, 1800});
        view.gameObject()->AddComponent<Image>();
        ScrollRect* scroll = view.gameObject()->AddComponent<ScrollRect>();
        RectTransform& content = MakeRect("content", &view, {1000, 3000});
        scroll->content = &content;
        scroll->horizontal = false;
        VerticalLayoutGroup* column = content.gameObject()->AddComponent<VerticalLayoutGroup>();
        column->spacing = 8;
        column->childControlWidth = true;
        // Rows keep their own height of 90: thirty rows and 29 gaps of 8 take 2932 of the
        // content's 3000 units, well beyond the 1800 of the view.
        column->childControlHeight = false;
        for (int r = 0; r < 30; ++r) {
            RectTransform& row = MakeRect("row", &content, {1000, 90});
            row.gameObject()->AddComponent<CanvasGroup>();
            HorizontalLayoutGroup* h = row.gameObject()->AddComponent<HorizontalLayoutGroup>();
            h->spacing = 4;
            h->childControlWidth = true;
            h->childControlHeight = true;
            for (int c = 0; c < 10; ++c) {
                RectTransform& cell = MakeRect("button", &row, {90, 90});
                Image* img = cell.gameObject()->AddComponent<Image>();
                img->SetCornerRadius(12);
                Button* b = cell.gameObject()->AddComponent<Button>();
                b->targetGraphic = img;
                b->onClick.AddListener([this] { ++clicks; });
                RectTransform& label = MakeRect("label", cell.transform(), {80, 40});
                Text* t = label.gameObject()->AddComponent<Text>();
                t->SetFontSize(28);
                // Each label is different, from W0 to W299; row 12, cell 7 gives W127.
                t->SetText(std::string("W").append(std::to_string(r * 10 + c)));
                // Labels stay out of raycasts, so a press over one is resolved against the
                // button's image beneath.
                t->raycastTarget = false;
            }
        }
        // Two frames run before any timing, so the cost of the first ones after building is left
        // out.
        host.RunFrames(2);
    }
};

void BM_UiFrame300Widgets(benchmark::State& state) {
    Screen300 screen;
    int frame = 0;
    for (auto _ : state) {
        // A finger pressing, moving and lifting over the buttons keeps raycasts and handlers busy.
        const float x = 100.0f + static_cast<float>(frame % 40) * 20.0f;
        // Four frames make one gesture: a press at x 100, moves to 120 and 140, and a lift at 160.
        // The position climbs to 880 and wraps after 40 frames; as 40 is a multiple of four, the
        // jump back falls on a press and not in mid-gesture.
        switch (frame % 4) {
            case 0: screen.events->PointerDown(0, {x, 1200}); break;
            case 3: screen.events->PointerUp(0, {x, 1200}); break;
            default: screen.events->PointerMove(0, {x, 1200}); break;
        }
        screen.host.RunFrame(1.0f / 60.0f);
        benchmark::DoNotOptimize(Canvas::FrameDrawList().Items().size());
        ++frame;
    }
    // Read after the loop, so it is the item count of the last frame and not an average.
    state.counters["draw_items"] = static_cast<double>(Canvas::FrameDrawList().Items().size());
}
BENCHMARK(BM_UiFrame300Widgets)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
