/*
 * Builds the menu side of the game scene in code: a background picture, the home, chapter and
 * level screens, a top bar layer and the popups. Build hands the created texts, buttons and list
 * containers to one UIController, which the helpers fill as they go. Screens are registered with
 * the ScreenManager under their object names, and buttons open them by the same strings. Click
 * handlers look up their manager or controller when pressed and do nothing if there is none.
 * Sibling order decides what draws over what, so the order of steps matters.
 */
#include "scenes/menus/MenuScene.h"

#include <cstdlib>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/StackLayoutGroup.h"
#include "engine/ui/Text.h"
#include "game/content/BundleJsonParser.h"
#include "game/framework/PopupManager.h"
#include "game/framework/Screen.h"
#include "game/framework/ScreenManager.h"
#include "game/framework/TimerComponent.h"
#include "game/menus/MainScreen.h"
#include "game/menus/UIController.h"
#include "game/puzzle/GameController.h"
#include "game/puzzle/LevelCompletePopup.h"
#include "game/services/Firebase_RemoteConfig.h"
#include "game/startup/AppRateComponent.h"
#include "game/startup/StartupLanguage.h"
#include "scenes/boards/BoardsScene.h"
#include "scenes/common/Captions.h"
#include "scenes/common/MenuWidgets.h"
#include "scenes/menus/MenuFeatures.h"
#include "scenes/menus/MenuLists.h"
#include "scenes/menus/MenuPopups.h"
#include "scenes/menus/MenuRows.h"
#include "scenes/menus/MenuShowcase.h"
#include "scenes/startup/DeviceServiceViews.h"

namespace scenes {

namespace {

using engine::Vector2;

constexpr const char* BackGlyph = "\xE2\x86\x90";

zentu::ScreenManager* TheScreenManager() { return zentu::ScreenManager::Instance(); }

/// Registers the screen under its object's name.
void AddScreen(zentu::Screen* screen, zentu::ScreenManager& screens) {
    // The name doubles as the key: a screen's object has to be created with the id that Show is
    // later given, as screenRect does with the ScreenIds constants.
    screen->id = screen->gameObject()->name();
    screens.screens.emplace_back(screen);
}

/// A screen's header: a back button and a title; the title returned.
engine::Text* Header(const MenuWidgets& w, engine::Transform* screen, const std::string& name,
                     const LabelText& title) {
    const PlayScreenStyle& s = w.style;
    const float h = s.topBarHeight;
    // The bar hangs from the top centre, one margin below the screen edge. With a margin of 20 and
    // a height of 120 its centre is at -80, and it covers -20 to -140.
    engine::RectTransform* bar = w.ui.Rect("Header", screen, {0.0f, -s.topBarMargin - h * 0.5f},
                                           {1080.0f - 2.0f * s.topBarMargin, h}, {0.5f, 1.0f});
    w.ui.Panel(*bar->gameObject(), s.night.WithAlpha(0.55f), h * 0.5f);
    const float bw = bar->sizeDelta().x;
    engine::Button* back = w.Round(name, bar,
                                   {.position = {-bw * 0.5f + h * 0.5f + 6.0f, 0.0f},
                                    .edge = h - 28.0f,
                                    .color = s.wheelDisc,
                                    .glyph = BackGlyph,
                                    .glyphColor = s.ink});
    back->onClick.AddListener(back, [] {
        if (zentu::ScreenManager* screens = TheScreenManager()) screens->Back();
    });
    return w.ui.Label("title", bar,
                      {.text = title,
                       .size = 58.0f,
                       .color = s.text,
                       .position = {0.0f, 2.0f},
                       .rectSize = {bw - 2.0f * h, h},
                       .bold = true});
}

/// A vertical scroll view under the header; its content grows with its rows.
engine::RectTransform* ScrollList(const MenuWidgets& w, engine::Transform* screen, float top) {
    engine::RectTransform* view = w.ui.Stretch("Scroll", screen);
    view->SetOffsetMin({0.0f, 0.0f});
    view->SetOffsetMax({0.0f, -top});
    // The panel is fully transparent but takes presses, so a drag that starts in a gap between
    // rows still lands on the scroll view. The mask needs a graphic for its shape too;
    // showMaskGraphic keeps that one undrawn.
    w.ui.Panel(*view->gameObject(), {1.0f, 1.0f, 1.0f, 0.0f}, 0.0f, Presses::Taken);
    view->gameObject()->AddComponent<engine::Mask>()->showMaskGraphic = false;
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    scroll->viewport = view;
    // A wheel notch moves the list by about one row.
    scroll->scrollSensitivity = MenuRows::LandmarkHeight;

    // Anchor and pivot both sit at the top centre, so as the height grows from 0 the content
    // extends downwards and the first row stays in place. With a centred pivot it would grow both
    // ways and push the first rows out above the view.
    engine::RectTransform* content = w.ui.Rect("Content", view, {0.0f, 0.0f}, {1080.0f, 0.0f}, {0.5f, 1.0f});
    content->SetPivot({0.5f, 1.0f});
    // The fitter takes the height from a layout group on the same object, which the caller has to
    // add; the width stays at 1080, as no horizontal fit is set.
    auto* fit = content->gameObject()->AddComponent<engine::ContentSizeFitter>();
    fit->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    scroll->content = content;
    return content;
}

void BuildHome(const MenuWidgets& w, engine::RectTransform* rt, Glyphor::UIController& menus,
               zentu::MainScreen& home) {
    const PlayScreenStyle& s = w.style;
    const UiBuilder& ui = w.ui;
    home.localization = menus.localization;

    // The title on a soft plate, over the landmark picture.
    engine::RectTransform* plate = ui.Rect("Logo", rt, {0.0f, 520.0f}, {860.0f, 300.0f});
    ui.Panel(*plate->gameObject(), s.night.WithAlpha(0.45f), 80.0f);
    // The same word twice: this darker copy lies 6 to the right of the title and 6 below it. It
    // has to be created first, since later siblings draw on top.
    ui.Label("shadow", plate,
             {.text = "GLYPHOR",
              .size = 150.0f,
              .color = s.ink.WithAlpha(0.6f),
              .position = {6.0f, 34.0f},
              .rectSize = {820.0f, 170.0f},
              .bold = true});
    ui.Label("title", plate,
             {.text = "GLYPHOR",
              .size = 150.0f,
              .color = s.text,
              .position = {0.0f, 40.0f},
              .rectSize = {820.0f, 170.0f},
              .bold = true});
    ui.Label("tagline", plate,
             {.text = captions::Tagline,
              .size = 44.0f,
              .color = s.gold,
              .position = {0.0f, -80.0f},
              .rectSize = {820.0f, 60.0f},
              .bold = true});

    // The global score.
    engine::RectTransform* points = ui.Rect("Points", rt, {0.0f, 250.0f}, {360.0f, 100.0f});
    ui.Panel(*points->gameObject(), s.night.WithAlpha(0.55f), 50.0f);
    ui.Label("star", points,
             {.text = "\xE2\x98\x85",
              .size = 56.0f,
              .color = s.gold,
              .position = {-120.0f, 2.0f},
              .rectSize = {80.0f, 80.0f},
              .bold = true});
    menus.gamePointsText = ui.Label("GamePointsText", points,
                                    {.text = "0",
                                     .size = 56.0f,
                                     .color = s.text,
                                     .position = {30.0f, 2.0f},
                                     .rectSize = {240.0f, 80.0f},
                                     .bold = true});

    engine::Text* label = nullptr;
    engine::Button* play = w.Pill("PlayButton", rt,
                                  {.position = {0.0f, -260.0f},
                                   .size = {680.0f, 200.0f},
                                   .color = s.chapterColors.front(),
                                   .fontSize = 84.0f},
                                  nullptr, &label);
    menus.playButton = play->gameObject();
    menus.playButtonText = label;
    play->onClick.AddListener(play, [] {
        if (Glyphor::UIController::Exists()) Glyphor::UIController::Instance()->OnMainScreenPlayClicked();
    });

    // The round entries under it.
    struct Entry {
        const char* name;
        const char* glyph;
        const char* target;
        bool popup;
    };
    const Entry entries[] = {{"ChaptersButton", "\xE2\x98\xB0", MenuScene::PackScreenId, false},
                             {"LanguageButton", "A", MenuScene::LanguagePopupId, true},
                             {"SettingsButton", "\xE2\x9A\x99", MenuScene::SettingsPopupId, true},
                             {"CloudButton", "\xE2\x98\x81", MenuScene::CloudPopupId, true}};
    // Four discs 170 wide at steps of 230 leave gaps of 60. Starting at -345 the centres are -345,
    // -115, 115 and 345, symmetric about the middle, so another entry would need a new start
    // value.
    float x = -345.0f;
    for (const Entry& e : entries) {
        engine::Button* b = w.Round(e.name, rt,
                                    {.position = {x, -560.0f},
                                     .edge = 170.0f,
                                     .color = s.wheelDisc,
                                     .glyph = e.glyph,
                                     .glyphColor = s.chapterColors.front()});
        // A copy owned by the handler: e and entries are gone once this function returns, so the
        // lambdas capture the string by value.
        const std::string target = e.target;
        if (e.popup) {
            b->onClick.AddListener(b, [target] {
                if (zentu::PopupManager* popups = zentu::PopupManager::Instance()) popups->Show(target);
            });
        } else {
            b->onClick.AddListener(b, [target] {
                if (zentu::ScreenManager* screens = TheScreenManager()) screens->Show(target);
            });
        }
        x += 230.0f;
    }
}

// Adds the two title labels and the in-play back button, all created invisible with a CanvasGroup
// of their own, and stores them in the controller. Positions are measured from the top of the
// screen, so the anchors are moved to the top centre.
void BuildTopBar(const MenuWidgets& w, engine::RectTransform* canvas, Glyphor::UIController& menus) {
    const PlayScreenStyle& s = w.style;
    const float h = s.topBarHeight;
    engine::RectTransform* bar = w.ui.Stretch("MenuTopBar", canvas);
    // The level screen's titles, under its header's back button.
    const float y = -s.topBarMargin - h * 0.5f;
    engine::Text* pack = w.ui.Label("PackTitle", bar,
                                    {.size = 40.0f,
                                     .color = s.textSoft,
                                     .position = {0.0f, y + 30.0f},
                                     .rectSize = {700.0f, 50.0f},
                                     .bold = true});
    pack->GetRectTransform()->SetAnchorMin({0.5f, 1.0f});
    pack->GetRectTransform()->SetAnchorMax({0.5f, 1.0f});
    engine::Text* category = w.ui.Label("CategoryTitle", bar,
                                        {.size = 56.0f,
                                         .color = s.text,
                                         .position = {0.0f, y - 22.0f},
                                         .rectSize = {700.0f, 70.0f},
                                         .bold = true});
    category->GetRectTransform()->SetAnchorMin({0.5f, 1.0f});
    category->GetRectTransform()->SetAnchorMax({0.5f, 1.0f});
    for (engine::Text* t : {pack, category})
        t->gameObject()->AddComponent<engine::CanvasGroup>()->SetAlpha(0.0f);
    menus.topBarPackText = pack;
    menus.topBarCategoryText = category;

    // In play: a way back over the level badge.
    const float bw = 1080.0f - 2.0f * s.topBarMargin;
    engine::Button* back = w.Round("GameBackButton", bar,
                                   {.position = {-bw * 0.5f + h * 0.5f + 6.0f, y},
                                    .edge = h - 28.0f,
                                    .color = s.wheelDisc,
                                    .glyph = BackGlyph,
                                    .glyphColor = s.ink});
    back->GetRectTransform()->SetAnchorMin({0.5f, 1.0f});
    back->GetRectTransform()->SetAnchorMax({0.5f, 1.0f});
    auto* group = back->gameObject()->AddComponent<engine::CanvasGroup>();
    group->SetAlpha(0.0f);
    // Zero alpha hides the button but would not stop it taking presses. It lies exactly where
    // Header puts its back button, in a layer above the screens, so while hidden it has to let
    // presses through.
    group->blocksRaycasts = false;
    back->onClick.AddListener(back, [] {
        if (zentu::ScreenManager* screens = TheScreenManager()) screens->Back();
    });
    menus.topBarBackButton = back->gameObject();
}

}  // namespace

// Creates the canvas layers back to front and returns the MenuFeatures component, which sits on
// the same object as the UIController. The ui, style, gameScreen, screens and popupManager
// pointers in parts are used without a null test and have to be set; levelComplete may be null.
MenuFeatures* MenuScene::Build(const MenuSceneParts& parts) {
    const UiBuilder& ui = *parts.ui;
    const PlayScreenStyle& style = *parts.style;
    const MenuWidgets w(ui, style);
    engine::RectTransform* canvas = parts.canvas;

    engine::GameObject* controllerObject = engine::GameObject::Create("UIController");
    // Inactive from the start, so the components' start-up code does not run as they are added,
    // while the fields below are still empty. This function does not itself switch the object on
    // again.
    controllerObject->SetActive(false);
    auto* menus = controllerObject->AddComponent<Glyphor::UIController>();
    menus->localization = parts.localization;
    auto* features = controllerObject->AddComponent<MenuFeatures>();
    controllerObject->AddComponent<MenuLists>();
#if GLYPHOR_DEV_BUILD
    if (const char* view = std::getenv("GLYPHOR_SHOWCASE"))
        controllerObject->AddComponent<MenuShowcase>()->view = view;
#endif

    // The landmark picture behind the menus and, under the game's dark overlay, behind play.
    engine::RectTransform* bg = ui.Stretch("MenuBackground", canvas);
    // Taking the game screen's own index moves that screen up by one, which puts the picture
    // directly behind it.
    bg->transform()->SetSiblingIndex(parts.gameScreen->transform()->GetSiblingIndex());
    auto* bgImage = bg->gameObject()->AddComponent<engine::Image>();
    bgImage->raycastTarget = false;
    bgImage->SetSprite(Glyphor::BundleJsonParser::GetImageFromAtlas(
        "Images/" + Tovo::Firebase_RemoteConfig::BG_MAIN_ATLAS, Tovo::Firebase_RemoteConfig::BG_MAIN_NAME));
    menus->backgroundImage = bgImage;

    // The three menu screens, just above the game screen.
    int at = parts.gameScreen->transform()->GetSiblingIndex() + 1;
    // Creates a full-size screen at the next layer and counts up. The start value was read after
    // the background went in: with the game screen first at index 2, the picture takes 2, the game
    // screen moves to 3, and home, chapters, levels and top bar get 4, 5, 6 and 7. Anything that
    // was above the game screen is pushed higher and stays on top.
    auto screenRect = [&](const char* id) {
        engine::RectTransform* rt = ui.Stretch(id, canvas);
        rt->transform()->SetSiblingIndex(at++);
        return rt;
    };
    engine::RectTransform* homeRect = screenRect(HomeScreenId);
    auto* home = homeRect->gameObject()->AddComponent<zentu::MainScreen>();
    AddScreen(home, *parts.screens);
    BuildHome(w, homeRect, *menus, *home);
    BoardsScene::AddHomeEntries(w, homeRect, *home);

    engine::RectTransform* packRect = screenRect(PackScreenId);
    ui.Panel(*packRect->gameObject(), style.night.WithAlpha(0.45f));
    AddScreen(packRect->gameObject()->AddComponent<zentu::Screen>(), *parts.screens);
    Header(w, packRect, "PackBackButton", captions::Chapters);
    // The header ends one margin plus its height below the top; the second margin is the gap
    // between it and the list. The level screen uses the same sum.
    engine::RectTransform* packList = ScrollList(w, packRect, 2.0f * style.topBarMargin + style.topBarHeight);
    // This group reports the rows' heights to the fitter that ScrollList put on the same object,
    // which is how the content gets its height. childForceExpandHeight is off so rows keep their
    // own height instead of sharing spare space.
    auto* packColumn = packList->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    packColumn->spacing = 24.0f;
    packColumn->padding = {60.0f, 60.0f, 10.0f, 80.0f};
    packColumn->childControlWidth = true;
    packColumn->childControlHeight = true;
    packColumn->childForceExpandHeight = false;
    menus->packListContainer = packList->transform();

    engine::RectTransform* levelRect = screenRect(LevelScreenId);
    ui.Panel(*levelRect->gameObject(), style.night.WithAlpha(0.35f));
    AddScreen(levelRect->gameObject()->AddComponent<zentu::Screen>(), *parts.screens);
    // The title stays blank because this screen's titles are the two labels made by BuildTopBar,
    // which lie in a layer above it.
    Header(w, levelRect, "LevelBackButton", "");
    engine::RectTransform* levelList =
        ScrollList(w, levelRect, 2.0f * style.topBarMargin + style.topBarHeight);
    auto* grid = levelList->gameObject()->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = {MenuRows::LevelEdge, MenuRows::LevelEdge};
    grid->spacing = {40.0f, 40.0f};
    grid->padding = {60.0f, 60.0f, 20.0f, 80.0f};
    // Three cells, two gaps of 40 and 60 of padding on both sides have to fit in the content's
    // 1080. That leaves 1080 - 120 - 80 = 880 for the cells, so LevelEdge can be at most 293 with
    // three columns.
    grid->constraint = engine::GridConstraint::FixedColumnCount;
    grid->constraintCount = 3;
    grid->childAlignment = engine::TextAnchor::UpperCenter;
    menus->levelListContainer = levelList->transform();

    menus->packItemTemplate = MenuRows::Pack(ui, style, parts.localization);
    menus->categoryItemTemplate = MenuRows::Landmark(ui, style, parts.localization);
    menus->levelItemTemplate = MenuRows::Level(ui, style, parts.localization);

    engine::RectTransform* topBar = ui.Stretch("MenuTopBarLayer", canvas);
    topBar->transform()->SetSiblingIndex(at++);
    BuildTopBar(w, topBar, *menus);

    parts.screens->homeScreenId = HomeScreenId;

    MenuPopups::Build(w, parts);
    DeviceServiceViews::Build(w, parts, homeRect);
    menus->unidentifiedLanguage = Tovo::StartupLanguage::UnidentifiedLanguage();
    menus->rateApp = [] {
        if (Tovo::AppRateComponent::Exists()) Tovo::AppRateComponent::Instance()->TryShowRatePopup();
    };
    BoardsScene::Build(w, parts);
    // Optional: without a level-complete popup there is nothing to attach the countdown to.
    if (parts.levelComplete != nullptr) MenuPopups::AddCountdown(w, *parts.levelComplete);
    return features;
}

}  // namespace scenes
