// The weekly board's list: building a board of 1,000 generated rows into the virtualised list, and one
// frame of scrolling through it (the list, its recycled row views, the player marker and the frame's
// draw list), headless. The frame is meant to stay under 3 ms.

#include <benchmark/benchmark.h>

#include <memory>

#include "engine/backend/headless/TestHost.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ListScroller.h"
#include "game/boards/FakeLeaderboardDataController.h"
#include "game/boards/LeaderboardScrollerController.h"
#include "game/boards/UISelfLocationSetter.h"
#include "scenes/boards/BoardLists.h"
#include "scenes/common/MenuWidgets.h"
#include "scenes/common/PlayScreenStyle.h"
#include "scenes/common/UiBuilder.h"

namespace {

using Glyphor::FakeLeaderboardDataController;

struct BoardScreen {
    engine::TestHost host;
    scenes::UiBuilder ui{nullptr};
    scenes::PlayScreenStyle style;
    scenes::BoardList list;

    BoardScreen() {
        engine::Screen::SetSize(1080, 1920);
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        engine::GameObject* canvas = engine::GameObject::Create("Canvas");
        auto* root = canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>()->referenceResolution = {1080.0f, 1920.0f};
        root->SetSizeDelta({1080.0f, 1920.0f});
        const scenes::MenuWidgets w(ui, style);
        list = scenes::BoardList::Build(w, root, {0.0f, 0.0f}, {940.0f, 1500.0f});
        host.RunFrames(2);
    }
    /// A fresh board of 1,000 rows and the player's row, shown from the top.
    void Load() {
        Glyphor::LeaderboardRows rows = FakeLeaderboardDataController::GenerateTotalWeeklyData(1.2f);
        auto me = std::make_shared<Glyphor::LeaderboardCellData>();
        me->IsUser = true;
        me->Nickname = "Curious Cat 12";
        me->Score = rows[500]->Score;
        rows.insert(rows.begin() + 500, me);
        list.controller->SetData(std::move(rows));
        list.controller->ReloadData(-1.0f);
        list.marker->ShowSelf();
    }
};

void BM_BuildAndShowBoard1000(benchmark::State& state) {
    BoardScreen screen;
    for (auto _ : state) {
        screen.Load();
        screen.host.RunFrame(1.0f / 60.0f);
        benchmark::DoNotOptimize(engine::Canvas::FrameDrawList().Items().size());
    }
}
BENCHMARK(BM_BuildAndShowBoard1000)->Unit(benchmark::kMillisecond);

void BM_ScrollBoardFrame(benchmark::State& state) {
    BoardScreen screen;
    screen.Load();
    screen.host.RunFrames(2);
    engine::ListScroller& scroller = *screen.list.controller->myScroller;
    const float range = scroller.ScrollSize();
    float position = 0.0f;
    for (auto _ : state) {
        // 40 units a frame, a fast finger: rows leave and enter every few frames.
        position += 40.0f;
        if (position > range) position = 0.0f;
        scroller.SetScrollPosition(position);
        screen.host.RunFrame(1.0f / 60.0f);
        benchmark::DoNotOptimize(engine::Canvas::FrameDrawList().Items().size());
    }
    state.counters["views_made"] = scroller.CreatedViewCount();
    state.counters["draw_items"] = static_cast<double>(engine::Canvas::FrameDrawList().Items().size());
}
BENCHMARK(BM_ScrollBoardFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
