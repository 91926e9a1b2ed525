/*
 * Builds the daily challenge's part of the menu scene in code: the calendar screen, the reward
 * machine popup, the introduction popup and the two entries on the home screen. Each builder lays
 * out its widgets and hands references to game components, which drive them at run time. The
 * screen and the popups are registered under ids from DailyScene, and the home entries open them
 * by those same ids. Build first creates the manager on an inactive object with a starter beside
 * it, then runs the builders, and last adds the trigger for the introduction. The home entries
 * need a MainScreen that already exists by then.
 */
#include "scenes/daily/DailyScene.h"

#include <cstdlib>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Resources.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/daily/BallMachineEffects.h"
#include "game/daily/DailyPuzzleGridElement.h"
#include "game/daily/DailyPuzzleManager.h"
#include "game/daily/DailyRewardsTextComponent.h"
#include "game/daily/DailyrewardPopup.h"
#include "game/daily/RewardWindow.h"
#include "game/daily/Screen_DailyPuzzle.h"
#include "game/daily/SlotMachine.h"
#include "game/framework/CanvasGroupFadeComponent.h"
#include "game/framework/PopupManager.h"
#include "game/framework/ScreenManager.h"
#include "game/framework/SoundManager.h"
#include "game/framework/UISpriteAnimation.h"
#include "game/menus/MainScreen.h"
#include "game/menus/UIController.h"
#include "scenes/common/Captions.h"
#include "scenes/common/MenuWidgets.h"
#include "scenes/common/PopupFrame.h"
#include "scenes/common/RewardCoins.h"
#include "scenes/daily/DailyInfoTrigger.h"
#include "scenes/daily/DailySceneStarter.h"

namespace scenes {

namespace {

using engine::Color;
using engine::Vector2;

// The press handlers that use this test the result for null, and they ask for it at the press
// rather than keeping a pointer from build time.
zentu::ScreenManager* TheScreenManager() { return zentu::ScreenManager::Instance(); }

// Takes the bare picture name, so "lock" loads "Images/Daily/lock"; names built from an index,
// such as "ball_2", go through here as well.
std::shared_ptr<engine::Sprite> Picture(const std::string& name) {
    return engine::Resources::LoadSprite("Images/Daily/" + name);
}

/// A picture in a rect of its own.
engine::Image* Sprite(const UiBuilder& ui, const std::string& name, engine::Transform* parent, Vector2 at,
                      Vector2 size, const std::string& picture) {
    engine::RectTransform* rt = ui.Rect(name, parent, at, size);
    auto* image = rt->gameObject()->AddComponent<engine::Image>();
    // Pictures stay out of hit testing, so an icon lying over a button or a plate can't swallow
    // the press meant for what is under it.
    image->raycastTarget = false;
    image->SetSprite(Picture(picture));
    return image;
}

/// A dark plate over an entry with a lock and a counter; it takes the presses while shown.
engine::Text* Lock(const MenuWidgets& w, engine::Transform* entry, const std::string& name,
                   const LabelText& title, engine::GameObject** lock) {
    // Two things come back from here because they are used apart: the out parameter gets the whole
    // plate, to be shown or hidden, and the return value is only the counter label on it.
    engine::RectTransform* rt = w.ui.Stretch(name, entry, -6.0f);
    w.ui.Panel(*rt->gameObject(), Color{0.09f, 0.10f, 0.18f, 0.96f}, 75.0f, Presses::Taken);
    Sprite(w.ui, "icon", rt, {-130.0f, 0.0f}, {56.0f, 64.0f}, "lock");
    w.ui.Label("title", rt,
               {.text = title,
                .size = 34.0f,
                .color = w.style.textSoft,
                .position = {30.0f, 26.0f},
                .rectSize = {260.0f, 50.0f},
                .bold = true});
    *lock = rt->gameObject();
    // The counter gets no text here. BuildHomeEntries passes it on to the home screen, whose
    // component holds both the label and the plate.
    return w.ui.Label("count", rt,
                      {.size = 38.0f,
                       .color = w.style.text,
                       .position = {30.0f, -22.0f},
                       .rectSize = {260.0f, 60.0f},
                       .bold = true});
}

// The prefab is a name plus a function that builds one tile on a fresh object. That function runs
// after this one has returned, and the widgets that ui comes from are a local of Build, so ui and
// style are captured by value; references would dangle by the time a tile is made.
engine::Prefab TileTemplate(const UiBuilder& ui, const PlayScreenStyle& style) {
    return {
        "daily_tile", [ui, style](engine::GameObject& go) {
            auto* rt = go.AddComponent<engine::RectTransform>();
            rt->SetSizeDelta({150.0f, 150.0f});
            auto* group = go.AddComponent<engine::CanvasGroup>();
            go.AddComponent<CanvasGroupFadeComponent>()->canvasGroup = group;
            auto* tile = go.AddComponent<Glyphor::DailyPuzzleGridElement>();
            const Vector2 full{150.0f, 150.0f};
            // Makes one full-size picture layer and returns its object, since the tile component
            // switches whole objects. Capturing by reference is fine here because the helper is
            // only used inside this call.
            auto layer = [&](const char* name, const char* picture) {
                engine::Image* image = Sprite(ui, name, rt, {0.0f, 0.0f}, full, picture);
                return image->gameObject();
            };
            tile->futureObject = layer("future", "tile_future");
            tile->selectedObject = layer("selected", "tile_selected");
            tile->completedObject = layer("completed", "tile_completed");
            const char* rewards[] = {"reward_1", "reward_2", "reward_3"};
            // Pointers to the three separately named fields let one loop fill them. For i = 1 the
            // layer is called "reward_2", carries the icon picture "reward_2" and lands in
            // reward_2_Object, so both arrays have to keep the same order.
            engine::Ref<engine::GameObject>* slots[] = {&tile->reward_1_Object, &tile->reward_2_Object,
                                                        &tile->reward_3_Object};
            for (int i = 0; i < 3; ++i) {
                // A reward layer repeats the plain tile as its background and adds the icon as a
                // child, so switching the one object shows or hides both.
                engine::GameObject* reward = layer(rewards[i], "tile_future");
                Sprite(ui, "icon", reward->transform(), {0.0f, 4.0f}, {110.0f, 110.0f}, rewards[i]);
                *slots[i] = reward;
            }
            // Added after the picture layers, so the number is drawn over them whichever layer is
            // on.
            tile->levelNumberText = ui.Label("number", rt,
                                             {.size = 60.0f,
                                              .color = style.ink,
                                              .position = {0.0f, 4.0f},
                                              .rectSize = full,
                                              .bold = true});
            // A bare marker with no picture: only its place, the middle of the tile, matters to
            // whoever reads it.
            tile->coinSpawnLocation = ui.Rect("coins", rt, {0.0f, 0.0f}, {10.0f, 10.0f});
        }};
}

// The side goes into the picture names, so "heads" loads coin_heads_0 to coin_heads_5. It has to
// be spelled as in the pictures, while name is only the object's name.
UISpriteAnimation* CoinAnimation(const UiBuilder& ui, engine::Transform* parent, const char* name,
                                 const char* side) {
    // Until the animation runs, the image holds picture 5, the last of the six frames loaded
    // below.
    engine::Image* image =
        Sprite(ui, name, parent, {0.0f, 200.0f}, {220.0f, 220.0f}, std::string("coin_") + side + "_5");
    auto* anim = image->gameObject()->AddComponent<UISpriteAnimation>();
    anim->m_Image = image;
    for (int f = 0; f < 6; ++f)
        anim->m_SpriteArray.push_back(Picture(std::string("coin_") + side + "_" + std::to_string(f)));
    anim->m_Speed = 0.08f;
    // Neither starts by itself nor repeats: the flip plays once, when the owner of the returned
    // animation starts it.
    anim->bAutoStart = false;
    anim->bLoop = false;
    // Both sides are built at the same place and size, so they start hidden; otherwise one coin
    // would cover the other.
    image->gameObject()->SetActive(false);
    return anim;
}

// Lays out the whole calendar screen and fills the fields of Screen_DailyPuzzle, which decides
// later what is visible. Pieces that share a place, such as play, claim and the countdown, are all
// built here and rely on that component to show the right one.
void BuildScreen(const MenuWidgets& w, const MenuSceneParts& parts) {
    const UiBuilder& ui = w.ui;
    const PlayScreenStyle& s = w.style;
    engine::RectTransform* rt = ui.Stretch(DailyScene::ScreenId, parts.canvas);
    // Taking over the top bar's index slides the screen in just before it: with the bar at 3, the
    // screen becomes 3 and the bar 4, so the bar is drawn on top. Without such a layer the screen
    // stays where it was added.
    if (engine::Transform* topBar = parts.canvas->Find("MenuTopBarLayer"))
        rt->transform()->SetSiblingIndex(topBar->GetSiblingIndex());
    ui.Panel(*rt->gameObject(), s.night.WithAlpha(0.55f));
    auto* screen = rt->gameObject()->AddComponent<Glyphor::Screen_DailyPuzzle>();
    // The id has to be the one the home entry passes to Show and the trigger compares with, which
    // is why they all use DailyScene::ScreenId.
    screen->id = DailyScene::ScreenId;
    screen->localization = parts.localization;
    screen->coins = parts.coins;
    parts.screens->screens.emplace_back(screen);

    // Header: the way back and the title.
    const float h = s.topBarHeight;
    // The anchor is the middle of the top edge, so the centre lies a margin plus half a height
    // below it. With a margin of 20 and a height of 100 that is y = -70, the bar reaches from -20
    // to -120, and its width is 1080 - 40 = 1040.
    engine::RectTransform* bar = ui.Rect("Header", rt, {0.0f, -s.topBarMargin - h * 0.5f},
                                         {1080.0f - 2.0f * s.topBarMargin, h}, {0.5f, 1.0f});
    ui.Panel(*bar->gameObject(), s.night.WithAlpha(0.55f), h * 0.5f);
    const float bw = bar->sizeDelta().x;
    // The edge is 28 less than the bar's height, which leaves 14 above and below. For a bar of
    // 1040 by 100 the centre is at -520 + 50 + 6 = -464 and the button covers -500 to -428.
    engine::Button* back = w.Round("DailyBackButton", bar,
                                   {.position = {-bw * 0.5f + h * 0.5f + 6.0f, 0.0f},
                                    .edge = h - 28.0f,
                                    .color = s.wheelDisc,
                                    .glyph = "\xE2\x86\x90",
                                    .glyphColor = s.ink});
    back->onClick.AddListener(back, [] {
        if (zentu::ScreenManager* screens = TheScreenManager()) screens->Back();
    });
    // One bar height is kept free at each end, so the centred title stays clear of the back
    // button: at 1040 by 100 it gets 840 and starts at -420, right of the button's edge at -428.
    ui.Label("title", bar,
             {.text = captions::DailyTitle,
              .size = 58.0f,
              .color = s.text,
              .position = {0.0f, 2.0f},
              .rectSize = {bw - 2.0f * h, h},
              .bold = true});

    // The calendar: five weeks of six days.
    engine::RectTransform* plate = ui.Rect("CalendarPlate", rt, {0.0f, 250.0f}, {1020.0f, 880.0f});
    ui.Panel(*plate->gameObject(), s.panelStrong, 60.0f);
    // The size is exactly what the grid below needs: 6 * 150 + 5 * 14 = 970 across and 5 * 150 + 4
    // * 14 = 806 down. A change to the cells, the gaps or the number of days means a new size here
    // and on the plate, which leaves 25 at the sides and 37 above and below.
    engine::RectTransform* calendar = ui.Rect("Calendar", rt, {0.0f, 250.0f}, {970.0f, 806.0f});
    auto* grid = calendar->gameObject()->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = {150.0f, 150.0f};
    grid->spacing = {14.0f, 14.0f};
    // Only the columns are fixed; the number of rows follows from how many tiles are put under the
    // calendar.
    grid->constraint = engine::GridConstraint::FixedColumnCount;
    grid->constraintCount = 6;
    grid->childAlignment = engine::TextAnchor::UpperCenter;
    // No tile is created here. The screen gets the parent and the template, and the layout group
    // places whatever is added under that parent.
    screen->canvas_parent = calendar->transform();
    screen->gridElementTemplate = TileTemplate(ui, s);
    // The component sits on the screen's root but points at the calendar, where each tile from the
    // template brings its own CanvasGroupFadeComponent. The header and the buttons are outside
    // that parent and so keep out of the tile fade.
    auto* fader = rt->gameObject()->AddComponent<FadeCanvasGroupFadeComponents>();
    fader->parentComponent = calendar->gameObject();
    fader->fadetime = 0.25f;
    fader->stepTime = 0.015f;
    screen->gridFader = fader;

    // Under it: play, claim or the countdown.
    screen->playButton = w.Pill("DailyPlayButton", rt,
                                {.position = {0.0f, -330.0f},
                                 .size = {560.0f, 170.0f},
                                 .color = s.chapterColors[2],
                                 .text = captions::Play,
                                 .fontSize = 72.0f});
    // Has the same rect as the play button, and the countdown is centred on the same point. Only
    // one of the three can sensibly be seen at a time, and the choice is left to the screen
    // component, which holds all of them.
    screen->claimButton = w.Pill("DailyClaimButton", rt,
                                 {.position = {0.0f, -330.0f},
                                  .size = {560.0f, 170.0f},
                                  .color = s.chapterColors[4],
                                  .text = captions::Claim,
                                  .fontSize = 72.0f});
    engine::RectTransform* timer = ui.Rect("DailyTimer", rt, {0.0f, -330.0f}, {640.0f, 170.0f});
    // A corner radius of half the height, 85 of 170, gives the plate round ends. The progress
    // track does the same with 20 of 40, so radius and height have to change together.
    ui.Panel(*timer->gameObject(), s.night.WithAlpha(0.7f), 85.0f);
    ui.Label("label", timer,
             {.text = captions::DailyNextLevelIn,
              .size = 36.0f,
              .color = s.textSoft,
              .position = {0.0f, 36.0f},
              .rectSize = {600.0f, 50.0f},
              .bold = true});
    auto* countdown = timer->gameObject()->AddComponent<Glyphor::DailyChallengeTimerDisplay>();
    countdown->timerText = ui.Label("time", timer,
                                    {.size = 64.0f,
                                     .color = s.text,
                                     .position = {0.0f, -22.0f},
                                     .rectSize = {600.0f, 80.0f},
                                     .bold = true});
    // The group is on the timer's root, so it covers the plate, the label and the time as one.
    countdown->canvasGroup = timer->gameObject()->AddComponent<engine::CanvasGroup>();
    screen->timerContainer = timer->gameObject();

    // The month's progress.
    engine::RectTransform* track = ui.Rect("DailyProgress", rt, {0.0f, -500.0f}, {800.0f, 40.0f});
    ui.Panel(*track->gameObject(), s.panelStrong, 20.0f);
    engine::RectTransform* fillRect = ui.Stretch("fill", track);
    engine::Image* fill = ui.Panel(*fillRect->gameObject(), s.gold, 20.0f);
    // The filled type is what makes a fill amount cut the bar by width; with a plain image type
    // the amount would not show. The component added below gets this image to work on.
    fill->SetType(engine::ImageType::Filled);
    fill->SetFillMethod(engine::FillMethod::Horizontal);
    track->gameObject()->AddComponent<Glyphor::DailyChallengeFillDisplay>()->fillImage = fill;
    // The fill is read when its object is enabled: each show of the screen enables it afresh.
    screen->OnShow = [bar = engine::Ref<engine::GameObject>(track->gameObject())] {
        // The callback lives in the screen and may outlast the track, so the reference is tested
        // before use.
        if (!bar) return;
        // Switching off first is needed because the track is normally active already, and turning
        // on an active object enables nothing.
        bar->SetActive(false);
        bar->SetActive(true);
    };

    // The coin flip, over the calendar once its tiles have faded out.
    engine::RectTransform* coin = ui.Rect("CoinSection", rt, {0.0f, 250.0f}, {960.0f, 860.0f});
    screen->_coinFlipAnimHeads = CoinAnimation(ui, coin, "CoinHeads", "heads");
    screen->_coinFlipAnimTail = CoinAnimation(ui, coin, "CoinTails", "tails");
    screen->coinHeaderText = ui.Label("CoinHeader", coin,
                                      {.size = 72.0f,
                                       .color = s.gold,
                                       .position = {0.0f, -20.0f},
                                       .rectSize = {940.0f, 100.0f},
                                       .bold = true});
    screen->coinBodyText =
        ui.Label("CoinBody", coin,
                 {.size = 42.0f, .color = s.text, .position = {0.0f, -110.0f}, .rectSize = {940.0f, 70.0f}});
    screen->coinFlipInfoText = ui.Label(
        "CoinInfo", coin,
        {.size = 36.0f, .color = s.textSoft, .position = {0.0f, -180.0f}, .rectSize = {940.0f, 60.0f}});
    screen->coinFlipButton = w.Pill("CoinFlipButton", coin,
                                    {.position = {0.0f, -320.0f},
                                     .size = {520.0f, 150.0f},
                                     .color = s.chapterColors[4],
                                     .text = captions::DailyFlip,
                                     .fontSize = 64.0f});
    // This button covers -520 to -40 and the continue button 60 to 500, a gap of 100 between them.
    // The flip button covers -260 to 260 in the same row, so it would lie across both if shown
    // with them.
    screen->coinAdButton = w.Pill("CoinAdButton", coin,
                                  {.position = {-280.0f, -320.0f},
                                   .size = {480.0f, 150.0f},
                                   .color = s.chapterColors[3],
                                   .text = captions::DailyFlipAgain,
                                   .fontSize = 44.0f});
    screen->coinContinueButton = w.Pill("CoinContinueButton", coin,
                                        {.position = {280.0f, -320.0f},
                                         .size = {440.0f, 150.0f},
                                         .color = s.chapterColors[2],
                                         .text = captions::Continue,
                                         .fontSize = 52.0f});
    // The texts and buttons are hidden one by one while the section itself stays active, so that
    // switching on a single piece is enough to make it appear.
    for (engine::Text* t :
         {screen->coinHeaderText.Get(), screen->coinBodyText.Get(), screen->coinFlipInfoText.Get()})
        t->gameObject()->SetActive(false);
    for (engine::Button* b :
         {screen->coinFlipButton.Get(), screen->coinAdButton.Get(), screen->coinContinueButton.Get()})
        b->gameObject()->SetActive(false);
    // The screen is built active, so it is made transparent until it is shown. Raycasts go off
    // too, because an invisible screen would still catch presses meant for the one in view.
    screen->Group().SetAlpha(0.0f);
    screen->Group().blocksRaycasts = false;
}

/// The reward window: the prize comes forward over a turning shine and flares until closed.
Gizmoria::RewardWindow* BuildRewardWindow(const MenuWidgets& w, engine::RectTransform* popup) {
    const UiBuilder& ui = w.ui;
    engine::RectTransform* rt = ui.Stretch("RewardWindow", popup);
    // The plate takes presses as well as dimming, so the machine's buttons under it can't be
    // reached while the window is up.
    ui.Panel(*rt->gameObject(), Color{0.0f, 0.0f, 0.0f, 0.55f}, 0.0f, Presses::Taken);
    auto* window = rt->gameObject()->AddComponent<Gizmoria::RewardWindow>();
    window->group = rt->gameObject()->AddComponent<engine::CanvasGroup>();
    window->group->SetAlpha(0.0f);
    // A transparent window would still block the popup beneath it, so it starts with raycasts off
    // as well as with no alpha.
    window->group->blocksRaycasts = false;
    engine::Image* shine = Sprite(ui, "Shine", rt, {0.0f, 120.0f}, {900.0f, 900.0f}, "shine");
    shine->gameObject()->AddComponent<Gizmoria::Rotator>()->rotationSpeed = 20.0f;
    // The shine has a group of its own inside the window's group, so it can fade on its own while
    // the window's alpha still applies to it.
    window->shineGroup = shine->gameObject()->AddComponent<engine::CanvasGroup>();
    window->shineGroup->SetAlpha(0.0f);
    // The parent of the flares, the shine and the reward target share the centre (0, 120), which
    // keeps the effects behind the prize; move the three together.
    engine::RectTransform* flares = ui.Rect("Flares", rt, {0.0f, 120.0f}, {10.0f, 10.0f});
    for (int i = 0; i < 4; ++i) {
        engine::Image* f = Sprite(ui, "flare", flares, {0.0f, 0.0f}, {150.0f, 150.0f}, "flare");
        auto* flare = f->gameObject()->AddComponent<Gizmoria::Flare>();
        flare->maxPositionRadiusVectorLength = 320.0f;
        // Keys are time, value and two flat tangents: dark at 0, full at 1.5, dark again at 3.
        flare->alphaOverLifeTime = engine::AnimationCurve(
            {{0.0f, 0.0f, 0.0f, 0.0f}, {1.5f, 1.0f, 0.0f, 0.0f}, {3.0f, 0.0f, 0.0f, 0.0f}});
        // Looping repeats the three units without end, so time 4.5 reads like 1.5 and gives full
        // alpha. Both ends are 0, so the restart makes no jump.
        flare->alphaOverLifeTime.postWrap = engine::CurveWrap::Loop;
    }
    // Hidden through the parent, so one switch on the object stored in the window turns all the
    // flares on or off.
    flares->gameObject()->SetActive(false);
    window->flares = flares->gameObject();
    engine::RectTransform* target = ui.Rect("RewardTarget", rt, {0.0f, 120.0f}, {10.0f, 10.0f});
    // Nothing is drawn on this marker, so the scale is there only to be read along with the place.
    // A prize picture of 170 measures 306 at 1.8.
    target->SetLocalScale({1.8f, 1.8f, 1.0f});
    window->rewardTargetPosition = target->transform();
    engine::Button* close = w.Pill("RewardCloseButton", rt,
                                   {.position = {0.0f, -420.0f},
                                    .size = {480.0f, 150.0f},
                                    .color = w.style.chapterColors[2],
                                    .text = captions::Collect,
                                    .fontSize = 60.0f});
    close->onClick.AddListener(window, [win = engine::Ref<Gizmoria::RewardWindow>(window)] {
        // Goes through the window's own Hide, not the popup's: closing the prize and leaving the
        // machine are separate steps.
        if (win) win->Hide();
    });
    return window;
}

// Builds the popup around three groups: the machine with its glass, balls and prizes, the controls
// on the card, and the reward window over everything. The machine comes before the window because
// it stores a reference to it, and the popup in turn stores the machine.
void BuildMachine(const MenuWidgets& w, const MenuSceneParts& parts) {
    const UiBuilder& ui = w.ui;
    const PlayScreenStyle& s = w.style;
    engine::RectTransform* rt = ui.Stretch(DailyScene::RewardPopupId, parts.popups);
    // Full-screen and taking presses, so nothing of the menu behind can be pressed while the popup
    // is open.
    ui.Panel(*rt->gameObject(), s.dim, 0.0f, Presses::Taken);
    auto* popup = rt->gameObject()->AddComponent<Glyphor::DailyrewardPopup>();
    popup->localization = parts.localization;
    engine::RectTransform* card = PopupFrame::Card(w, *popup, {940.0f, 1500.0f});
    // Bodies must not ride a zoom: the popup only fades.
    popup->animType = zentu::Popup::AnimType::Fade;
    // Set after Card has done its part. A fade never touches the scale, so a card left at any
    // other size would keep it and the colliders would no longer fit the pictures.
    card->SetLocalScale({1.0f, 1.0f, 1.0f});
    // The recolour is skipped when the card has no image of its own.
    if (auto* face = card->gameObject()->GetComponent<engine::Image>()) face->SetColor(s.night);
    PopupFrame::Title(w, card, 680.0f, captions::DailyDailyReward);

    // The machine's root has the card's size and centre, so positions under it and positions on
    // the card use the same coordinates.
    engine::GameObject* machineObject =
        ui.Rect("BallMachine", card, {0.0f, 0.0f}, {940.0f, 1500.0f})->gameObject();
    auto* machine = machineObject->AddComponent<Gizmoria::SlotMachine>();
    engine::Transform* m = machineObject->transform();
    machine->minShuffleSpeed = 700.0f;
    machine->maxShuffleSpeed = 1400.0f;
    // Falls evenly from 1 to 0.6, so halfway through the value is 0.8.
    machine->powerOverIteration = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.6f);
    // The value passes 1 on purpose and settles back. As a share of the 140 units between the drop
    // markers, 1.08 is about 151, so the prize dips some 11 past the end before it rests.
    machine->dropAnimationCurve = engine::AnimationCurve(
        {{0.0f, 0.0f, 0.0f, 0.0f}, {0.7f, 1.08f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
    machine->coins = parts.coins;
    // The sound manager plays at one pitch: the drawn pitch is not heard.
    machine->playHitSound = [](float) {
        // Asked first so that a hit without a sound manager is just silent.
        if (zentu::SoundManager::Exists()) zentu::SoundManager::Instance()->Play("coin-impact");
    };

    // The glass and its balls: real bodies inside a closed edge chain.
    Sprite(ui, "Glass", m, {0.0f, 230.0f}, {440.0f, 560.0f}, "glass");
    engine::RectTransform* walls = ui.Rect("GlassWalls", m, {0.0f, 230.0f}, {400.0f, 500.0f});
    // The chain runs down the left, along the bottom, up the right and back along the top. The
    // last point repeats the first; without it the top would be open and balls could leave.
    walls->gameObject()->AddComponent<engine::EdgeCollider2D>()->SetPoints(
        {{-195.0f, 230.0f}, {-195.0f, -250.0f}, {195.0f, -250.0f}, {195.0f, 230.0f}, {-195.0f, 230.0f}});
    for (int i = 0; i < 24; ++i) {
        // Three rows of eight: ball 13 is column 5, row 1, at x = -160 + 230 = 70 and y = 20 + 52
        // = 72. The division has to stay in whole numbers to give the row. With a radius of 28 the
        // balls cover x from -188 to 190 and y from -8 to 152, inside walls at -195 and 195 and a
        // floor at 230 - 250 = -20.
        const Vector2 at{-160.0f + 46.0f * static_cast<float>(i % 8),
                         20.0f + 52.0f * static_cast<float>(i / 8)};
        engine::Image* ball = Sprite(ui, "ball", m, at, {56.0f, 56.0f}, "ball_" + std::to_string(i % 4));
        auto* body = ball->gameObject()->AddComponent<engine::Rigidbody2D>();
        body->SetLinearDamping(0.4f);
        auto* shape = ball->gameObject()->AddComponent<engine::CircleCollider2D>();
        // Half the picture's edge of 56, so that balls touch where they are seen to touch.
        shape->SetRadius(28.0f);
        shape->SetBounciness(0.5f);
    }
    // Comes after the glass and the balls, so it is drawn over the lower end of the glass.
    Sprite(ui, "Base", m, {0.0f, -150.0f}, {560.0f, 220.0f}, "machine_base");
    auto* smoke =
        ui.Rect("Smoke", m, {0.0f, -240.0f}, {10.0f, 10.0f})->gameObject()->AddComponent<Gizmoria::Smoke>();
    smoke->smokePrototype = {"smoke_puff", [ui](engine::GameObject& go) {
                                 go.AddComponent<engine::RectTransform>()->SetSizeDelta({90.0f, 90.0f});
                                 auto* image = go.AddComponent<engine::Image>();
                                 image->raycastTarget = false;
                                 image->SetSprite(Picture("smoke"));
                             }};
    smoke->minHeight = 60.0f;
    smoke->maxHeight = 140.0f;
    smoke->minSize = 60.0f;
    smoke->maxSize = 120.0f;
    smoke->minSpeed = 0.4f;
    smoke->maxSpeed = 0.8f;
    smoke->spawnShift = 40.0f;
    smoke->smokeParticlesCount = 4;
    // Gradient keys put the value first and the time second, the other way round from the curves.
    // The colour stays white while alpha goes from 0 to 0.7 at a quarter and back to 0 at the end,
    // so puffs neither pop in nor vanish at once.
    smoke->colorOverRatio = engine::Gradient({{Color::white(), 0.0f}, {Color::white(), 1.0f}},
                                             {{0.0f, 0.0f}, {0.7f, 0.25f}, {0.0f, 1.0f}});
    smoke->sizeOverRatio = engine::AnimationCurve::Linear(0.0f, 0.5f, 1.0f, 1.2f);

    // Fully transparent at first; the machine gets the image and with it the control over how dark
    // it is.
    machine->shadow = ui.Panel(*ui.Rect("Shadow", m, {0.0f, -330.0f}, {200.0f, 40.0f})->gameObject(),
                               Color{0.0f, 0.0f, 0.0f, 0.0f}, 20.0f);
    machine->startDropPosition = ui.Rect("DropStart", m, {0.0f, -160.0f}, {10.0f, 10.0f})->transform();
    machine->endDropPosition = ui.Rect("DropEnd", m, {0.0f, -300.0f}, {10.0f, 10.0f})->transform();
    // Shares the end marker, so it must come after the line that sets it, and moving DropEnd moves
    // the coins' start too.
    machine->coinSpawnStart = machine->endDropPosition;
    for (int i = 0; i < 4; ++i) {
        Gizmoria::SlotMachine::Option option;
        // All four prizes wait at the height of the drop start, one over the other. The index
        // picks the picture and is also the place in options, so prize_2 belongs to options[2].
        engine::Image* prize = Sprite(ui, "Prize" + std::to_string(i), m, {0.0f, -160.0f}, {170.0f, 170.0f},
                                      "prize_" + std::to_string(i));
        option.Visuals = prize->transform();
        // A child of the prize, so the amount moves and scales along with it.
        option.RewardText = ui.Label("amount", prize->transform(),
                                     {.size = 46.0f,
                                      .color = s.text,
                                      .position = {0.0f, -100.0f},
                                      .rectSize = {200.0f, 60.0f},
                                      .bold = true});
        // The option goes in by copy, so both fields have to be filled before this line.
        machine->options.push_back(option);
    }

    // Tries, timers and the buttons.
    popup->_triesLeftText = ui.Label("Tries", card,
                                     {.text = "0",
                                      .size = 90.0f,
                                      .color = s.gold,
                                      .position = {-300.0f, -400.0f},
                                      .rectSize = {200.0f, 110.0f},
                                      .bold = true});
    ui.Label("TriesLabel", card,
             {.text = captions::DailyTries,
              .size = 34.0f,
              .color = s.textSoft,
              .position = {-300.0f, -470.0f},
              .rectSize = {200.0f, 50.0f},
              .bold = true});
    popup->_timeLeftText = ui.Label("TimeLeft", card,
                                    {.size = 36.0f,
                                     .color = s.textSoft,
                                     .position = {0.0f, -510.0f},
                                     .rectSize = {700.0f, 50.0f},
                                     .bold = true});
    // Covers -150 to 270, which leaves 50 to the tries counter ending at -200.
    popup->_engageButton = w.Pill("EngageButton", card,
                                  {.position = {60.0f, -400.0f},
                                   .size = {420.0f, 150.0f},
                                   .color = s.chapterColors[1],
                                   .text = captions::DailySpin,
                                   .fontSize = 64.0f});
    // Lies exactly over the spin button and starts hidden: the two take turns in one place, so
    // their rects have to stay equal.
    popup->_fastForwardButton = w.Pill("FastForwardButton", card,
                                       {.position = {60.0f, -400.0f},
                                        .size = {420.0f, 150.0f},
                                        .color = s.chapterColors[3],
                                        .text = ">>",
                                        .fontSize = 64.0f});
    popup->_fastForwardButton->gameObject()->SetActive(false);
    popup->_rewardedAdButton = w.Pill("RewardedAdButton", card,
                                      {.position = {0.0f, -600.0f},
                                       .size = {520.0f, 120.0f},
                                       .color = s.chapterColors[4],
                                       .text = captions::DailyMoreTries,
                                       .fontSize = 44.0f});
    popup->_timeLeftAdRewardedText = ui.Label("AdTime", card,
                                              {.size = 32.0f,
                                               .color = s.textSoft,
                                               .position = {0.0f, -680.0f},
                                               .rectSize = {700.0f, 44.0f},
                                               .bold = true});
    engine::Button* exit = w.Round("ExitButton", card,
                                   {.position = {400.0f, 680.0f},
                                    .edge = 100.0f,
                                    .color = s.wheelDisc,
                                    .glyph = "\xE2\x9C\x95",
                                    .glyphColor = s.ink});
    // Passes true to Hide where the introduction's button passes false; mind the difference when
    // copying a handler.
    exit->onClick.AddListener(popup, [p = engine::Ref<Glyphor::DailyrewardPopup>(popup)] {
        if (p) p->Hide(true);
    });
    popup->_exitButton = exit;
    popup->canAndroidBackClosePopup = true;

    // The parent is the popup's root rather than the card, and it is added after the card, so the
    // window covers the full screen and every control on the card.
    machine->rewardWindow = BuildRewardWindow(w, rt);
    popup->slotMachine = machine;
    // The home entry opens the popup by this id, so it has to be in the manager's list under the
    // very same one.
    parts.popupManager->popupInfos.push_back({DailyScene::RewardPopupId, popup});
}

/// The introduction to the daily challenge, shown once when it opens for the player.
void BuildInfo(const MenuWidgets& w, const MenuSceneParts& parts) {
    const UiBuilder& ui = w.ui;
    const PlayScreenStyle& s = w.style;
    engine::RectTransform* rt = ui.Stretch(DailyScene::InfoPopupId, parts.popups);
    ui.Panel(*rt->gameObject(), s.dim, 0.0f, Presses::Taken);
    // The base popup is enough here: the text is fixed and the only control closes it.
    auto* popup = rt->gameObject()->AddComponent<zentu::Popup>();
    engine::RectTransform* card = PopupFrame::Card(w, *popup, {900.0f, 900.0f});
    PopupFrame::Title(w, card, 380.0f, captions::DailyTitle);
    // The 30 days in the text match the calendar's five rows of six, so the two change together.
    ui.Label(
        "Body", card,
        {.text =
             "A new level every day. Play one a day for 30 days and collect the coins on the reward days.",
         .size = 46.0f,
         .color = s.ink,
         .position = {0.0f, 60.0f},
         .rectSize = {760.0f, 420.0f}});
    engine::Button* ok = w.Pill("DailyInfoOkButton", card,
                                {.position = {0.0f, -320.0f},
                                 .size = {420.0f, 140.0f},
                                 .color = s.chapterColors[4],
                                 .text = captions::Ok,
                                 .fontSize = 56.0f});
    ok->onClick.AddListener(popup, [p = engine::Ref<zentu::Popup>(popup)] {
        if (p) p->Hide(false);
    });
    popup->canAndroidBackClosePopup = true;
    parts.popupManager->popupInfos.push_back({DailyScene::InfoPopupId, popup});
}

// Adds the two entries to a home screen built elsewhere and gives its component the locks,
// counters and group it works with. Without a home screen nothing is added and the rest of the
// daily scene still stands.
void BuildHomeEntries(const MenuWidgets& w) {
    // The argument includes inactive objects, so a home screen that is not showing yet is found as
    // well.
    auto* home = engine::FindObjectOfType<zentu::MainScreen>(true);
    if (home == nullptr) return;
    const PlayScreenStyle& s = w.style;
    engine::Transform* rt = home->transform();
    // The entries sit side by side: this one covers -420 to -20 and the machine 20 to 420.
    engine::Button* daily = w.Pill("DailyButton", rt,
                                   {.position = {-220.0f, 20.0f},
                                    .size = {400.0f, 150.0f},
                                    .color = s.chapterColors[4],
                                    .text = captions::DailyDaily,
                                    .fontSize = 56.0f});
    daily->onClick.AddListener(daily, [] {
        // The count is read again at each press, so the entry stays shut while levels are missing,
        // whatever the lock plate shows.
        if (zentu::MainScreen::LevelsMissingForEvent() > 0) return;
        if (zentu::ScreenManager* screens = TheScreenManager())
            screens->Show(DailyScene::ScreenId);
    });
    // One variable serves both locks: the second call to Lock overwrites it. It is therefore
    // stored right after each call, and the block at the end relies on it holding the machine's
    // plate.
    engine::GameObject* lock = nullptr;
    home->_levelsForEventUnlockText = Lock(w, daily->transform(), "DailyLock", captions::DailyDaily, &lock);
    home->_eventUnlockObject = lock;

    engine::Button* machine = w.Pill("MachineButton", rt,
                                     {.position = {220.0f, 20.0f},
                                      .size = {400.0f, 150.0f},
                                      .color = s.chapterColors[1],
                                      .text = captions::DailyReward,
                                      .fontSize = 56.0f});
    machine->onClick.AddListener(machine, [] {
        if (zentu::MainScreen::WordsMissingForMachine() > 0) return;
        if (zentu::PopupManager* popups = zentu::PopupManager::Instance())
            popups->Show(DailyScene::RewardPopupId);
    });
    engine::Transform* machineRoot = machine->transform();
    // This one group fades the button together with the tries badge, which is its child.
    auto* group = machineRoot->gameObject()->AddComponent<engine::CanvasGroup>();
    home->_machineButton = group;
    // The lock lies over the entry rather than inside it, so the entry's locked fade leaves it opaque.
    engine::RectTransform* lockHolder = w.ui.Rect("MachineLockHolder", rt, {220.0f, 20.0f}, {400.0f, 150.0f});
    // The holder repeats the button's place and size, so moving the machine entry means changing
    // both.
    home->_wordsForaAchineUnlockText = Lock(w, lockHolder, "MachineLock", captions::DailyReward, &lock);
    home->_machineUnlockObject = lock;
    // The tries badge at the entry's corner.
    engine::RectTransform* badge = w.ui.Rect("MachineBadge", machineRoot, {180.0f, 62.0f}, {84.0f, 84.0f});
    // Centred 180 right and 62 up on a button with half sizes 200 and 75, the badge sticks out 22
    // at the side and 29 at the top. The radius of 42 is half its edge, which makes it a circle.
    w.ui.Panel(*badge->gameObject(), s.chapterColors[5], 42.0f);
    auto* tries = badge->gameObject()->AddComponent<Glyphor::DailyRewardsTextComponent>();
    tries->_canvasGroup = badge->gameObject()->AddComponent<engine::CanvasGroup>();
    tries->_text = w.ui.Label(
        "count", badge,
        {.size = 44.0f, .color = s.text, .position = {0.0f, 1.0f}, .rectSize = {84.0f, 84.0f}, .bold = true});
    // The menu controller is optional. When there is one, it gets the same group, plate and
    // counter as the home screen, so both act on the same objects.
    if (auto* menus = engine::FindObjectOfType<Glyphor::UIController>(true)) {
        menus->rewardMachineButton = group;
        menus->rewardMachineLockContainer = lock;
        menus->rewardMachineLockCounterText = home->_wordsForaAchineUnlockText;
    }
}

}  // namespace

// Expects the canvas, the popup layer and both managers in parts to be ready, since the builders
// add to them directly.
void DailyScene::Build(const MenuSceneParts& parts) {
    const MenuWidgets w(*parts.ui, *parts.style);
    engine::GameObject* managerObject = engine::GameObject::Create("DailyPuzzleManager");
    // Switched off before the component is added, so the manager does not wake up while the scene
    // is half built. Nothing in Build turns it on; the starter gets the object for that.
    managerObject->SetActive(false);
    managerObject->AddComponent<Glyphor::DailyPuzzleManager>();
    auto* starter = engine::GameObject::Create("DailySceneStarter")->AddComponent<DailySceneStarter>();
    starter->manager = managerObject;
#if GLYPHOR_DEV_BUILD
    // getenv gives null when the variable is not set, and the view then keeps its default.
    if (const char* view = std::getenv("GLYPHOR_DAILY_VIEW")) starter->view = view;
#endif

    // The machine is added to the popup layer before the introduction, so the introduction is the
    // later sibling and lies on top.
    BuildScreen(w, parts);
    BuildMachine(w, parts);
    BuildInfo(w, parts);
    BuildHomeEntries(w);
    auto* info = engine::GameObject::Create("DailyInfoTrigger")->AddComponent<DailyInfoTrigger>();
    // The trigger compares the current screen with these ids as soon as it starts, so they are
    // filled in right after it is created.
    info->homeScreenId = MenuScene::HomeScreenId;
    info->dailyScreenId = DailyScene::ScreenId;
}

}  // namespace scenes
