#include "scenes/main/MainScene.h"

#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/fx/ParticleEmitter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/StackLayoutGroup.h"
#include "engine/ui/Text.h"
#include "game/content/BundleJsonParser.h"
#include "game/content/CSVLevelParser.h"
#include "game/framework/glyphor/LineGraphic.h"
#include "game/framework/PopupManager.h"
#include "game/framework/SaveManager.h"
#include "game/framework/Screen.h"
#include "game/framework/ScreenManager.h"
#include "game/framework/SoundManager.h"
#include "game/puzzle/CoinController.h"
#include "game/puzzle/ExtraWords.h"
#include "game/puzzle/ExtraWordsPopup.h"
#include "game/puzzle/GameController.h"
#include "game/puzzle/LetterWheel.h"
#include "game/puzzle/LevelCompletePopup.h"
#include "game/puzzle/PathMoverSpawner.h"
#include "game/puzzle/SelectedLetters.h"
#include "game/puzzle/UIPoolFactory.h"
#include "game/puzzle/WordBoardGrid.h"
#include "game/services/Firebase_RemoteConfig.h"
#include "game/startup/StartupLanguage.h"
#include "scenes/ads/AdsScene.h"
#include "scenes/daily/DailyScene.h"
#include "scenes/eco/EcoScene.h"
#include "scenes/main/ButtonSounds.h"
#include "scenes/main/EngineSoundSource.h"
#include "scenes/main/MainSceneStartup.h"
#include "scenes/main/PlayScreenHud.h"
#include "scenes/main/PlayTemplates.h"
#include "scenes/main/RewardCoins.h"
#include "scenes/main/TutorialHand.h"
#include "scenes/main/UiBuilder.h"
#include "scenes/menus/MenuFeatures.h"
#include "scenes/menus/MenuScene.h"

namespace scenes {

namespace {

using engine::Color;
using engine::Vector2;

/// What the scene's parts hand each other while it is built.
struct Built {
    engine::Canvas* canvas = nullptr;
    engine::Image* backdrop = nullptr;
    zentu::Screen* gameScreen = nullptr;
    Glyphor::WordBoardGrid* board = nullptr;
    Glyphor::LetterWheel* wheel = nullptr;
    Glyphor::SelectedLetters* selected = nullptr;
    Glyphor::ExtraWords* extraWords = nullptr;
    Glyphor::CoinController* coins = nullptr;
    engine::RectTransform* coinIcon = nullptr;
    PlayScreenHud* hud = nullptr;
    TutorialHand* hand = nullptr;
};

/// A round-cornered button with a glyph, and a price tag under it when `price` is set.
engine::Button* SideButton(const UiBuilder& ui, const PlayScreenStyle& style, const std::string& name,
                           engine::Transform* parent, Vector2 position, const std::string& glyph,
                           engine::Text** price, PlayScreenHud& hud) {
    const float edge = style.buttonEdge;
    // The shadow is drawn first, so the face is a sibling above it rather than its parent.
    engine::RectTransform* rt = ui.Rect(name, parent, position, {edge, edge});
    engine::RectTransform* shadow = ui.Rect("shadow", rt, {0.0f, -8.0f}, {edge, edge});
    ui.Panel(*shadow->gameObject(), {0.0f, 0.0f, 0.0f, 0.28f}, style.radius + 4.0f);
    engine::RectTransform* faceRect = ui.Stretch("face", rt);
    engine::Image* face = ui.Panel(*faceRect->gameObject(), style.wheelDisc, style.radius + 4.0f, true);
    auto* button = faceRect->gameObject()->AddComponent<engine::Button>();
    button->targetGraphic = face;
    rt = faceRect;
    engine::Text* label = ui.Label("glyph", rt, glyph, edge * 0.50f, style.chapterColors.front(),
                                   {0.0f, 6.0f}, {edge, edge}, true);
    hud.accents.emplace_back(label);
    if (price != nullptr) {
        engine::RectTransform* tag = ui.Rect("price", rt, {0.0f, -edge * 0.5f}, {edge * 0.78f, 56.0f});
        ui.Panel(*tag->gameObject(), style.ink, 28.0f);
        ui.Coin("coin", tag, {-edge * 0.22f, 0.0f}, 36.0f, style.gold, style.goldRim);
        *price =
            ui.Label("amount", tag, "", 34.0f, style.gold, {edge * 0.10f, 0.0f}, {edge * 0.5f, 56.0f}, true);
    }
    return button;
}

void BuildTopBar(const UiBuilder& ui, const PlayScreenStyle& style, engine::Transform* screen, Built& out) {
    const float h = style.topBarHeight;
    engine::RectTransform* bar = ui.Rect("TopBar", screen, {0.0f, -style.topBarMargin - h * 0.5f},
                                         {1080.0f - 2.0f * style.topBarMargin, h}, {0.5f, 1.0f});
    ui.Panel(*bar->gameObject(), style.panel, h * 0.5f);
    const float w = bar->sizeDelta().x;

    // Level title on the left.
    engine::RectTransform* badge =
        ui.Rect("LevelBadge", bar, {-w * 0.5f + h * 0.5f + 6.0f, 0.0f}, {h - 28.0f, h - 28.0f});
    out.hud->accents.emplace_back(ui.Panel(*badge->gameObject(), style.chapterColors.front(), h));
    ui.Label("star", badge, "\xE2\x98\x85", 64.0f, style.text, {0.0f, 2.0f}, {h, h}, true);
    out.hud->levelTitle =
        ui.Label("LevelTitle", bar, "LEVEL", 58.0f, style.text, {-w * 0.5f + h + 190.0f, 18.0f},
                 {360.0f, 70.0f}, true, engine::TextAnchor::MiddleLeft);
    out.hud->chapterTitle =
        ui.Label("ChapterTitle", bar, "", 34.0f, style.textSoft, {-w * 0.5f + h + 190.0f, -34.0f},
                 {360.0f, 44.0f}, false, engine::TextAnchor::MiddleLeft);

    // Coin counter on the right: a pill with the coin icon the flights land on.
    engine::RectTransform* pill = ui.Rect("CoinCounter", bar, {w * 0.5f - 190.0f, 0.0f}, {330.0f, h - 36.0f});
    ui.Panel(*pill->gameObject(), style.ink.WithAlpha(0.85f), (h - 36.0f) * 0.5f);
    out.coinIcon = ui.Coin("CoinIcon", pill, {-165.0f + 50.0f, 0.0f}, 96.0f, style.gold, style.goldRim);
    engine::Text* amount = ui.Label("CoinsText", pill, "0", 54.0f, style.text, {40.0f, 2.0f}, {220.0f, 80.0f},
                                    true, engine::TextAnchor::MiddleCenter);
    auto* coins = pill->gameObject()->AddComponent<Glyphor::CoinController>();
    coins->coinsText = amount;
    coins->animateTo = out.coinIcon->transform();
    out.coins = coins;
}

void BuildBoard(const UiBuilder& ui, const PlayScreenStyle& style, engine::Transform* screen, Built& out) {
    engine::RectTransform* area = ui.Rect("BoardArea", screen, style.boardCentre + Vector2{0.0f, -10.0f},
                                          style.boardSize + Vector2{40.0f, 40.0f});
    ui.Panel(*area->gameObject(), style.panel.WithAlpha(0.06f), style.radius * 1.5f);
    engine::RectTransform* rt = ui.Rect("WordBoardGrid", screen, style.boardCentre, style.boardSize);
    auto* board = rt->gameObject()->AddComponent<Glyphor::WordBoardGrid>();
    board->wordBoardCellTemplate = PlayTemplates::Cell(ui, style);
    board->maxCellSize = style.maxCellSize;
    board->cellSpacing = style.cellSpacing;
    board->animationDuration = style.cellReveal;
    board->delayBetweenCells = style.cellRevealStagger;
    board->animationCurve = engine::AnimationCurve({{0.0f, 0.0f, 0.0f, 2.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
    out.board = board;
}

void BuildSelectedLetters(const UiBuilder& ui, const PlayScreenStyle& style, engine::Transform* screen,
                          Built& out) {
    engine::RectTransform* rt = ui.Rect("SelectedLetters", screen, style.selectedLettersCentre,
                                        {900.0f, style.selectedLettersHeight});
    auto* selected = rt->gameObject()->AddComponent<Glyphor::SelectedLetters>();
    engine::RectTransform* container = ui.Stretch("container", rt);
    container->gameObject()->AddComponent<engine::CanvasGroup>()->SetAlpha(0.0f);
    // The plate grows with the word: a padded row around the label.
    engine::RectTransform* plate =
        ui.Rect("plate", container, {0.0f, 0.0f}, {120.0f, style.selectedLettersHeight});
    engine::Image* background =
        ui.Panel(*plate->gameObject(), style.chapterColors.front(), style.selectedLettersHeight * 0.5f);
    auto* row = plate->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    row->padding = {48.0f, 48.0f, 0.0f, 0.0f};
    row->childAlignment = engine::TextAnchor::MiddleCenter;
    row->childControlWidth = true;
    row->childControlHeight = true;
    auto* fit = plate->gameObject()->AddComponent<engine::ContentSizeFitter>();
    fit->horizontalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    engine::Text* letters = ui.Label("letters", plate, "", 76.0f, style.text, {0.0f, 0.0f},
                                     {100.0f, style.selectedLettersHeight}, true);
    selected->container = container->gameObject();
    selected->backgroundImage = background;
    selected->selectedLettersText = letters;
    out.selected = selected;
}

void BuildWheel(const UiBuilder& ui, const PlayScreenStyle& style, engine::Transform* screen, Built& out) {
    engine::RectTransform* rt = ui.Rect("LetterWheel", screen, style.wheelCentre, {620.0f, 620.0f});
    // The letters stand on the rect's edge, so the presses are taken by the halo, which covers every
    // drawn letter whole; the wheel above it in the hierarchy handles them.
    engine::RectTransform* halo = ui.Stretch("halo", rt, -style.wheelRim - 16.0f);
    out.hud->accents.emplace_back(
        ui.Panel(*halo->gameObject(), style.chapterColors.front().WithAlpha(0.35f), 2000.0f, true));
    engine::RectTransform* disc = ui.Stretch("disc", rt, -style.wheelRim);
    ui.Panel(*disc->gameObject(), style.wheelDisc, 2000.0f);
    engine::RectTransform* lineRect = ui.Stretch("line", rt);
    auto* line = lineRect->gameObject()->AddComponent<Glyphor::UILine>();
    line->thickness = style.lineThickness;
    line->raycastTarget = false;

    auto* wheel = rt->gameObject()->AddComponent<Glyphor::LetterWheel>();
    wheel->uiLine = line;
    wheel->letterUITemplate = PlayTemplates::Letter(ui, style);
    wheel->selectThreshold = style.wheelSelectRadius;
    wheel->normalTextColor = style.ink;
    wheel->selectedTextColor = style.text;
    // Letters stand on the wheel's circle; the disc reaches past it by the rim.
    wheel->scaleInfos = {{3, 1.0f, 330.0f},  {4, 1.0f, 380.0f}, {5, 0.94f, 410.0f},
                         {6, 0.86f, 430.0f}, {7, 0.8f, 445.0f}, {8, 0.74f, 455.0f}};
    out.wheel = wheel;
}

void BuildButtons(const UiBuilder& ui, const PlayScreenStyle& style, engine::Transform* screen, Built& out) {
    const float x = style.buttonColumnX;
    const float y = style.buttonTopY;
    const float step = style.buttonStep;
    PlayScreenHud& hud = *out.hud;

    engine::Button* shuffle =
        SideButton(ui, style, "ShuffleButton", screen, {-x, y}, "\xE2\x86\xBB", nullptr, hud);
    shuffle->onClick.AddListener(shuffle, [wheel = engine::Ref<Glyphor::LetterWheel>(out.wheel)] {
        if (wheel) wheel->Scramble();
    });

    // Extra words: the counter the found extra words fly to, on a button that opens their list.
    engine::Button* extra = SideButton(ui, style, "ExtraWordsButton", screen, {-x, y - 2.0f * step},
                                       "\xE2\x9C\xA6", nullptr, hud);
    engine::RectTransform* badge =
        ui.Rect("ExtraWordsCounter", extra->GetRectTransform(), {52.0f, 52.0f}, {68.0f, 68.0f});
    ui.Panel(*badge->gameObject(), style.ink, 34.0f);
    auto* extraWords = badge->gameObject()->AddComponent<Glyphor::ExtraWords>();
    extraWords->extraWordsText =
        ui.Label("count", badge, "0", 36.0f, style.text, {0.0f, 1.0f}, {68.0f, 68.0f}, true);
    extra->onClick.AddListener(extra, [] {
        if (!zentu::PopupManager::Exists()) return;
        zentu::PopupManager* popups = zentu::PopupManager::Instance();
        if (popups->GetPopupById(MainScene::ExtraWordsPopupId) != nullptr)
            popups->Show(MainScene::ExtraWordsPopupId);
    });
    out.extraWords = extraWords;

    engine::Text* price = nullptr;
    engine::Button* hint = SideButton(ui, style, "HintButton", screen, {x, y}, "?", &price, hud);
    hud.hintPrice = price;
    hint->onClick.AddListener(hint, [] {
        if (Glyphor::GameController::Exists()) Glyphor::GameController::Instance()->ShowHint();
    });
    engine::Button* target =
        SideButton(ui, style, "TargetHintButton", screen, {x, y - step}, "\xE2\x97\x8E", &price, hud);
    hud.targetHintPrice = price;
    engine::RectTransform* ring = ui.Stretch("picking", target->transform()->parent(), -10.0f);
    hud.targetHintHighlight =
        ui.Panel(*ring->gameObject(), style.gold.WithAlpha(0.55f), style.radius + 14.0f);
    ring->transform()->SetAsFirstSibling();
    ring->gameObject()->SetActive(false);
    target->onClick.AddListener(target, [] {
        if (Glyphor::GameController::Exists())
            Glyphor::GameController::Instance()->TogglePlayerSelectingHint();
    });
    engine::Button* multi =
        SideButton(ui, style, "MultiHintButton", screen, {x, y - 2.0f * step}, "\xE2\x9C\xB8", &price, hud);
    hud.multiHintPrice = price;
    multi->onClick.AddListener(multi, [] {
        if (Glyphor::GameController::Exists()) Glyphor::GameController::Instance()->ShowMultiHint();
    });
}

Glyphor::LevelCompletePopup* BuildLevelCompletePopup(const UiBuilder& ui, const PlayScreenStyle& style,
                                                     engine::Transform* popups, RewardCoins* coins,
                                                     engine::Localization* localization, PlayScreenHud& hud) {
    engine::RectTransform* rt = ui.Stretch(MainScene::LevelCompletePopupId, popups);
    ui.Panel(*rt->gameObject(), Color{0.0f, 0.0f, 0.0f, 0.0f}, 0.0f, true);
    auto* popup = rt->gameObject()->AddComponent<Glyphor::LevelCompletePopup>();
    // The finished landmark's picture behind the card, less dimmed than in play; the top bar stays
    // in sight so that the coins are seen landing on its counter.
    engine::RectTransform* pictureRect = ui.Stretch("picture", rt);
    pictureRect->SetOffsetMax({0.0f, -(style.topBarMargin * 2.0f + style.topBarHeight)});
    auto* picture = pictureRect->gameObject()->AddComponent<engine::Image>();
    picture->raycastTarget = false;
    picture->SetSprite(Glyphor::BundleJsonParser::GetImageFromAtlas(
        "Images/" + Tovo::Firebase_RemoteConfig::BG_MAIN_ATLAS, Tovo::Firebase_RemoteConfig::BG_MAIN_NAME));
    popup->backgroundImage = picture;
    ui.Panel(*ui.Stretch("dim", rt)->gameObject(), style.dim.WithAlpha(style.popupPictureDim));
    popup->coins = coins;
    popup->localization = localization;
    popup->animDuration = style.popupFade;
    popup->animType = zentu::Popup::AnimType::Zoom;
    // A zoom that overshoots a little before it settles.
    popup->animCurve = engine::AnimationCurve(
        {{0.0f, 0.6f, 0.0f, 2.2f}, {0.7f, 1.05f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});

    engine::RectTransform* card = ui.Rect("card", rt, {0.0f, 40.0f}, {860.0f, 1080.0f});
    ui.Panel(*card->gameObject(), style.wheelDisc, 64.0f);
    popup->animContainer = card;
    engine::Image* accent = nullptr;
    popup->packNameText =
        ui.Title("ribbon", card, 440.0f, "", style.ink, style.chapterColors.front(), &accent);
    hud.accents.emplace_back(accent);
    popup->levelText = ui.Label("level", card, "", 64.0f, style.ink, {0.0f, 325.0f}, {800.0f, 90.0f}, true);

    // Points won: the global and the weekly score.
    for (int i = 0; i < 2; ++i) {
        const float px = i == 0 ? -190.0f : 190.0f;
        engine::RectTransform* box =
            ui.Rect(i == 0 ? "points" : "weekly", card, {px, 150.0f}, {330.0f, 150.0f});
        ui.Panel(*box->gameObject(), style.ink.WithAlpha(0.07f), 40.0f);
        ui.Label("caption", box, i == 0 ? "POINTS" : "THIS WEEK", 30.0f, style.ink.WithAlpha(0.6f),
                 {0.0f, 40.0f}, {300.0f, 40.0f}, true);
        engine::Text* value =
            ui.Label("value", box, "", 60.0f, style.ink, {0.0f, -20.0f}, {300.0f, 70.0f}, true);
        if (i == 0)
            popup->gamePointsText = value;
        else
            popup->gameWeekPointsText = value;
    }

    // The landmark's progress with its coin prize at the end.
    popup->categoryText =
        ui.Label("category", card, "", 38.0f, style.ink.WithAlpha(0.75f), {0.0f, 20.0f}, {760.0f, 50.0f});
    engine::RectTransform* track = ui.Rect("progress", card, {-30.0f, -50.0f}, {640.0f, 44.0f});
    ui.Panel(*track->gameObject(), style.ink.WithAlpha(0.12f), 22.0f);
    auto* slider = track->gameObject()->AddComponent<engine::Slider>();
    slider->SetInteractable(false);
    engine::RectTransform* fill = ui.Stretch("fill", track);
    hud.accents.emplace_back(ui.Panel(*fill->gameObject(), style.chapterColors.front(), 22.0f));
    slider->fillRect = fill;
    popup->categoryProgressSlider = slider;
    popup->categoryCoinPrizeIcon = ui.Coin("prize", card, {340.0f, -50.0f}, 90.0f, style.gold, style.goldRim);

    engine::RectTransform* extra = ui.Rect("extra", card, {0.0f, -170.0f}, {640.0f, 90.0f});
    ui.Panel(*extra->gameObject(), style.gold.WithAlpha(0.18f), 45.0f);
    popup->extraWordsContainer = extra->gameObject();
    popup->extraWordsText =
        ui.Label("text", extra, "", 38.0f, style.ink, {30.0f, 0.0f}, {540.0f, 80.0f}, true);
    popup->extraWordsCoinMarker = ui.Coin("marker", extra, {-270.0f, 0.0f}, 64.0f, style.gold, style.goldRim);

    engine::RectTransform* play = ui.Rect("PlayNextButton", card, {0.0f, -350.0f}, {560.0f, 150.0f});
    engine::RectTransform* playShadow = ui.Rect("shadow", play, {0.0f, -10.0f}, {560.0f, 150.0f});
    ui.Panel(*playShadow->gameObject(), {0.0f, 0.0f, 0.0f, 0.22f}, 75.0f);
    engine::RectTransform* playRect = ui.Stretch("face", play);
    engine::Image* playFace = ui.Panel(*playRect->gameObject(), style.chapterColors.front(), 75.0f, true);
    hud.accents.emplace_back(playFace);
    auto* button = playRect->gameObject()->AddComponent<engine::Button>();
    button->targetGraphic = playFace;
    play = playRect;
    popup->nextLevelButtonText =
        ui.Label("label", play, "", 58.0f, style.text, {0.0f, 2.0f}, {520.0f, 120.0f}, true);
    popup->_playButton = button;
    button->onClick.AddListener(popup, [popup = engine::Ref<Glyphor::LevelCompletePopup>(popup)] {
        if (popup) popup->OnPlayNextClicked();
    });

    // A way back to the menus instead of on into the next level; the back key does the same.
    popup->canAndroidBackClosePopup = true;
    engine::RectTransform* back = ui.Rect("LevelCompleteBackButton", card, {-372.0f, 478.0f}, {96.0f, 96.0f});
    engine::Image* backFace = ui.Panel(*back->gameObject(), style.ink.WithAlpha(0.08f), 48.0f, true);
    auto* backButton = back->gameObject()->AddComponent<engine::Button>();
    backButton->targetGraphic = backFace;
    ui.Label("glyph", back, "\xE2\x86\x90", 56.0f, style.ink, {0.0f, 4.0f}, {96.0f, 96.0f}, true);
    backButton->onClick.AddListener(popup, [popup = engine::Ref<Glyphor::LevelCompletePopup>(popup)] {
        if (popup) popup->OnBackClicked();
    });
    return popup;
}

Glyphor::ExtraWordsPopup* BuildExtraWordsPopup(const UiBuilder& ui, const PlayScreenStyle& style,
                                               engine::Transform* popups, engine::Localization* localization,
                                               PlayScreenHud& hud) {
    engine::RectTransform* rt = ui.Stretch(MainScene::ExtraWordsPopupId, popups);
    ui.Panel(*rt->gameObject(), style.dim, 0.0f, true);
    auto* popup = rt->gameObject()->AddComponent<Glyphor::ExtraWordsPopup>();
    popup->localization = localization;
    popup->canAndroidBackClosePopup = true;
    popup->animDuration = style.popupFade;
    popup->animType = zentu::Popup::AnimType::Zoom;
    popup->animCurve = engine::AnimationCurve(
        {{0.0f, 0.6f, 0.0f, 2.2f}, {0.7f, 1.05f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});

    engine::RectTransform* card = ui.Rect("card", rt, {0.0f, 40.0f}, {860.0f, 900.0f});
    ui.Panel(*card->gameObject(), style.wheelDisc, 64.0f);
    popup->animContainer = card;
    engine::Image* accent = nullptr;
    ui.Title("ribbon", card, 360.0f, "EXTRA WORDS", style.ink, style.chapterColors.front(), &accent);
    hud.accents.emplace_back(accent);
    engine::Text* words =
        ui.Label("words", card, "", 34.0f, style.ink.WithAlpha(0.7f), {0.0f, 270.0f}, {740.0f, 100.0f});
    words->SetHorizontalOverflow(engine::HorizontalOverflow::Wrap);
    popup->words = words;
    engine::Text* none =
        ui.Label("none", card, "-", 44.0f, style.ink.WithAlpha(0.35f), {0.0f, 20.0f}, {700.0f, 80.0f}, true);
    popup->notFoundText = none->gameObject();

    // Found words in rows of three pills.
    engine::RectTransform* content = ui.Rect("content", card, {0.0f, 20.0f}, {760.0f, 380.0f});
    auto* grid = content->gameObject()->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = {236.0f, 84.0f};
    grid->spacing = {26.0f, 22.0f};
    grid->constraint = engine::GridConstraint::FixedColumnCount;
    grid->constraintCount = 3;
    grid->childAlignment = engine::TextAnchor::UpperCenter;
    popup->content = content->transform();
    popup->elementTemplate = {"extra_word", [ui, style](engine::GameObject& go) {
                                  go.AddComponent<engine::RectTransform>()->SetSizeDelta({236.0f, 84.0f});
                                  ui.Panel(go, style.ink.WithAlpha(0.08f), 42.0f);
                                  auto* element = go.AddComponent<Glyphor::ExtraWordElement>();
                                  element->word = ui.Label("word", go.transform(), "", 40.0f, style.ink,
                                                           {0.0f, 0.0f}, {220.0f, 80.0f}, true);
                              }};

    engine::RectTransform* close = ui.Rect("CloseButton", card, {0.0f, -340.0f}, {420.0f, 130.0f});
    engine::RectTransform* closeShadow = ui.Rect("shadow", close, {0.0f, -10.0f}, {420.0f, 130.0f});
    ui.Panel(*closeShadow->gameObject(), {0.0f, 0.0f, 0.0f, 0.22f}, 65.0f);
    engine::RectTransform* closeRect = ui.Stretch("face", close);
    engine::Image* face = ui.Panel(*closeRect->gameObject(), style.chapterColors.front(), 65.0f, true);
    hud.accents.emplace_back(face);
    auto* button = closeRect->gameObject()->AddComponent<engine::Button>();
    button->targetGraphic = face;
    ui.Label("label", closeRect, "OK", 56.0f, style.text, {0.0f, 2.0f}, {380.0f, 110.0f}, true);
    button->onClick.AddListener(popup, [popup = engine::Ref<Glyphor::ExtraWordsPopup>(popup)] {
        if (popup) popup->HideWithAction("close");
    });
    return popup;
}

zentu::Popup* BuildNotEnoughCoinsPopup(const UiBuilder& ui, const PlayScreenStyle& style,
                                       engine::Transform* popups, PlayScreenHud& hud) {
    engine::RectTransform* rt = ui.Stretch(MainScene::NotEnoughCoinsPopupId, popups);
    ui.Panel(*rt->gameObject(), style.dim, 0.0f, true);
    auto* popup = rt->gameObject()->AddComponent<zentu::Popup>();
    popup->canAndroidBackClosePopup = true;
    popup->animDuration = style.popupFade;
    popup->animType = zentu::Popup::AnimType::Zoom;
    popup->animCurve = engine::AnimationCurve(
        {{0.0f, 0.6f, 0.0f, 2.2f}, {0.7f, 1.05f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
    engine::RectTransform* card = ui.Rect("card", rt, {0.0f, 40.0f}, {820.0f, 640.0f});
    ui.Panel(*card->gameObject(), style.wheelDisc, 64.0f);
    popup->animContainer = card;
    ui.Coin("coin", card, {0.0f, 200.0f}, 150.0f, style.gold, style.goldRim);
    ui.Label("title", card, "Not enough coins", 60.0f, style.ink, {0.0f, 60.0f}, {760.0f, 80.0f}, true);
    ui.Label("text", card, "Find words and finish levels to earn more.", 36.0f, style.ink.WithAlpha(0.7f),
             {0.0f, -20.0f}, {760.0f, 60.0f});
    engine::RectTransform* ok = ui.Rect("OkButton", card, {0.0f, -190.0f}, {420.0f, 130.0f});
    engine::RectTransform* okShadow = ui.Rect("shadow", ok, {0.0f, -10.0f}, {420.0f, 130.0f});
    ui.Panel(*okShadow->gameObject(), {0.0f, 0.0f, 0.0f, 0.22f}, 65.0f);
    engine::RectTransform* okRect = ui.Stretch("face", ok);
    engine::Image* face = ui.Panel(*okRect->gameObject(), style.chapterColors.front(), 65.0f, true);
    hud.accents.emplace_back(face);
    auto* button = okRect->gameObject()->AddComponent<engine::Button>();
    button->targetGraphic = face;
    ui.Label("label", okRect, "OK", 56.0f, style.text, {0.0f, 2.0f}, {380.0f, 110.0f}, true);
    button->onClick.AddListener(popup, [popup = engine::Ref<zentu::Popup>(popup)] {
        if (popup) popup->HideWithAction("close");
    });
    AdsScene::AddRewardButtons(ui, style, rt, popup);
    return popup;
}

/// A burst of gold sparks, shown each time the effect is played.
engine::ParticleEmitter* Sparks(const UiBuilder& ui, const PlayScreenStyle& style, engine::Transform* parent,
                                int count, float minSpeed, float maxSpeed, float lifetime) {
    auto* sparks = ui.Rect("sparks", parent, {0.0f, 0.0f}, {10.0f, 10.0f})
                       ->gameObject()
                       ->AddComponent<engine::ParticleEmitter>();
    sparks->raycastTarget = false;
    sparks->playOnAwake = false;
    sparks->looping = false;
    sparks->duration = lifetime;
    sparks->rateOverTime = 0.0f;
    sparks->bursts = {{0.0f, count}};
    sparks->minLifetime = lifetime * 0.6f;
    sparks->maxLifetime = lifetime;
    sparks->minSpeed = minSpeed;
    sparks->maxSpeed = maxSpeed;
    sparks->minSize = 12.0f;
    sparks->maxSize = 24.0f;
    sparks->sizeOverLifetime = engine::AnimationCurve({{0.0f, 1.0f, 0.0f, -1.0f}, {1.0f, 0.0f, -1.0f, 0.0f}});
    sparks->startColor = style.gold;
    sparks->endColor = style.gold.WithAlpha(0.0f);
    return sparks;
}

void SetUpSounds(zentu::SoundManager& sounds, bool engineAudio) {
    for (const char* id : MainScene::SoundIds) {
        zentu::SoundManager::SoundInfo info;
        info.id = id;
        const std::string path = std::string("Sounds/") + id;
        // The device decodes the samples it plays; the plain asset only knows its length.
        const std::string file = engineAudio ? engine::Resources::Resolve(path, {".wav"}) : std::string();
        if (!file.empty() && engine::AudioDevice::Find() != nullptr)
            info.audioClip = engine::AudioDevice::LoadClip(file);
        if (!info.audioClip) info.audioClip = engine::Resources::LoadAudioClip(path);
        const bool music = std::string_view(id) == "music";
        info.type =
            music ? zentu::SoundManager::SoundType::Music : zentu::SoundManager::SoundType::SoundEffect;
        info.playAndLoopOnStart = music;
        info.clipVolume = music ? 0.45f : 1.0f;
        sounds.soundInfos.push_back(std::move(info));
    }
    if (engineAudio) sounds.sourceFactory = &EngineSoundSource::Add;
}

std::string PrivacyPolicyUrl(const MainSceneSettings& settings) {
    if (!settings.privacyPolicyUrl.empty()) return settings.privacyPolicyUrl;
    const std::string notice = engine::Resources::Resolve("Privacy", {".txt"});
    return notice.empty() ? std::string() : "file://" + std::filesystem::absolute(notice).string();
}

void Build(const MainSceneSettings& settings) {
    const PlayScreenStyle& style = settings.style;
    const UiBuilder ui(settings.font);
    PlayTemplates::RegisterAll(ui, style);
    Built out;

    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();

    // Managers that live as long as the scene.
    engine::GameObject* managers = engine::GameObject::Create("Managers");
    managers->SetActive(false);
    // A start-up chain hands over the parsers it kept alive; a scene loaded on its own makes its own.
    Glyphor::CSVLevelParser* levelParser = engine::FindObjectOfType<Glyphor::CSVLevelParser>();
    Glyphor::BundleJsonParser* world = engine::FindObjectOfType<Glyphor::BundleJsonParser>();
    if (levelParser == nullptr || world == nullptr) {
        levelParser = managers->AddComponent<Glyphor::CSVLevelParser>();
        world = managers->AddComponent<Glyphor::BundleJsonParser>();
        world->ChapterColors = style.chapterColors;
        world->PackInfoTXT = engine::Resources::LoadText("PackInfo");
    }
    SetUpSounds(*managers->AddComponent<zentu::SoundManager>(), settings.engineAudio);
    managers->AddComponent<zentu::SaveManager>();
    auto* screens = managers->AddComponent<zentu::ScreenManager>();
    screens->homeScreenId = MainScene::GameScreenId;

    engine::GameObject* canvasObject = engine::GameObject::Create("Canvas");
    auto* canvasRect = canvasObject->AddComponent<engine::RectTransform>();
    out.canvas = canvasObject->AddComponent<engine::Canvas>();
    out.canvas->referenceResolution = {1080.0f, 1920.0f};
    out.canvas->matchWidthOrHeight = 0.5f;
    out.canvas->UpdateScaling();

    engine::RectTransform* backdrop = ui.Stretch("Backdrop", canvasRect);
    out.backdrop = ui.Panel(*backdrop->gameObject(), style.night);
    engine::RectTransform* gameRect = ui.Stretch(MainScene::GameScreenId, canvasRect);
    auto* gameScreen = gameRect->gameObject()->AddComponent<zentu::Screen>();
    gameScreen->id = MainScene::GameScreenId;
    screens->screens.emplace_back(gameScreen);
    out.gameScreen = gameScreen;

    // Dims the landmark picture behind the board so that the game reads over it.
    engine::RectTransform* overlay = ui.Stretch("GameDarkOverlay", gameRect);
    ui.Panel(*overlay->gameObject(), style.night.WithAlpha(style.gameOverlayAlpha));

    auto* hud = gameRect->gameObject()->AddComponent<PlayScreenHud>();
    hud->style = style;
    hud->localization = settings.localization;
    hud->backdrop = out.backdrop;
    out.hud = hud;

    BuildTopBar(ui, style, gameRect, out);
    BuildBoard(ui, style, gameRect, out);
    BuildSelectedLetters(ui, style, gameRect, out);
    BuildWheel(ui, style, gameRect, out);
    BuildButtons(ui, style, gameRect, out);
    out.hand = TutorialHand::Build(ui, style, gameRect);

    // Board items and flying coins: pooled under their own layers, coins above everything.
    engine::RectTransform* items = ui.Stretch("UIPoolFactory", canvasRect);
    items->gameObject()->SetActive(false);
    items->gameObject()->AddComponent<UIPoolFactory>()->coinTemplate = PlayTemplates::CoinItem(ui, style);
    items->gameObject()->SetActive(true);

    engine::RectTransform* popupsRect = ui.Stretch("Popups", canvasRect);
    popupsRect->gameObject()->SetActive(false);
    auto* rewardCoins = popupsRect->gameObject()->AddComponent<RewardCoins>();
    rewardCoins->counter = out.coins;
    auto* popups = popupsRect->gameObject()->AddComponent<zentu::PopupManager>();
    Glyphor::LevelCompletePopup* complete =
        BuildLevelCompletePopup(ui, style, popupsRect, rewardCoins, settings.localization, *hud);
    popups->popupInfos.push_back({MainScene::LevelCompletePopupId, complete});
    popups->popupInfos.push_back({MainScene::ExtraWordsPopupId,
                                  BuildExtraWordsPopup(ui, style, popupsRect, settings.localization, *hud)});
    popups->popupInfos.push_back(
        {MainScene::NotEnoughCoinsPopupId, BuildNotEnoughCoinsPopup(ui, style, popupsRect, *hud)});
    MenuFeatures* menus =
        MenuScene::Build({&ui, &style, canvasRect, gameRect, popupsRect, popups, screens, rewardCoins,
                          complete, settings.localization, PrivacyPolicyUrl(settings)});
    EcoScene::Build({&ui, &style, gameRect, out.gameScreen, popupsRect, popups, out.board, {}});
    DailyScene::Build({&ui, &style, canvasRect, gameRect, popupsRect, popups, screens, rewardCoins, complete,
                       settings.localization, {}});

    engine::RectTransform* flights = ui.Stretch("CoinFlights", canvasRect);
    flights->gameObject()->SetActive(false);
    auto* spawner = flights->gameObject()->AddComponent<PathMoverSpawner>();
    spawner->_moverTemplate = PlayTemplates::FlyingCoin(ui, style);
    spawner->_coinIcon = out.coinIcon->transform();
    spawner->_coinImpactSound = "coin-impact";
    spawner->spawnInterval = style.coinSpawnInterval;
    spawner->_spawnOffset = {40.0f, 40.0f};
    // A ring of sparks where a burst of coins takes off, and a small one where each lands.
    engine::RectTransform* burstHolder = ui.Rect("SpawnBurst", flights, {0.0f, 0.0f}, {10.0f, 10.0f});
    spawner->_spawnVFX = Sparks(ui, style, burstHolder, 22, 260.0f, 520.0f, 0.45f);
    spawner->_coinVFX = Sparks(ui, style, out.coinIcon, 9, 120.0f, 260.0f, 0.3f);
    flights->gameObject()->SetActive(true);

    // Until the game is up no screen is whole: this takes every press meanwhile.
    engine::RectTransform* blocker = ui.Stretch(MainScene::InputBlockerName, canvasRect);
    ui.Panel(*blocker->gameObject(), Color{0.0f, 0.0f, 0.0f, 0.0f}, 0.0f, true);

    // The start order runs from here; the controller comes once the catalogue is ready.
    auto* startup = managers->AddComponent<MainSceneStartup>();
    startup->levelParser = levelParser;
    startup->world = world;
    startup->localization = settings.localization;
    startup->deviceLanguage = [] { return Tovo::StartupLanguage::CodeFor(engine::Application::systemLanguage()); };
    // The views are held by checked handles: one destroyed before the catalogue is ready stays unlinked.
    startup->createGame = [board = engine::Ref<Glyphor::WordBoardGrid>(out.board),
                           wheel = engine::Ref<Glyphor::LetterWheel>(out.wheel),
                           selected = engine::Ref<Glyphor::SelectedLetters>(out.selected),
                           extraWords = engine::Ref<Glyphor::ExtraWords>(out.extraWords),
                           coins = engine::Ref<Glyphor::CoinController>(out.coins),
                           overlay = engine::Ref<engine::GameObject>(overlay->gameObject()),
                           hand = engine::Ref<TutorialHand>(out.hand),
                           features = engine::Ref<MenuFeatures>(menus),
                           blocker = engine::Ref<engine::GameObject>(blocker->gameObject()),
                           localization = settings.localization]() -> Glyphor::GameController* {
        engine::GameObject* go = engine::GameObject::Create("GameController");
        go->SetActive(false);
        auto* game = go->AddComponent<Glyphor::GameController>();
        if (board) game->wordBoardGrid = board.Get();
        if (wheel) game->letterWheel = wheel.Get();
        if (selected) game->selectedLetters = selected.Get();
        if (extraWords) game->extraWords = extraWords.Get();
        if (coins) game->coinController = coins.Get();
        if (overlay) game->gameDarkOverlay = overlay.Get();
        if (hand) game->tutorialHand = hand.Get();
        game->localization = localization;
        if (features) game->features = features.Get();
        go->SetActive(true);
        if (blocker) blocker->SetActive(false);
        return game;
    };
    AdsScene::Build({&ui, &style, canvasRect, out.gameScreen, popupsRect, popups, rewardCoins});
    MenuScene::TakeOver(*startup, menus);
    AddButtonSounds(*canvasObject);
    managers->SetActive(true);
    popupsRect->gameObject()->SetActive(true);
}

}  // namespace

void MainScene::Register(MainSceneSettings settings) {
    auto shared = std::make_shared<const MainSceneSettings>(std::move(settings));
    engine::SceneManager::Register(Name, [shared](engine::Scene&) { Build(*shared); });
    EcoScene::RegisterCertificateScene(shared->font, shared->style);
}

}  // namespace scenes
