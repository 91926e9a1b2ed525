/*
 * Builds the language, settings, cloud save, daily completion and double reward popups, and adds a
 * countdown to a level completion popup made elsewhere. Each builder takes the same path: a
 * full-screen root under the scene's popups, the popup component, a card with its widgets, then
 * registration with the popup manager under the popup's id. The widgets are stored in the
 * component's fields, through which the game code drives them. The scene parts must therefore hold
 * a popup parent and a popup manager before Build runs.
 */
#include "scenes/menus/MenuPopups.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/StackLayoutGroup.h"
#include "engine/ui/Text.h"
#include "game/framework/PopupManager.h"
#include "game/framework/TimerComponent.h"
#include "game/framework/ToggleSlider.h"
#include "game/menus/CloudPopup.h"
#include "game/menus/LanguageButton.h"
#include "game/menus/LanguagePopup.h"
#include "game/menus/MainScreen.h"
#include "game/menus/SettingsPopup.h"
#include "game/puzzle/ChapterRewardPopup.h"
#include "game/puzzle/DailyLevelCompletePopup.h"
#include "game/puzzle/LevelCompletePopup.h"
#include "game/saves/CloudSaveController.h"
#include "game/services/ServiceKits.h"
#include "scenes/common/ButtonSounds.h"
#include "scenes/common/Captions.h"
#include "scenes/common/MenuWidgets.h"
#include "scenes/common/PopupFrame.h"
#include "scenes/common/RewardCoins.h"
#include "scenes/menus/MenuScene.h"

namespace scenes {

namespace {

/// The mark on the current language's button in the language popup.
constexpr const char* ChosenMarkName = "chosen";
/// The language card, tall enough for ten rows of three languages.
constexpr engine::Vector2 LanguageCardSize{1000.0f, 1420.0f};

using engine::Vector2;

/// The popup's full-screen object under the scene's popups.
engine::RectTransform* PopupRoot(const MenuWidgets& w, const MenuSceneParts& parts, const char* id) {
    return PopupFrame::Root(w, parts.popups, id);
}

// Called last in each builder, so a popup enters the manager's list with its fields already
// filled. The id is the same constant that was passed for its root. The manager pointer is used
// unchecked and must be set.
void Register(const MenuSceneParts& parts, const char* id, zentu::Popup* popup) {
    parts.popupManager->popupInfos.push_back({id, popup});
}

/// A switch: a track whose colour follows the state and a white knob sliding along it.
zentu::ToggleSlider* Switch(const MenuWidgets& w, engine::Transform* parent, const std::string& name,
                            Vector2 at) {
    // A radius of 48 is half the track's height of 96, which gives it fully round ends. The track
    // is the part that takes the press; the knob on it is just drawn.
    engine::RectTransform* track = w.ui.Rect(name, parent, at, {190.0f, 96.0f});
    engine::Image* trackImage =
        w.ui.Panel(*track->gameObject(), w.style.ink.WithAlpha(0.25f), 48.0f, Presses::Taken);
    // The slide area is narrower than the track to leave a margin. With the knob's centre at
    // either end, 47 from the middle, its edge lies at 87 of the track's 95, the same 8 units that
    // separate it from the track above and below.
    engine::RectTransform* area = w.ui.Rect("slide", track, {0.0f, 0.0f}, {94.0f, 96.0f});
    engine::RectTransform* knob = w.ui.Rect("handle", area, {0.0f, 0.0f}, {80.0f, 80.0f});
    w.ui.Panel(*knob->gameObject(), w.style.wheelDisc, 40.0f);
    auto* toggle = track->gameObject()->AddComponent<zentu::ToggleSlider>();
    toggle->handle = knob;
    toggle->handleSlideArea = area;
    toggle->handleAnimSpeed = 0.15f;
    // The colour goes on the track, not on the knob. The track was painted in the off colour
    // above, so it looks right before a state is set. The on colour is the third chapter colour,
    // so the style needs at least three.
    toggle->handleColorGraphic = trackImage;
    toggle->handleOnColor = w.style.chapterColors[2];
    toggle->handleOffColor = w.style.ink.WithAlpha(0.25f);
    return toggle;
}

// No language button is made here: the popup gets a grid to fill and a template for one button.
// The marks on the buttons are settled later, each time the popup is shown.
void BuildLanguages(const MenuWidgets& w, const MenuSceneParts& parts) {
    engine::RectTransform* rt = PopupRoot(w, parts, MenuScene::LanguagePopupId);
    auto* popup = rt->gameObject()->AddComponent<Glyphor::LanguagePopup>();
    popup->localization = parts.localization;
    // Every shipped language must fit the card on a phone screen: three columns of small pills.
    engine::RectTransform* card = PopupFrame::Card(w, *popup, {LanguageCardSize.x, LanguageCardSize.y});
    PopupFrame::Title(w, card, LanguageCardSize.y / 2.0f - 110.0f, captions::Language);
    popup->closeButtons.emplace_back(PopupFrame::CloseCross(w, card, "LanguageCloseButton", *popup));

    // The numbers are tied to the card's size. Its height of 1420, less 210 for the title and 66
    // at the bottom, leaves 1144, which is exactly ten rows of 100 with nine gaps of 16. Three
    // columns of 300 with two gaps of 18 take 936 of the card's 1000. An eleventh row would run
    // out of the grid, so change the card, cell and gap together.
    const Vector2 cell{300.0f, 100.0f};
    const Vector2 gap{18.0f, 16.0f};
    const float gridTop = LanguageCardSize.y / 2.0f - 210.0f;
    const float gridHeight = LanguageCardSize.y - 210.0f - 66.0f;
    // Rects are placed by their centre, hence the half height: the grid's top is at 500, its
    // centre at -72 and its bottom at -644, which is 66 above the card's edge at -710.
    engine::RectTransform* content = w.ui.Rect("content", card, {0.0f, gridTop - gridHeight / 2.0f},
                                               {3.0f * cell.x + 2.0f * gap.x, gridHeight});
    auto* grid = content->gameObject()->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = cell;
    grid->spacing = gap;
    // The fixed count keeps three columns whatever the number of languages, so new ones add rows
    // downwards.
    grid->constraint = engine::GridConstraint::FixedColumnCount;
    grid->constraintCount = 3;
    grid->childAlignment = engine::TextAnchor::UpperCenter;
    popup->content = content->transform();
    // The function outlives this call, so it captures the builder, the style and the cell size by
    // value; a reference to any of these could dangle by the time a button is made.
    popup->buttonTemplate = {
        "language_button", [ui = w.ui, style = w.style, cell](engine::GameObject& go) {
            go.AddComponent<engine::RectTransform>()->SetSizeDelta(cell);
            engine::Image* face = ui.Panel(go, style.chapterColors.front(), cell.y / 2.0f, Presses::Taken);
            auto* button = go.AddComponent<engine::Button>();
            button->targetGraphic = face;
            // The current language cannot be pressed, yet it reads as chosen, not
            // greyed.
            button->colors.disabledColor = engine::Color::white();
            AddButtonSounds(go);
            auto* language = go.AddComponent<Glyphor::LanguageButton>();
            language->button = button;
            // Long names ("BAHASA INDONESIA") take two lines rather than run past the pill.
            language->textUI = ui.Label("label", go.transform(),
                                        {.size = 34.0f,
                                         .color = style.text,
                                         .position = {0.0f, 1.0f},
                                         .rectSize = {cell.x - 28.0f, cell.y - 4.0f},
                                         .bold = true});
            // Wrapping works within the label's width, 272 for a cell of 300. Two lines of size
            // 34, drawn closer together by the spacing of 0.9, fit the label's height of 96.
            language->textUI->SetHorizontalOverflow(engine::HorizontalOverflow::Wrap);
            language->textUI->SetLineSpacing(0.9f);
            // A badge on the pill's corner, so the mark takes none of the name's room.
            engine::RectTransform* chosen = ui.Rect(
                ChosenMarkName, go.transform(), {cell.x / 2.0f - 6.0f, cell.y / 2.0f - 6.0f}, {48.0f, 48.0f});
            // The badge is centred 6 inside the pill's upper right corner and is 48 wide, so it
            // sticks out by 18 on both sides there.
            ui.Panel(*chosen->gameObject(), style.gold, 24.0f);
            ui.Label("check", chosen,
                     {.text = "\xE2\x9C\x93",
                      .size = 32.0f,
                      .color = style.ink,
                      .position = {0.0f, 1.0f},
                      .rectSize = {48.0f, 48.0f},
                      .bold = true});
            // Hidden on every new button; the show handler below reveals the right one.
            chosen->gameObject()->SetActive(false);
        }};
    // The buttons are made before the start-up settles the saved language: mark them on each show.
    popup->OnShowEvent.AddListener(popup, [p = engine::Ref<Glyphor::LanguagePopup>(popup)] {
        if (!p) return;
        // The update comes first because the marks are read from its result: the button that
        // cannot be pressed is the current language. Turning the mark on or off for each button
        // also clears the one left from an earlier choice.
        p->UpdateButtons();
        for (const auto& ref : p->Buttons()) {
            Glyphor::LanguageButton* b = ref.Get();
            // The mark is found by the name the template gave it, so both use the same constant. A
            // button that is gone or has no mark is passed over.
            engine::Transform* mark = b != nullptr ? b->transform()->Find(ChosenMarkName) : nullptr;
            if (mark != nullptr && b->button) mark->gameObject()->SetActive(!b->button->GetInteractable());
        }
    });
    Register(parts, MenuScene::LanguagePopupId, popup);
}

// Lays out the settings card from top to bottom: two switches, the privacy and consent buttons,
// the version line and the thanks. Positions count from the card's centre, so its height of 1060
// runs from 530 down to -530.
void BuildSettings(const MenuWidgets& w, const MenuSceneParts& parts) {
    const PlayScreenStyle& s = w.style;
    engine::RectTransform* rt = PopupRoot(w, parts, MenuScene::SettingsPopupId);
    auto* popup = rt->gameObject()->AddComponent<Glyphor::SettingsPopup>();
    popup->canAndroidBackClosePopup = true;
    popup->privacyPolicyUrl = parts.privacyPolicyUrl;
    engine::RectTransform* card = PopupFrame::Card(w, *popup, {820.0f, 1060.0f});
    PopupFrame::Title(w, card, 410.0f, captions::Settings);
    PopupFrame::CloseCross(w, card, "SettingsCloseButton", *popup);

    const Caption names[] = {captions::SettingsMusic, captions::SettingsSoundEffects};
    const char* toggles[] = {"MusicToggle", "SoundToggle"};
    for (int i = 0; i < 2; ++i) {
        // The rows land at 230 and 60. At 140 high and 170 apart, they leave 30 between them.
        const float y = 230.0f - 170.0f * static_cast<float>(i);
        engine::RectTransform* row =
            w.ui.Rect(toggles[i] + std::string("Row"), card, {0.0f, y}, {680.0f, 140.0f});
        w.ui.Panel(*row->gameObject(), s.ink.WithAlpha(0.06f), 44.0f);
        // The name's rect spans -310 to 110 and the switch 125 to 315, so a long translated name
        // has 420 units before it reaches the switch. Widening one means moving the other.
        w.ui.Label("name", row,
                   {.text = names[i],
                    .size = 48.0f,
                    .color = s.ink,
                    .position = {-100.0f, 0.0f},
                    .rectSize = {420.0f, 80.0f},
                    .bold = true,
                    .alignment = engine::TextAnchor::MiddleLeft});
        zentu::ToggleSlider* toggle = Switch(w, row, toggles[i], {220.0f, 0.0f});
        // The order of the two arrays above decides which switch is which: index 0 is music and
        // index 1 is sound. Captions, object names and this choice must stay in step.
        if (i == 0)
            popup->musicToggle = toggle;
        else
            popup->soundToggle = toggle;
    }

    engine::Button* privacy = w.Pill("PrivacyButton", card,
                                     {.position = {0.0f, -130.0f},
                                      .size = {560.0f, 120.0f},
                                      .color = s.chapterColors.front(),
                                      .text = captions::SettingsPrivacyPolicy,
                                      .fontSize = 44.0f});
    // The popup owns the listener, and the captured Ref is tested before use, so a press does
    // nothing once the popup is gone. The other handlers in these popups follow the same pattern.
    privacy->onClick.AddListener(popup, [p = engine::Ref<Glyphor::SettingsPopup>(popup)] {
        if (p) p->OnPrivacyPolicyClicked();
    });

    engine::Button* consent = w.Pill("PrivacyConsentButton", card,
                                     {.position = {0.0f, -250.0f},
                                      .size = {560.0f, 90.0f},
                                      .color = s.ink.WithAlpha(0.55f),
                                      .text = captions::SettingsAdConsent,
                                      .fontSize = 38.0f});
    popup->privacyConsentButton = consent;

    engine::RectTransform* version = w.ui.Rect("VersionButton", card, {0.0f, -345.0f}, {400.0f, 70.0f});
    // A fully transparent panel: it draws nothing, yet it gives the version text an area of 400 by
    // 70 that takes taps. Without it the button would have no surface of its own to press.
    w.ui.Panel(*version->gameObject(), s.ink.WithAlpha(0.0f), 0.0f, Presses::Taken);
    auto* versionButton = version->gameObject()->AddComponent<engine::Button>();
    popup->versionButton = versionButton;
    popup->versionText = w.ui.Label("text", version,
                                    {.text = "Version 1.0",
                                     .size = 36.0f,
                                     .color = s.ink.WithAlpha(0.55f),
                                     .position = {0.0f, 0.0f},
                                     .rectSize = {400.0f, 70.0f}});
    versionButton->onClick.AddListener(popup, [p = engine::Ref<Glyphor::SettingsPopup>(popup)] {
        if (p) p->TappedVersion();
    });
    // The popup keeps the label's game object rather than its text, so the line can be shown or
    // hidden as a whole.
    popup->specialThanks = w.ui.Label("SpecialThanks", card,
                                      {.text = captions::SettingsThanks,
                                       .size = 40.0f,
                                       .color = s.chapterColors[1],
                                       .position = {0.0f, -430.0f},
                                       .rectSize = {700.0f, 60.0f},
                                       .bold = true})
                               ->gameObject();
    Register(parts, MenuScene::SettingsPopupId, popup);
}

// The card holds two full-size layers, one for the signed-out state and one for the signed-in
// state, with the feedback lines placed on the card itself so that they belong to neither. The
// popup starts in the signed-out state.
void BuildCloud(const MenuWidgets& w, const MenuSceneParts& parts) {
    const PlayScreenStyle& s = w.style;
    engine::RectTransform* rt = PopupRoot(w, parts, MenuScene::CloudPopupId);
    auto* popup = rt->gameObject()->AddComponent<Glyphor::CloudPopup>();
    popup->canAndroidBackClosePopup = true;
    popup->coins = parts.coins;
    engine::RectTransform* card = PopupFrame::Card(w, *popup, {820.0f, 820.0f});
    PopupFrame::Title(w, card, 290.0f, captions::CloudSave);
    PopupFrame::CloseCross(w, card, "CloudCloseButton", *popup);
    // The home screen is found by its id as an object name, so it should exist before this popup
    // is built. If it does not, mainScreen stays unset and the cloud controller is not handed to
    // it further down.
    if (engine::GameObject* home = engine::GameObject::Find(MenuScene::HomeScreenId))
        popup->mainScreen = home->GetComponent<zentu::MainScreen>();

    engine::RectTransform* off = w.ui.Stretch("loggedOff", card);
    w.ui.Label("text", off,
               {.text = captions::CloudSignInText,
                .size = 40.0f,
                .color = s.ink.WithAlpha(0.75f),
                .position = {0.0f, 140.0f},
                .rectSize = {700.0f, 60.0f}})
        ->SetHorizontalOverflow(engine::HorizontalOverflow::Wrap);
    popup->loginButton_Google = w.Pill("GoogleSignInButton", off,
                                       {.position = {0.0f, -205.0f},
                                        .size = {600.0f, 130.0f},
                                        .color = s.chapterColors.front(),
                                        .text = captions::CloudSignIn,
                                        .fontSize = 52.0f});
    engine::RectTransform* reward = w.ui.Rect("firstLoginReward", off, {0.0f, 40.0f}, {620.0f, 100.0f});
    // The reward strip, its coin and its text hang under one object, which the popup receives, so
    // the whole offer can be shown or hidden in one step.
    w.ui.Panel(*reward->gameObject(), s.gold.WithAlpha(0.25f), 45.0f);
    w.ui.Coin("coin", reward, {-262.0f, 0.0f}, 70.0f, s.gold, s.goldRim);
    w.ui.Label("amount", reward,
               {.text = captions::CloudFirstSignInReward,
                .size = 36.0f,
                .color = s.ink,
                .position = {36.0f, 0.0f},
                .rectSize = {500.0f, 80.0f},
                .bold = true});
    popup->firstLoginReward = reward->gameObject();
    popup->loggedOffPannel = off->gameObject();

    // With no platform account configured, the player names the account to sign in with.
    engine::RectTransform* field = w.ui.Rect("AccountName", off, {0.0f, -78.0f}, {600.0f, 90.0f});
    w.ui.Panel(*field->gameObject(), s.ink.WithAlpha(0.08f), 30.0f);
    auto* input = field->gameObject()->AddComponent<engine::InputField>();
    // The input field draws nothing itself: it needs one label for the typed text and one for the
    // hint shown while it is empty. Both have the same rect and size, so the text does not jump
    // when typing starts.
    input->textComponent =
        w.ui.Label("text", field,
                   {.size = 38.0f, .color = s.ink, .position = {0.0f, 0.0f}, .rectSize = {560.0f, 80.0f}});
    input->placeholder = w.ui.Label("placeholder", field,
                                    {.text = captions::CloudAccountName,
                                     .size = 38.0f,
                                     .color = s.ink.WithAlpha(0.4f),
                                     .position = {0.0f, 0.0f},
                                     .rectSize = {560.0f, 80.0f}});
    input->SetCharacterLimit(64);
    popup->accountNameField = input;
    // Starts hidden, and its place between the reward strip and the sign-in button stays free. The
    // field spans -123 to -33, the strip ends at -10 and the button starts at -140, so showing it
    // moves nothing.
    field->gameObject()->SetActive(false);

    // The cloud save is there only when its services are.
    if (Tovo::ServiceKits::Current().accounts != nullptr &&
        Tovo::ServiceKits::Current().database != nullptr) {
        // Needs both the accounts and the database service; with either one absent no controller
        // is made here, and the popup's cloud field keeps its default.
        Glyphor::CloudSaveController* cloud = Glyphor::CloudSaveController::Ensure();
        popup->cloud = cloud;
        // The home screen shares the popup's controller, so both work with the same sign-in state.
        // This relies on the lookup of mainScreen above having run first.
        if (popup->mainScreen) popup->mainScreen->cloud = cloud;
    }

    // The signed-in layer covers the same area as the signed-out one, so the two must not be
    // visible together. It is filled while active and switched off once complete.
    engine::RectTransform* on = w.ui.Stretch("loggedIn", card);
    popup->statusText = w.ui.Label("status", on,
                                   {.size = 44.0f,
                                    .color = s.ink,
                                    .position = {0.0f, 190.0f},
                                    .rectSize = {700.0f, 60.0f},
                                    .bold = true});
    // Lets the status line carry markup, such as a colour for part of the text; without it the
    // tags would be shown as plain characters.
    popup->statusText->SetRichText(true);
    popup->emailText = w.ui.Label("email", on,
                                  {.size = 36.0f,
                                   .color = s.ink.WithAlpha(0.7f),
                                   .position = {0.0f, 110.0f},
                                   .rectSize = {700.0f, 50.0f}});
    popup->userIdText = w.ui.Label("user", on,
                                   {.size = 36.0f,
                                    .color = s.ink.WithAlpha(0.7f),
                                    .position = {0.0f, 50.0f},
                                    .rectSize = {700.0f, 50.0f}});
    popup->logoutButton = w.Pill("LogoutButton", on,
                                 {.position = {0.0f, -120.0f},
                                  .size = {480.0f, 120.0f},
                                  .color = s.chapterColors[1],
                                  .text = captions::CloudSignOut,
                                  .fontSize = 48.0f});
    // The question takes the same place as the sign-out button, centred at -120. Its two buttons
    // are 320 wide and centred 175 to either side, which leaves 30 between them.
    engine::RectTransform* confirm = w.ui.Rect("confirm", on, {0.0f, -120.0f}, {700.0f, 120.0f});
    popup->cancelLogoutButton = w.Pill("CancelLogoutButton", confirm,
                                       {.position = {-175.0f, 0.0f},
                                        .size = {320.0f, 110.0f},
                                        .color = s.ink.WithAlpha(0.4f),
                                        .text = captions::Cancel,
                                        .fontSize = 44.0f});
    popup->confirmLogoutButton = w.Pill("ConfirmLogoutButton", confirm,
                                        {.position = {175.0f, 0.0f},
                                         .size = {320.0f, 110.0f},
                                         .color = s.chapterColors[1],
                                         .text = captions::CloudSignOut,
                                         .fontSize = 44.0f});
    // Signing out takes a second press: the cancel and confirm pair stays hidden at first, and the
    // popup gets their container to switch them together.
    confirm->gameObject()->SetActive(false);
    popup->confirmButtonsContainer = confirm->gameObject();
    popup->loggedInPannel = on->gameObject();
    on->gameObject()->SetActive(false);

    // Makes one feedback line and returns its canvas group, through which the popup can fade it.
    // All three lines share one position at the foot of the card and start switched off, so
    // showing two at a time would overlap them. The lambda captures by reference, which is fine
    // because it is called just below and not kept.
    auto feedback = [&](const char* name, Caption text, engine::Color color) {
        engine::Text* t = w.ui.Label(name, card,
                                     {.text = text,
                                      .size = 40.0f,
                                      .color = color,
                                      .position = {0.0f, -320.0f},
                                      .rectSize = {700.0f, 60.0f},
                                      .bold = true});
        auto* group = t->gameObject()->AddComponent<engine::CanvasGroup>();
        t->gameObject()->SetActive(false);
        return group;
    };
    popup->loadingIndicatorGroup = feedback("loading", captions::CloudSigningIn, s.ink.WithAlpha(0.6f));
    popup->loginSuccessGroup = feedback("success", captions::CloudSignedIn, s.chapterColors[2]);
    popup->loginFailedGroup = feedback("failed", captions::CloudSignInFailed, s.chapterColors[1]);
    // Coins for the first sign-in start from the middle of the card.
    popup->coinSpawnOrigin = card->transform();
    Register(parts, MenuScene::CloudPopupId, popup);
}

// The daily completion card is built mostly from empty labels, as the pack name, level, points and
// category are known only when a puzzle is finished. The popup receives each label and fills it
// in.
void BuildDaily(const MenuWidgets& w, const MenuSceneParts& parts) {
    const PlayScreenStyle& s = w.style;
    engine::RectTransform* rt = PopupRoot(w, parts, MenuScene::DailyCompletePopupId);
    auto* popup = rt->gameObject()->AddComponent<Glyphor::LevelCompletePopupDaily>();
    popup->localization = parts.localization;
    popup->coins = parts.coins;
    engine::RectTransform* card = PopupFrame::Card(w, *popup, {860.0f, 1000.0f});
    popup->_gameOverParent = card;
    // The title is created empty and kept, because here it shows the pack's name instead of a
    // fixed caption.
    popup->packNameText = PopupFrame::Title(w, card, 400.0f, "");
    popup->levelText = w.ui.Label("level", card,
                                  {.size = 60.0f,
                                   .color = s.ink,
                                   .position = {0.0f, 280.0f},
                                   .rectSize = {800.0f, 90.0f},
                                   .bold = true});
    for (int i = 0; i < 2; ++i) {
        // The two boxes mirror each other around the centre: each is 330 wide and centred 190 out,
        // so they run from -355 to -25 and from 25 to 355.
        engine::RectTransform* box = w.ui.Rect(i == 0 ? "points" : "weekly", card,
                                               {i == 0 ? -190.0f : 190.0f, 130.0f}, {330.0f, 130.0f});
        w.ui.Panel(*box->gameObject(), s.ink.WithAlpha(0.07f), 40.0f);
        engine::Text* value = w.ui.Label("value", box,
                                         {.size = 56.0f,
                                          .color = s.ink,
                                          .position = {0.0f, 0.0f},
                                          .rectSize = {300.0f, 70.0f},
                                          .bold = true});
        if (i == 0)
            popup->gamePointsText = value;
        else
            popup->gameWeekPointsText = value;
    }
    popup->categoryText = w.ui.Label("category", card,
                                     {.size = 38.0f,
                                      .color = s.ink.WithAlpha(0.75f),
                                      .position = {0.0f, 10.0f},
                                      .rectSize = {760.0f, 50.0f}});
    // The bar is shifted 30 to the left to make room for the prize. It ends at 290, and the coin,
    // 90 wide and centred at 340, begins at 295.
    engine::RectTransform* track = w.ui.Rect("progress", card, {-30.0f, -60.0f}, {640.0f, 44.0f});
    w.ui.Panel(*track->gameObject(), s.ink.WithAlpha(0.12f), 22.0f);
    auto* slider = track->gameObject()->AddComponent<engine::Slider>();
    // The slider only displays progress, so the player must not be able to drag it.
    slider->SetInteractable(false);
    // The fill is stretched over the track and handed to the slider, which sizes it by the value.
    // Its colour is the fifth chapter colour, so the style must have at least five.
    engine::RectTransform* fill = w.ui.Stretch("fill", track);
    w.ui.Panel(*fill->gameObject(), s.chapterColors[4], 22.0f);
    slider->fillRect = fill;
    popup->categoryProgressSlider = slider;
    popup->categoryCoinPrizeIcon = w.ui.Coin("prize", card, {340.0f, -60.0f}, 90.0f, s.gold, s.goldRim);
    engine::RectTransform* extra = w.ui.Rect("extra", card, {0.0f, -170.0f}, {640.0f, 90.0f});
    w.ui.Panel(*extra->gameObject(), s.gold.WithAlpha(0.18f), 45.0f);
    // The strip is passed on apart from its text and coin marker, so the popup can hide the whole
    // line, for instance when there are no extra words.
    popup->extraWordsContainer = extra->gameObject();
    popup->extraWordsText = w.ui.Label("text", extra,
                                       {.size = 38.0f,
                                        .color = s.ink,
                                        .position = {30.0f, 0.0f},
                                        .rectSize = {540.0f, 80.0f},
                                        .bold = true});
    popup->extraWordsCoinMarker = w.ui.Coin("marker", extra, {-270.0f, 0.0f}, 64.0f, s.gold, s.goldRim);

    // The button is made without a caption, and its label comes back through the last argument so
    // that the popup can set the text itself.
    engine::Text* label = nullptr;
    engine::Button* next = w.Pill("DailyContinueButton", card,
                                  {.position = {0.0f, -340.0f},
                                   .size = {560.0f, 150.0f},
                                   .color = s.chapterColors.front(),
                                   .fontSize = 56.0f},
                                  nullptr, &label);
    popup->nextLevelButtonText = label;
    // Continuing leaves the finished board for the daily screen.
    next->onClick.AddListener(popup, [p = engine::Ref<Glyphor::LevelCompletePopupDaily>(popup)] {
        if (p) p->OnContinueClicked();
    });
    // The timer sits on the button's own object, and running out does exactly what a press does.
    // The popup keeps the timer, so it can control the countdown.
    auto* timer = next->gameObject()->AddComponent<::UI_ContinueTimerComponent>();
    timer->OnCompleted.AddListener(popup, [p = engine::Ref<Glyphor::LevelCompletePopupDaily>(popup)] {
        if (p) p->OnContinueClicked();
    });
    popup->_uiTimerComponent = timer;
    Register(parts, MenuScene::DailyCompletePopupId, popup);
}

// Here the popup itself is the plain framework one, and the behaviour lives in a second component
// on the same object. The two are joined by a pointer from the rewards to the popup and by the
// show and hide events connected at the end.
void BuildDoubleRewards(const MenuWidgets& w, const MenuSceneParts& parts) {
    const PlayScreenStyle& s = w.style;
    engine::RectTransform* rt = PopupRoot(w, parts, MenuScene::DoubleRewardsPopupId);
    auto* popup = rt->gameObject()->AddComponent<zentu::Popup>();
    engine::RectTransform* card = PopupFrame::Card(w, *popup, {820.0f, 760.0f});
    PopupFrame::Title(w, card, 260.0f, captions::LandmarkDone);
    auto* rewards = rt->gameObject()->AddComponent<DoubleRewardsPopup>();
    rewards->popup = popup;
    rewards->coins = parts.coins;
    rewards->localization = parts.localization;
    w.ui.Coin("coin", card, {-120.0f, 90.0f}, 130.0f, s.gold, s.goldRim);
    rewards->amountCoinsText = w.ui.Label("amount", card,
                                          {.size = 80.0f,
                                           .color = s.ink,
                                           .position = {70.0f, 90.0f},
                                           .rectSize = {300.0f, 110.0f},
                                           .bold = true});
    // Claimed coins start from the middle of the card.
    rewards->coinStartLocation = card->transform();
    engine::Text* label = nullptr;
    rewards->doubleButton = w.Pill("DoubleButton", card,
                                   {.position = {0.0f, -90.0f},
                                    .size = {560.0f, 130.0f},
                                    .color = s.chapterColors[4],
                                    .fontSize = 52.0f},
                                   nullptr, &label);
    // Stored before the next button is made, because that call writes its own label into the same
    // variable. Moving this line below it would give both fields the claim button's text.
    rewards->doubleButtonText = label;
    rewards->claimButton = w.Pill("ClaimButton", card,
                                  {.position = {0.0f, -250.0f},
                                   .size = {560.0f, 130.0f},
                                   .color = s.chapterColors.front(),
                                   .fontSize = 52.0f},
                                  nullptr, &label);
    rewards->claimButtonText = label;
    // The plain popup knows nothing of the rewards component, so its events carry the show and the
    // hide over to it. Without these two listeners the component would not learn from the popup
    // that it had opened or closed.
    popup->OnShowEvent.AddListener(rewards, [r = engine::Ref<DoubleRewardsPopup>(rewards)] {
        if (r) r->OnShow();
    });
    popup->OnHideEvent.AddListener(rewards, [r = engine::Ref<DoubleRewardsPopup>(rewards)] {
        if (r) r->OnHide();
    });
    Register(parts, MenuScene::DoubleRewardsPopupId, popup);
}

}  // namespace

// Meant to run once for a scene, since each call builds and registers a fresh set. The home screen
// should be built earlier so that the cloud popup can find it.
void MenuPopups::Build(const MenuWidgets& w, const MenuSceneParts& parts) {
    BuildLanguages(w, parts);
    BuildSettings(w, parts);
    BuildCloud(w, parts);
    BuildDaily(w, parts);
    BuildDoubleRewards(w, parts);
}

// Works on a popup that already exists and needs its play button set; without one, nothing is
// added and the popup keeps its timer field as it was. The bar hangs under the button, so it moves
// and hides along with it.
void MenuPopups::AddCountdown(const MenuWidgets& w, Glyphor::LevelCompletePopup& popup) {
    engine::Button* play = popup._playButton.Get();
    if (play == nullptr) return;
    // A thin ring under the play button that fills while the countdown runs.
    engine::RectTransform* bar = w.ui.Rect("countdown", play->transform(), {0.0f, -100.0f}, {400.0f, 14.0f});
    w.ui.Panel(*bar->gameObject(), w.style.ink.WithAlpha(0.12f), 7.0f);
    engine::RectTransform* fillRect = w.ui.Stretch("fill", bar);
    engine::Image* fill = w.ui.Panel(*fillRect->gameObject(), w.style.gold, 7.0f);
    // A filled image draws just a part of itself, and the horizontal method makes that part grow
    // sideways along the bar. The timer changes the fill of the image it is given below, so the
    // plain panel has to be switched to this type first.
    fill->SetType(engine::ImageType::Filled);
    fill->SetFillMethod(engine::FillMethod::Horizontal);
    auto* timer = bar->gameObject()->AddComponent<::UI_ContinueTimerComponent>();
    timer->_timerImage = fill;
    // When time runs out, the popup goes on as if the play button had been pressed. The Ref guards
    // against a popup that has gone by then.
    timer->OnCompleted.AddListener(&popup, [p = engine::Ref<Glyphor::LevelCompletePopup>(&popup)] {
        if (p) p->OnPlayNextClicked();
    });
    popup._uiTimerComponent = timer;
}

}  // namespace scenes
