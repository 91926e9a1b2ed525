/*
 * Registers the game scene and, when it is loaded, builds its whole object tree in code. Build
 * creates the managers, then the canvas with the play screen, popups, coin flights and input
 * blocker, and the Build helpers pass pointers to one another through Built. The order matters
 * twice over: later steps read what earlier ones stored, and later siblings are drawn above
 * earlier ones. The game controller is not made during the build; a callback given to
 * MainSceneStartup creates it later, links it to the views and lifts the blocker. That callback is
 * then wrapped so that the menus wake right after the controller.
 */
#include "scenes/main/MainScene.h"

#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/fx/ParticleEmitter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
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
#include "game/startup/StartupLanguage.h"
#include "scenes/ads/AdsScene.h"
#include "scenes/common/ButtonSounds.h"
#include "scenes/common/MenuWidgets.h"
#include "scenes/common/RewardCoins.h"
#include "scenes/common/UiBuilder.h"
#include "scenes/daily/DailyScene.h"
#include "scenes/eco/EcoScene.h"
#include "scenes/main/EngineSoundSource.h"
#include "scenes/main/MainSceneStartup.h"
#include "scenes/main/PlayPopups.h"
#include "scenes/main/PlayScreenHud.h"
#include "scenes/main/PlayTemplates.h"
#include "scenes/main/TutorialHand.h"
#include "scenes/menus/MenuFeatures.h"
#include "scenes/menus/MenuScene.h"

namespace scenes {

namespace {

using engine::Color;
using engine::Vector2;

// Null until the controller has been created, which happens after the buttons are built. The hint
// buttons therefore look it up at each press, and a press without a controller does nothing.
Glyphor::GameController* TheGameController() {
    return Glyphor::GameController::Exists() ? Glyphor::GameController::Instance() : nullptr;
}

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
    // Set by BuildTopBar and read again at the end of the build, as the landing point of the coin
    // flights and the parent of their landing sparks.
    engine::RectTransform* coinIcon = nullptr;
    // Must be set before the Build helpers run: the top bar, wheel and buttons write their labels
    // and accents through it without a null check.
    PlayScreenHud* hud = nullptr;
    TutorialHand* hand = nullptr;
};

/// A side button: where it sits and the glyph on it.
struct SideButtonDef {
    Vector2 position{};
    std::string glyph{};
};

/// A round-cornered button with a glyph, and a price tag under it when `price` is asked for.
engine::Button* SideButton(const UiBuilder& ui, const PlayScreenStyle& style, const std::string& name,
                           engine::Transform* parent, const SideButtonDef& def, PlayScreenHud& hud,
                           engine::Text** price = nullptr) {
    const Vector2 position = def.position;
    const std::string& glyph = def.glyph;
    const float edge = style.buttonEdge;
    // The shadow is drawn first, so the face is a sibling above it rather than its parent.
    engine::RectTransform* rt = ui.Rect(name, parent, position, {edge, edge});
    engine::RectTransform* shadow = ui.Rect("shadow", rt, {0.0f, -8.0f}, {edge, edge});
    ui.Panel(*shadow->gameObject(), {0.0f, 0.0f, 0.0f, 0.28f}, style.radius + 4.0f);
    engine::RectTransform* faceRect = ui.Stretch("face", rt);
    engine::Image* face =
        ui.Panel(*faceRect->gameObject(), style.wheelDisc, style.radius + 4.0f, Presses::Taken);
    auto* button = faceRect->gameObject()->AddComponent<engine::Button>();
    button->targetGraphic = face;
    // From here on children go under the face, so the glyph and price tag are drawn over it. The
    // named rect stays the parent of both shadow and face, and the returned button belongs to the
    // face.
    rt = faceRect;
    engine::Text* label = ui.Label("glyph", rt,
                                   {.text = glyph,
                                    .size = edge * 0.50f,
                                    .color = style.chapterColors.front(),
                                    .position = {0.0f, 6.0f},
                                    .rectSize = {edge, edge},
                                    .bold = true});
    // The accents gather graphics that start in the first chapter colour: these glyphs, the level
    // badge and the wheel's halo.
    hud.accents.emplace_back(label);
    if (price != nullptr) {
        // The tag is centred on the face's bottom edge, so 28 of its 56 units hang below the
        // button. Without a price pointer no tag is built.
        engine::RectTransform* tag = ui.Rect("price", rt, {0.0f, -edge * 0.5f}, {edge * 0.78f, 56.0f});
        ui.Panel(*tag->gameObject(), style.ink, 28.0f);
        ui.Coin("coin", tag, {-edge * 0.22f, 0.0f}, 36.0f, style.gold, style.goldRim);
        *price = ui.Label("amount", tag,
                          {.size = 34.0f,
                           .color = style.gold,
                           .position = {edge * 0.10f, 0.0f},
                           .rectSize = {edge * 0.5f, 56.0f},
                           .bold = true});
    }
    return button;
}

// Hangs the bar from the top centre of the screen, so its centre lies half a height plus the
// margin below the edge. Needs out.hud; leaves the coin icon and the coin controller in out for
// later steps.
void BuildTopBar(const UiBuilder& ui, const PlayScreenStyle& style, engine::Transform* screen, Built& out) {
    const float h = style.topBarHeight;
    engine::RectTransform* bar = ui.Rect("TopBar", screen, {0.0f, -style.topBarMargin - h * 0.5f},
                                         {1080.0f - 2.0f * style.topBarMargin, h}, {0.5f, 1.0f});
    ui.Panel(*bar->gameObject(), style.panel, h * 0.5f);
    // The anchor is a single point, so the size delta is the real width; with a margin of 30 that
    // would be 1080 - 60 = 1020. Positions below count from the bar's centre, which makes -w * 0.5
    // its left end.
    const float w = bar->sizeDelta().x;

    // Level title on the left.
    engine::RectTransform* badge =
        ui.Rect("LevelBadge", bar, {-w * 0.5f + h * 0.5f + 6.0f, 0.0f}, {h - 28.0f, h - 28.0f});
    out.hud->accents.emplace_back(ui.Panel(*badge->gameObject(), style.chapterColors.front(), h));
    ui.Label("star", badge,
             {.text = "\xE2\x98\x85",
              .size = 64.0f,
              .color = style.text,
              .position = {0.0f, 2.0f},
              .rectSize = {h, h},
              .bold = true});
    // The box is 360 wide and centred at h + 190 from the left end, so the text begins at h + 10,
    // just past the badge. The chapter title shares these numbers to line up under it.
    out.hud->levelTitle = ui.Label("LevelTitle", bar,
                                   {.text = "LEVEL",
                                    .size = 58.0f,
                                    .color = style.text,
                                    .position = {-w * 0.5f + h + 190.0f, 18.0f},
                                    .rectSize = {360.0f, 70.0f},
                                    .bold = true,
                                    .alignment = engine::TextAnchor::MiddleLeft});
    out.hud->chapterTitle = ui.Label("ChapterTitle", bar,
                                     {.size = 34.0f,
                                      .color = style.textSoft,
                                      .position = {-w * 0.5f + h + 190.0f, -34.0f},
                                      .rectSize = {360.0f, 44.0f},
                                      .alignment = engine::TextAnchor::MiddleLeft});

    // Coin counter on the right: a pill with the coin icon the flights land on.
    engine::RectTransform* pill = ui.Rect("CoinCounter", bar, {w * 0.5f - 190.0f, 0.0f}, {330.0f, h - 36.0f});
    ui.Panel(*pill->gameObject(), style.ink.WithAlpha(0.85f), (h - 36.0f) * 0.5f);
    // The pill is 330 wide, so its left end is at -165. The icon's centre at -115 with a half
    // width of 48 puts its left edge at -163, 2 units inside the pill.
    out.coinIcon = ui.Coin("CoinIcon", pill, {-165.0f + 50.0f, 0.0f}, 96.0f, style.gold, style.goldRim);
    engine::Text* amount = ui.Label("CoinsText", pill,
                                    {.text = "0",
                                     .size = 54.0f,
                                     .color = style.text,
                                     .position = {40.0f, 2.0f},
                                     .rectSize = {220.0f, 80.0f},
                                     .bold = true,
                                     .alignment = engine::TextAnchor::MiddleCenter});
    auto* coins = pill->gameObject()->AddComponent<Glyphor::CoinController>();
    coins->coinsText = amount;
    // The icon is also the target handed to the coin flights, so both use the same place on
    // screen.
    coins->animateTo = out.coinIcon->transform();
    out.coins = coins;
}

void BuildBoard(const UiBuilder& ui, const PlayScreenStyle& style, engine::Transform* screen, Built& out) {
    // The plate is a sibling created before the grid, so it lies behind it. It is 40 units larger
    // both ways and 10 lower, which leaves 20 at the sides, 10 above and 30 below the board.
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
    // The curve leaves 0 steeply and arrives at 1 with no slope, so a cell appears quickly and
    // then settles.
    board->animationCurve = engine::AnimationCurve({{0.0f, 0.0f, 0.0f, 2.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
    out.board = board;
}

void BuildSelectedLetters(const UiBuilder& ui, const PlayScreenStyle& style, engine::Transform* screen,
                          Built& out) {
    engine::RectTransform* rt = ui.Rect("SelectedLetters", screen, style.selectedLettersCentre,
                                        {900.0f, style.selectedLettersHeight});
    auto* selected = rt->gameObject()->AddComponent<Glyphor::SelectedLetters>();
    engine::RectTransform* container = ui.Stretch("container", rt);
    // The container starts fully transparent, so no empty plate shows before letters are chosen.
    // It is a child of the component's object, which lets it be faded or hidden apart from the
    // component itself.
    container->gameObject()->AddComponent<engine::CanvasGroup>()->SetAlpha(0.0f);
    // The plate grows with the word: a padded row around the label.
    engine::RectTransform* plate =
        ui.Rect("plate", container, {0.0f, 0.0f}, {120.0f, style.selectedLettersHeight});
    engine::Image* background =
        ui.Panel(*plate->gameObject(), style.chapterColors.front(), style.selectedLettersHeight * 0.5f);
    auto* row = plate->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    // With 48 units of padding on the left and right, a word 200 units wide gives a plate of 296.
    // The widths of 120 and 100 given to plate and label are just starting values that the layout
    // replaces.
    row->padding = {48.0f, 48.0f, 0.0f, 0.0f};
    row->childAlignment = engine::TextAnchor::MiddleCenter;
    row->childControlWidth = true;
    row->childControlHeight = true;
    auto* fit = plate->gameObject()->AddComponent<engine::ContentSizeFitter>();
    // Just the width follows the word; the height stays at selectedLettersHeight, which keeps the
    // corner radius of half that height correct.
    fit->horizontalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    engine::Text* letters = ui.Label("letters", plate,
                                     {.size = 76.0f,
                                      .color = style.text,
                                      .position = {0.0f, 0.0f},
                                      .rectSize = {100.0f, style.selectedLettersHeight},
                                      .bold = true});
    selected->container = container->gameObject();
    selected->backgroundImage = background;
    selected->selectedLettersText = letters;
    out.selected = selected;
}

// Stacks the wheel's layers from back to front: halo, disc, then the line between letters. Runs
// after the hud is set and before BuildButtons, whose shuffle button needs out.wheel.
void BuildWheel(const UiBuilder& ui, const PlayScreenStyle& style, engine::Transform* screen, Built& out) {
    engine::RectTransform* rt = ui.Rect("LetterWheel", screen, style.wheelCentre, {620.0f, 620.0f});
    // The letters stand on the rect's edge, so the presses are taken by the halo, which covers every
    // drawn letter whole; the wheel above it in the hierarchy handles them.
    engine::RectTransform* halo = ui.Stretch("halo", rt, -style.wheelRim - 16.0f);
    // The inset is negative, so the halo grows past the rect by the rim plus 16 units on each
    // side. The disc grows by the rim alone, leaving a 16-unit ring of halo visible around it.
    out.hud->accents.emplace_back(
        ui.Panel(*halo->gameObject(), style.chapterColors.front().WithAlpha(0.35f), 2000.0f, Presses::Taken));
    engine::RectTransform* disc = ui.Stretch("disc", rt, -style.wheelRim);
    ui.Panel(*disc->gameObject(), style.wheelDisc, 2000.0f);
    engine::RectTransform* lineRect = ui.Stretch("line", rt);
    auto* line = lineRect->gameObject()->AddComponent<Glyphor::UILine>();
    line->thickness = style.lineThickness;
    // The line covers the whole wheel above the halo. If it were a raycast target it would take
    // the presses meant for the halo.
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

// Places the buttons in two columns mirrored about the centre, with rows one step apart. With a
// top of -300 and a step of 150 the rows lie at -300, -450 and -600; the left column leaves the
// middle row empty. Needs out.hud and out.wheel.
void BuildButtons(const UiBuilder& ui, const PlayScreenStyle& style, engine::Transform* screen, Built& out) {
    const float x = style.buttonColumnX;
    const float y = style.buttonTopY;
    const float step = style.buttonStep;
    PlayScreenHud& hud = *out.hud;

    engine::Button* shuffle =
        SideButton(ui, style, "ShuffleButton", screen, {.position = {-x, y}, .glyph = "\xE2\x86\xBB"}, hud);
    // The wheel is held by a checked handle, so a press after it has been destroyed does nothing
    // instead of reaching a dead object.
    shuffle->onClick.AddListener(shuffle, [wheel = engine::Ref<Glyphor::LetterWheel>(out.wheel)] {
        if (wheel) wheel->Scramble();
    });

    // Extra words: the counter the found extra words fly to, on a button that opens their list.
    engine::Button* extra = SideButton(ui, style, "ExtraWordsButton", screen,
                                       {.position = {-x, y - 2.0f * step}, .glyph = "\xE2\x9C\xA6"}, hud);
    engine::RectTransform* badge =
        ui.Rect("ExtraWordsCounter", extra->GetRectTransform(), {52.0f, 52.0f}, {68.0f, 68.0f});
    ui.Panel(*badge->gameObject(), style.ink, 34.0f);
    auto* extraWords = badge->gameObject()->AddComponent<Glyphor::ExtraWords>();
    extraWords->extraWordsText = ui.Label("count", badge,
                                          {.text = "0",
                                           .size = 36.0f,
                                           .color = style.text,
                                           .position = {0.0f, 1.0f},
                                           .rectSize = {68.0f, 68.0f},
                                           .bold = true});
    // The popup is registered later in the build than this button, so manager and popup are looked
    // up at the press. An id that is not registered is left alone.
    extra->onClick.AddListener(extra, [] {
        if (!zentu::PopupManager::Exists()) return;
        zentu::PopupManager* popups = zentu::PopupManager::Instance();
        if (popups->GetPopupById(MainScene::ExtraWordsPopupId) != nullptr)
            popups->Show(MainScene::ExtraWordsPopupId);
    });
    out.extraWords = extraWords;

    // One variable serves all three priced buttons. SideButton overwrites it each time, so it must
    // be stored in the hud before the next button is built.
    engine::Text* price = nullptr;
    engine::Button* hint =
        SideButton(ui, style, "HintButton", screen, {.position = {x, y}, .glyph = "?"}, hud, &price);
    hud.hintPrice = price;
    hint->onClick.AddListener(hint, [] {
        if (Glyphor::GameController* game = TheGameController()) game->ShowHint();
    });
    engine::Button* target = SideButton(ui, style, "TargetHintButton", screen,
                                        {.position = {x, y - step}, .glyph = "\xE2\x97\x8E"}, hud, &price);
    hud.targetHintPrice = price;
    // The button sits on the face, so its parent is the named rect that also holds the shadow. The
    // ring goes there, 10 units larger on each side.
    engine::RectTransform* ring = ui.Stretch("picking", target->transform()->parent(), -10.0f);
    // The face has a corner radius of style.radius + 4, and the ring lies 10 units outside it, so
    // + 14 keeps the two outlines parallel.
    hud.targetHintHighlight =
        ui.Panel(*ring->gameObject(), style.gold.WithAlpha(0.55f), style.radius + 14.0f);
    // The ring was added last and would cover the button; as first sibling it lies behind shadow
    // and face, and just its border shows. It stays inactive until it is needed.
    ring->transform()->SetAsFirstSibling();
    ring->gameObject()->SetActive(false);
    target->onClick.AddListener(target, [] {
        if (Glyphor::GameController* game = TheGameController()) game->TogglePlayerSelectingHint();
    });
    engine::Button* multi =
        SideButton(ui, style, "MultiHintButton", screen,
                   {.position = {x, y - 2.0f * step}, .glyph = "\xE2\x9C\xB8"}, hud, &price);
    hud.multiHintPrice = price;
    multi->onClick.AddListener(multi, [] {
        if (Glyphor::GameController* game = TheGameController()) game->ShowMultiHint();
    });
}

/// A burst of sparks: how many, how fast they fly (canvas units a second) and how long they last.
struct SparksDef {
    int count = 10;
    float minSpeed = 100.0f;
    float maxSpeed = 200.0f;
    float lifetime = 0.3f;
};

/// A burst of gold sparks, shown each time the effect is played.
engine::ParticleEmitter* Sparks(const UiBuilder& ui, const PlayScreenStyle& style, engine::Transform* parent,
                                const SparksDef& def) {
    const float lifetime = def.lifetime;
    auto* sparks = ui.Rect("sparks", parent, {0.0f, 0.0f}, {10.0f, 10.0f})
                       ->gameObject()
                       ->AddComponent<engine::ParticleEmitter>();
    sparks->raycastTarget = false;
    // Nothing is emitted on creation. The spawner receives the emitter and plays it when coins
    // leave or land.
    sparks->playOnAwake = false;
    sparks->looping = false;
    sparks->duration = lifetime;
    // A rate of zero leaves the single burst at time 0 as the sole source, so def.count is the
    // number of sparks per play.
    sparks->rateOverTime = 0.0f;
    sparks->bursts = {{0.0f, def.count}};
    // Lifetimes spread from 60% to 100% of the given one, so the sparks don't vanish together:
    // 0.45 seconds gives 0.27 to 0.45.
    sparks->minLifetime = lifetime * 0.6f;
    sparks->maxLifetime = lifetime;
    sparks->minSpeed = def.minSpeed;
    sparks->maxSpeed = def.maxSpeed;
    sparks->minSize = 12.0f;
    sparks->maxSize = 24.0f;
    sparks->sizeOverLifetime = engine::AnimationCurve({{0.0f, 1.0f, 0.0f, -1.0f}, {1.0f, 0.0f, -1.0f, 0.0f}});
    sparks->startColor = style.gold;
    // Fading to the same gold at zero alpha changes the opacity alone, without shifting the hue on
    // the way.
    sparks->endColor = style.gold.WithAlpha(0.0f);
    return sparks;
}

// Adds an entry for each id in SoundIds. A clip comes from the audio device when engine audio is
// on, the wav file is found and a device exists; in the other cases it comes from the plain
// resource.
void SetUpSounds(zentu::SoundManager& sounds, bool engineAudio) {
    for (const char* id : MainScene::SoundIds) {
        zentu::SoundManager::SoundInfo info;
        info.id = id;
        const std::string path = std::string("Sounds/") + id;
        // The device decodes the samples it plays; the plain asset only knows its length.
        const std::string file = engineAudio ? engine::Resources::Resolve(path, {".wav"}) : std::string();
        if (!file.empty() && engine::AudioDevice::Find() != nullptr)
            info.audioClip = engine::AudioDevice::LoadClip(file);
        // Also catches a device load that gave no clip, so one unreadable file falls back instead
        // of ending up without a clip straight away.
        if (!info.audioClip) info.audioClip = engine::Resources::LoadAudioClip(path);
        // The id decides the kind: "music" loops from the start at volume 0.45, and the others are
        // effects at full volume that wait to be played.
        const bool music = std::string_view(id) == "music";
        info.type =
            music ? zentu::SoundManager::SoundType::Music : zentu::SoundManager::SoundType::SoundEffect;
        info.playAndLoopOnStart = music;
        info.clipVolume = music ? 0.45f : 1.0f;
        sounds.soundInfos.push_back(std::move(info));
    }
    // Without engine audio the factory stays as the manager set it.
    if (engineAudio) sounds.sourceFactory = &EngineSoundSource::Add;
}

// A configured address wins; otherwise the bundled notice is used, and with neither the result is
// empty. The path is made absolute because a file URL has no folder to be relative to.
std::string PrivacyPolicyUrl(const MainSceneSettings& settings) {
    if (!settings.privacyPolicyUrl.empty()) return settings.privacyPolicyUrl;
    const std::string notice = engine::Resources::Resolve("Privacy", {".txt"});
    return notice.empty() ? std::string() : "file://" + std::filesystem::absolute(notice).string();
}

/// Hands the first level to the menus: their controller (on the features' object) starts once the
/// game is up, and runs the first-run flow.
void HandFirstLevelToMenus(MainSceneStartup& startup, MenuFeatures* menus) {
    // Must run after createGame has been assigned, since it wraps the function found there; a
    // later assignment would drop the wrapper and the menus would not be woken by it.
    startup.startNextLevel = false;
    // A copy, so that the wrapper calls the earlier function and not itself once it has taken its
    // place.
    auto create = startup.createGame;
    startup.createGame = [create, menus = engine::Ref<MenuFeatures>(menus)]() -> Glyphor::GameController* {
        Glyphor::GameController* game = create ? create() : nullptr;
        // The menus read the catalogue from the controller, so they start after it.
        if (menus) menus->gameObject()->SetActive(true);
        return game;
    };
}

// Builds everything under the scene being loaded. The UiBuilder and the other locals end with this
// call, so whatever runs later, such as the callbacks below, must hold copies or handles instead
// of pointers to them.
void Build(const MainSceneSettings& settings) {
    const PlayScreenStyle& style = settings.style;
    const UiBuilder ui(settings.font, settings.localization);
    PlayTemplates::RegisterAll(ui, style);
    Built out;

    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();

    // Managers that live as long as the scene.
    engine::GameObject* managers = engine::GameObject::Create("Managers");
    // A start-up chain hands over the parsers it kept alive; a scene loaded on its own makes its own.
    Glyphor::CSVLevelParser* levelParser = engine::FindObjectOfType<Glyphor::CSVLevelParser>();
    // The two parsers are used as a pair: if either is missing, both are made anew, and the new
    // world gets its chapter colours and pack list here.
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
    // The home screen is named by id before the screen exists; the matching screen is added to the
    // list further down.
    screens->homeScreenId = MainScene::GameScreenId;

    engine::GameObject* canvasObject = engine::GameObject::Create("Canvas");
    auto* canvasRect = canvasObject->AddComponent<engine::RectTransform>();
    out.canvas = canvasObject->AddComponent<engine::Canvas>();
    out.canvas->referenceResolution = {1080.0f, 1920.0f};
    out.canvas->matchWidthOrHeight = 0.5f;
    // Applies the reference size and the even width and height match before any child is built
    // under the canvas.
    out.canvas->UpdateScaling();

    // Created first, so it is drawn behind the rest of the canvas. The hud gets it too, through
    // out.backdrop.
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
    // Set before the Build helpers are called, because they write through this pointer.
    out.hud = hud;

    BuildTopBar(ui, style, gameRect, out);
    BuildBoard(ui, style, gameRect, out);
    BuildSelectedLetters(ui, style, gameRect, out);
    BuildWheel(ui, style, gameRect, out);
    BuildButtons(ui, style, gameRect, out);
    out.hand = TutorialHand::Build(ui, style, gameRect);

    // Board items and flying coins: pooled under their own layers, coins above everything.
    engine::RectTransform* items = ui.Stretch("UIPoolFactory", canvasRect);
    items->gameObject()->AddComponent<UIPoolFactory>()->coinTemplate = PlayTemplates::CoinItem(ui, style);

    engine::RectTransform* popupsRect = ui.Stretch("Popups", canvasRect);
    auto* rewardCoins = popupsRect->gameObject()->AddComponent<RewardCoins>();
    // The counter was made by BuildTopBar, so the reward coins can be linked only after it has
    // run.
    rewardCoins->counter = out.coins;
    auto* popups = popupsRect->gameObject()->AddComponent<zentu::PopupManager>();
    const MenuWidgets widgets(ui, style);
    // This popup is handed on to the menus and the daily scene as well, so it has to exist before
    // they are built.
    Glyphor::LevelCompletePopup* complete =
        PlayPopups::LevelComplete(widgets, popupsRect, rewardCoins, settings.localization, *hud);
    // Popups are found by these ids at run time; the extra words button, for one, shows nothing
    // unless its id is in this list.
    popups->popupInfos.push_back({MainScene::LevelCompletePopupId, complete});
    popups->popupInfos.push_back({MainScene::ExtraWordsPopupId,
                                  PlayPopups::ExtraWords(widgets, popupsRect, settings.localization, *hud)});
    popups->popupInfos.push_back(
        {MainScene::NotEnoughCoinsPopupId, PlayPopups::NotEnoughCoins(widgets, popupsRect, *hud)});
    MenuFeatures* menus =
        MenuScene::Build({&ui, &style, canvasRect, gameRect, popupsRect, popups, screens, rewardCoins,
                          complete, settings.localization, PrivacyPolicyUrl(settings)});
    EcoScene::Build({&ui, &style, gameRect, out.gameScreen, popupsRect, popups, out.board, {}});
    DailyScene::Build({&ui, &style, canvasRect, gameRect, popupsRect, popups, screens, rewardCoins, complete,
                       settings.localization, {}});

    // Created after the popups layer, so flying coins pass above an open popup on their way to the
    // counter.
    engine::RectTransform* flights = ui.Stretch("CoinFlights", canvasRect);
    auto* spawner = flights->gameObject()->AddComponent<PathMoverSpawner>();
    spawner->_moverTemplate = PlayTemplates::FlyingCoin(ui, style);
    spawner->_coinIcon = out.coinIcon->transform();
    spawner->_coinImpactSound = "coin-impact";
    spawner->spawnInterval = style.coinSpawnInterval;
    spawner->_spawnOffset = {40.0f, 40.0f};
    // A ring of sparks where a burst of coins takes off, and a small one where each lands.
    engine::RectTransform* burstHolder = ui.Rect("SpawnBurst", flights, {0.0f, 0.0f}, {10.0f, 10.0f});
    // The take-off burst has a holder of its own under the flights layer. The landing burst below
    // is a child of the coin icon and so stays with it wherever the bar is laid out.
    spawner->_spawnVFX = Sparks(ui, style, burstHolder,
                                {.count = 22, .minSpeed = 260.0f, .maxSpeed = 520.0f, .lifetime = 0.45f});
    spawner->_coinVFX = Sparks(ui, style, out.coinIcon,
                               {.count = 9, .minSpeed = 120.0f, .maxSpeed = 260.0f, .lifetime = 0.3f});

    // Until the game is up no screen is whole: this takes every press meanwhile.
    engine::RectTransform* blocker = ui.Stretch(MainScene::InputBlockerName, canvasRect);
    // Fully transparent, yet it takes presses. It is switched off once the controller has been
    // instantiated.
    ui.Panel(*blocker->gameObject(), Color{0.0f, 0.0f, 0.0f, 0.0f}, 0.0f, Presses::Taken);

    // The start order runs from here; the controller comes once the catalogue is ready.
    auto* startup = managers->AddComponent<MainSceneStartup>();
    startup->levelParser = levelParser;
    startup->world = world;
    startup->localization = settings.localization;
    // Passed as a function, so the system language is read when startup asks for it and not while
    // the scene is built.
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
        // Made after the scene's load, from a template, so that it wakes only once it knows its views.
        const engine::Prefab controller{"GameController", [&](engine::GameObject& go) {
                                            // The template's function links the views before the
                                            // controller wakes. It captures by reference, which
                                            // holds because the prefab is used and dropped within
                                            // this same call.
                                            auto* game = go.AddComponent<Glyphor::GameController>();
                                            // Each handle is tested first, so a view that is gone
                                            // leaves the controller's field at its default.
                                            if (board) game->wordBoardGrid = board.Get();
                                            if (wheel) game->letterWheel = wheel.Get();
                                            if (selected) game->selectedLetters = selected.Get();
                                            if (extraWords) game->extraWords = extraWords.Get();
                                            if (coins) game->coinController = coins.Get();
                                            if (overlay) game->gameDarkOverlay = overlay.Get();
                                            if (hand) game->tutorialHand = hand.Get();
                                            game->localization = localization;
                                            if (features) game->features = features.Get();
                                        }};
        auto* game = engine::Instantiate<Glyphor::GameController>(controller);
        // Lifted after the controller exists, so a press can't reach the buttons while they have
        // nothing to act on.
        if (blocker) blocker->SetActive(false);
        return game;
    };
    AdsScene::Build({&ui, &style, canvasRect, out.gameScreen, popupsRect, popups, rewardCoins});
    HandFirstLevelToMenus(*startup, menus);
    // Comes last, when the buttons of the play screen and the popups built above are already under
    // the canvas.
    AddButtonSounds(*canvasObject);
}

}  // namespace

// Moves the settings into a shared constant object that the scene's build function keeps alive.
// Registration returns at once, and a load at any later time, or a repeated one, builds from the
// same settings.
void MainScene::Register(MainSceneSettings settings) {
    auto shared = std::make_shared<const MainSceneSettings>(std::move(settings));
    engine::SceneManager::Register(Name, [shared](engine::Scene&) { Build(*shared); });
    // Reads from the shared copy, because the parameter has been moved from by now.
    EcoScene::RegisterCertificateScene(shared->font, shared->style, {}, shared->localization);
}

}  // namespace scenes
