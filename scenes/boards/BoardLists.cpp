/*
 * Builds a board's list: a masked view that scrolls vertically and takes its rows from a template,
 * and a separate row that marks the player's own place. Row makes the rows of both, so a change to
 * it shows in the list and in the marker alike. Build sets up the view, scroller and controller
 * first, because the marker needs the controller and the list's edges. The returned struct only
 * points at the objects and owns none of them.
 */
#include "scenes/boards/BoardLists.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ListScroller.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/boards/LeaderboardCellView.h"
#include "game/boards/LeaderboardScrollerController.h"
#include "game/boards/UISelfLocationSetter.h"
#include "scenes/common/MenuWidgets.h"

namespace scenes {

namespace {

using engine::Color;
using engine::Vector2;

// Taken from the controller, so the rows drawn here and the height it reckons with can't drift
// apart.
constexpr float RowHeight = Glyphor::LeaderboardScrollerController::CellHeight;
const Color MedalColors[] = {
    {1.0f, 0.80f, 0.22f, 1.0f}, {0.78f, 0.80f, 0.86f, 1.0f}, {0.86f, 0.56f, 0.32f, 1.0f}};

}  // namespace

Glyphor::LeaderboardCellView* BoardList::Row(const MenuWidgets& w, engine::RectTransform& parent,
                                             float width) {
    const UiBuilder& ui = w.ui;
    const PlayScreenStyle& s = w.style;
    engine::GameObject* go = engine::GameObject::Create("row", parent.transform());
    auto* rt = go->AddComponent<engine::RectTransform>();
    rt->SetSizeDelta({width, RowHeight});
    auto* view = go->AddComponent<Glyphor::LeaderboardCellView>();
    // The inset of 5 leaves 10 units between the backgrounds of two rows set edge to edge.
    engine::RectTransform* bg = ui.Stretch("background", rt, 5.0f);
    view->_backgroundImage = ui.Panel(*bg->gameObject(), s.wheelDisc, 34.0f);
    view->_meColor = {1.0f, 0.90f, 0.58f, 1.0f};
    view->_oddColor = {0.90f, 0.93f, 0.99f, 1.0f};

    // Positions count from the row's centre. At a width of 920, `left` is -460: medal and rank
    // share x -390, the avatar is at -288, the name starts at -228, and the reward text ends at
    // 440, 20 units inside the right edge.
    const float left = -width * 0.5f;
    // There are four slots but three discs: the fourth object draws nothing. The `i < 3` test also
    // keeps the index inside MedalColors.
    for (int i = 0; i < 4; ++i) {
        engine::RectTransform* medal =
            ui.Rect("medal" + std::to_string(i + 1), rt, {left + 70.0f, 0.0f}, {84.0f, 84.0f});
        if (i < 3) ui.Panel(*medal->gameObject(), MedalColors[i], 42.0f);
        view->_rankMedalsObjects.emplace_back(medal->gameObject());
    }
    view->_rankText = ui.Label("rank", rt,
                               {.size = 42.0f,
                                .color = s.ink,
                                .position = {left + 70.0f, 2.0f},
                                .rectSize = {110.0f, 80.0f},
                                .bold = true});
    engine::RectTransform* avatar = ui.Rect("avatar", rt, {left + 172.0f, 0.0f}, {96.0f, 96.0f});
    view->_avatarImage = avatar->gameObject()->AddComponent<engine::Image>();
    view->_avatarImage->raycastTarget = false;
    // A name too long for its place loses its last words rather than running into the score.
    view->_nameText = ui.Label("name", rt,
                               {.size = 32.0f,
                                .color = s.ink,
                                .position = {left + 232.0f + 170.0f, 0.0f},
                                .rectSize = {340.0f, 50.0f},
                                .bold = true,
                                .alignment = engine::TextAnchor::MiddleLeft});
    view->_nameText->SetHorizontalOverflow(engine::HorizontalOverflow::Wrap);
    view->_nameText->SetVerticalOverflow(engine::VerticalOverflow::Truncate);
    view->_scoreText = ui.Label("score", rt,
                                {.size = 36.0f,
                                 .color = s.ink.WithAlpha(0.8f),
                                 .position = {width * 0.5f - 295.0f, 0.0f},
                                 .rectSize = {120.0f, 70.0f},
                                 .bold = true,
                                 .alignment = engine::TextAnchor::MiddleRight});
    // Four coins on one spot, 58, 52, 46 and 40 units wide, best reward first. The view holds them
    // all, so it can show one and hide the others.
    for (int i = 0; i < 4; ++i) {
        const float edge = 58.0f - 6.0f * static_cast<float>(i);
        engine::RectTransform* coin = ui.Coin("reward" + std::to_string(i + 1), rt,
                                              {width * 0.5f - 190.0f, 0.0f}, edge, s.gold, s.goldRim);
        view->_rewardImagesObjects.emplace_back(coin->gameObject());
    }
    view->_rewardText = ui.Label("reward", rt,
                                 {.size = 32.0f,
                                  .color = s.goldRim,
                                  .position = {width * 0.5f - 85.0f, 0.0f},
                                  .rectSize = {130.0f, 60.0f},
                                  .bold = true,
                                  .alignment = engine::TextAnchor::MiddleLeft});
    return view;
}

BoardList BoardList::Build(const MenuWidgets& w, engine::Transform* parent, Vector2 position, Vector2 size) {
    const UiBuilder& ui = w.ui;
    BoardList out;
    engine::RectTransform* view = ui.Rect("BoardList", parent, position, size);
    ui.Panel(*view->gameObject(), w.style.ink.WithAlpha(0.04f), 30.0f, Presses::Taken);
    // The panel is both the mask and the list's visible background, so its graphic has to stay on.
    view->gameObject()->AddComponent<engine::Mask>()->showMaskGraphic = true;
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    // The masked object is also the viewport, so rows are clipped at the same edges they scroll
    // within.
    scroll->viewport = view;
    scroll->content = ui.Stretch("Content", view);
    auto* scroller = view->gameObject()->AddComponent<engine::ListScroller>();
    auto* controller = view->gameObject()->AddComponent<Glyphor::LeaderboardScrollerController>();
    controller->BoardDisplayType = Glyphor::BoardDisplayTypes::WEEKLY;
    controller->myScroller = scroller;
    const float width = size.x;
    // The builders outlive the scene build: the row template copies what it needs.
    controller->weeklyCellTemplate = {"weekly_row",
                                      [ui = w.ui, style = w.style, width](engine::RectTransform& p) {
                                          const MenuWidgets local(ui, style);
                                          return static_cast<engine::ListCellView*>(Row(local, p, width));
                                      }};
    // Both boards use the same row, name included.
    controller->globalCellTemplate = controller->weeklyCellTemplate;
    out.controller = controller;
    out.view = view;

    // The marker: the player's own row, above the list, held within its edges.
    const float half = size.y * 0.5f - RowHeight * 0.5f;
    engine::RectTransform* upper =
        ui.Rect("MarkerTop", parent, position + Vector2{0.0f, half}, {10.0f, 10.0f});
    engine::RectTransform* lower =
        ui.Rect("MarkerBottom", parent, position - Vector2{0.0f, half}, {10.0f, 10.0f});
    // A sibling of the list and not a child: the mask doesn't clip it, and it draws over the rows
    // because it is made later.
    engine::RectTransform* me = ui.Rect("Me", parent, position, {width, RowHeight});
    // The ring reaches 4 units past the row. The row's background is added afterwards and is inset
    // by 5, so a rim 9 units wide stays visible.
    engine::RectTransform* ring = ui.Stretch("ring", me, -4.0f);
    ui.Panel(*ring->gameObject(), w.style.goldRim, 38.0f);
    auto* group = me->gameObject()->AddComponent<engine::CanvasGroup>();
    // Starts unseen and lets presses through to the list below; the setter gets this group along
    // with the objects it moves.
    group->SetAlpha(0.0f);
    group->blocksRaycasts = false;
    Glyphor::LeaderboardCellView* own = Row(w, *me, width);
    auto* marker = me->gameObject()->AddComponent<Glyphor::UISelfLocationSetter>();
    marker->leaderboardScrollerController = controller;
    marker->upperLimmit = upper->transform();
    marker->lowerLimmit = lower->transform();
    marker->mover = me->transform();
    marker->userDataLocal = own;
    marker->canvasGroup = group;
    out.marker = marker;
    return out;
}

}  // namespace scenes
