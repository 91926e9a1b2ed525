/*
 * Builds the play screen's three popups as object trees, entirely in code. Each builder asks
 * PopupFrame for a root and a card, adds the popup component to the root, fills the card with
 * labels, panels and buttons, and returns the component. Parts that the popup changes later are
 * stored in its fields, while parts that follow the chapter colour are appended to the HUD's
 * accents. Those start in the first chapter colour or the frame's own and are recoloured when the
 * HUD refreshes. Layout numbers are offsets from the parent's centre, with y pointing up.
 */
#include "scenes/main/PlayPopups.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/content/BundleJsonParser.h"
#include "game/puzzle/ExtraWordsPopup.h"
#include "game/puzzle/LevelCompletePopup.h"
#include "game/services/Firebase_RemoteConfig.h"
#include "scenes/ads/AdsScene.h"
#include "scenes/common/Captions.h"
#include "scenes/common/MenuWidgets.h"
#include "scenes/common/PopupFrame.h"
#include "scenes/common/RewardCoins.h"
#include "scenes/main/MainScene.h"
#include "scenes/main/PlayScreenHud.h"

namespace scenes {

namespace {

using engine::Color;

/// A shadowed pill whose face takes the presses and follows the chapter colour.
engine::Button* FaceButton(const UiBuilder& ui, const PlayScreenStyle& style, const std::string& name,
                           engine::Transform* parent, const PillDef& def, PlayScreenHud& hud,
                           engine::Text** label = nullptr) {
    // Half the height as radius gives fully round ends: a button 150 high gets a radius of 75.
    const float r = def.size.y * 0.5f;
    engine::RectTransform* rt = ui.Rect(name, parent, def.position, def.size);
    // The shadow is created before the face, so as the earlier sibling it is drawn underneath,
    // showing 10 units below it.
    engine::RectTransform* shadow = ui.Rect("shadow", rt, {0.0f, -10.0f}, def.size);
    ui.Panel(*shadow->gameObject(), {0.0f, 0.0f, 0.0f, 0.22f}, r);
    engine::RectTransform* faceRect = ui.Stretch("face", rt);
    engine::Image* face = ui.Panel(*faceRect->gameObject(), def.color, r, Presses::Taken);
    // The HUD replaces this colour on its next refresh but keeps the alpha, so def.color matters
    // only until then.
    hud.accents.emplace_back(face);
    auto* button = faceRect->gameObject()->AddComponent<engine::Button>();
    button->targetGraphic = face;
    // The label's box is inset from the pill so that text stays off the round ends: a 560 by 150
    // button leaves 520 by 130.
    engine::Text* text = ui.Label("label", faceRect,
                                  {.text = def.text,
                                   .size = def.fontSize,
                                   .color = style.text,
                                   .position = {0.0f, 2.0f},
                                   .rectSize = {def.size.x - 40.0f, def.size.y - 20.0f},
                                   .bold = true});
    // Callers that change the caption later pass `label`; the others leave it null and keep the
    // fixed text.
    if (label != nullptr) *label = text;
    return button;
}

}  // namespace

// Labels created here without text stay blank until the popup writes to them through the fields
// set below. The layers depend on creation order: picture, then dim, then card. The returned popup
// belongs to its game object, so the caller must not delete it.
Glyphor::LevelCompletePopup* PlayPopups::LevelComplete(const MenuWidgets& w, engine::Transform* popups,
                                                       RewardCoins* coins, engine::Localization* localization,
                                                       PlayScreenHud& hud) {
    const UiBuilder& ui = w.ui;
    const PlayScreenStyle& style = w.style;
    // The root is clear because the picture and the dim panel below supply the background; a tint
    // here would also cover the top bar.
    engine::RectTransform* rt = PopupFrame::Root(w, popups, MainScene::LevelCompletePopupId, Color::clear());
    auto* popup = rt->gameObject()->AddComponent<Glyphor::LevelCompletePopup>();
    // The finished landmark's picture behind the card, less dimmed than in play; the top bar stays
    // in sight so that the coins are seen landing on its counter.
    engine::RectTransform* pictureRect = ui.Stretch("picture", rt);
    // Lowers only the top edge of the stretched picture. With a margin of 20 and a bar height of
    // 100, the picture would begin 140 units below the top.
    pictureRect->SetOffsetMax({0.0f, -(style.topBarMargin * 2.0f + style.topBarHeight)});
    auto* picture = pictureRect->gameObject()->AddComponent<engine::Image>();
    // The picture is decoration, so it must not catch presses.
    picture->raycastTarget = false;
    // This sprite, chosen by the remote config, is what the picture holds from the start; the
    // popup gets the image itself through backgroundImage.
    picture->SetSprite(Glyphor::BundleJsonParser::GetImageFromAtlas(
        "Images/" + Tovo::Firebase_RemoteConfig::BG_MAIN_ATLAS, Tovo::Firebase_RemoteConfig::BG_MAIN_NAME));
    popup->backgroundImage = picture;
    // Added after the picture and before the card, so it darkens the first and leaves the second
    // at full brightness.
    ui.Panel(*ui.Stretch("dim", rt)->gameObject(), style.dim.WithAlpha(style.popupPictureDim));
    popup->coins = coins;
    popup->localization = localization;

    engine::RectTransform* card = PopupFrame::Card(w, *popup, {860.0f, 1080.0f}, 40.0f);
    // Title hands back its coloured part through this pointer, so it can be registered as an
    // accent.
    engine::Image* accent = nullptr;
    popup->packNameText = PopupFrame::Title(w, card, 440.0f, "", &accent);
    hud.accents.emplace_back(accent);
    popup->levelText = ui.Label("level", card,
                                {.size = 64.0f,
                                 .color = style.ink,
                                 .position = {0.0f, 325.0f},
                                 .rectSize = {800.0f, 90.0f},
                                 .bold = true});

    // Points won: the global and the weekly score.
    for (int i = 0; i < 2; ++i) {
        // Boxes 330 wide centred at -190 and 190 cover -355 to -25 and 25 to 355, which leaves a
        // gap of 50 between them.
        const float px = i == 0 ? -190.0f : 190.0f;
        engine::RectTransform* box =
            ui.Rect(i == 0 ? "points" : "weekly", card, {px, 150.0f}, {330.0f, 150.0f});
        ui.Panel(*box->gameObject(), style.ink.WithAlpha(0.07f), 40.0f);
        ui.Label("caption", box,
                 {.text = i == 0 ? captions::Points : captions::ThisWeek,
                  .size = 30.0f,
                  .color = style.ink.WithAlpha(0.6f),
                  .position = {0.0f, 40.0f},
                  .rectSize = {300.0f, 40.0f},
                  .bold = true});
        engine::Text* value = ui.Label("value", box,
                                       {.size = 60.0f,
                                        .color = style.ink,
                                        .position = {0.0f, -20.0f},
                                        .rectSize = {300.0f, 70.0f},
                                        .bold = true});
        // Both boxes are built alike; only here does the index decide which score the popup will
        // write into which label.
        if (i == 0)
            popup->gamePointsText = value;
        else
            popup->gameWeekPointsText = value;
    }

    // The landmark's progress with its coin prize at the end.
    popup->categoryText = ui.Label("category", card,
                                   {.size = 38.0f,
                                    .color = style.ink.WithAlpha(0.75f),
                                    .position = {0.0f, 20.0f},
                                    .rectSize = {760.0f, 50.0f}});
    // The track is shifted left to leave room for the prize: it ends at x = 290, and the 90-wide
    // coin centred at 340 begins at 295.
    engine::RectTransform* track = ui.Rect("progress", card, {-30.0f, -50.0f}, {640.0f, 44.0f});
    ui.Panel(*track->gameObject(), style.ink.WithAlpha(0.12f), 22.0f);
    auto* slider = track->gameObject()->AddComponent<engine::Slider>();
    // The slider only displays progress, so the player must not be able to drag it.
    slider->SetInteractable(false);
    engine::RectTransform* fill = ui.Stretch("fill", track);
    hud.accents.emplace_back(ui.Panel(*fill->gameObject(), style.chapterColors.front(), 22.0f));
    // The slider sizes this rectangle to show its value, so the coloured panel needs no code of
    // its own to grow.
    slider->fillRect = fill;
    popup->categoryProgressSlider = slider;
    popup->categoryCoinPrizeIcon = ui.Coin("prize", card, {340.0f, -50.0f}, 90.0f, style.gold, style.goldRim);

    engine::RectTransform* extra = ui.Rect("extra", card, {0.0f, -170.0f}, {640.0f, 90.0f});
    ui.Panel(*extra->gameObject(), style.gold.WithAlpha(0.18f), 45.0f);
    // The popup gets the whole row as one object, with the text and coin as its children, so
    // switching it off hides all three together.
    popup->extraWordsContainer = extra->gameObject();
    // The text box is shifted right by 30 so that it starts at x = -240, about where the coin
    // marker ends.
    popup->extraWordsText = ui.Label("text", extra,
                                     {.size = 38.0f,
                                      .color = style.ink,
                                      .position = {30.0f, 0.0f},
                                      .rectSize = {540.0f, 80.0f},
                                      .bold = true});
    popup->extraWordsCoinMarker = ui.Coin("marker", extra, {-270.0f, 0.0f}, 64.0f, style.gold, style.goldRim);

    // FaceButton fills this in; the caption is left out of the definition because the popup holds
    // the label and can word it itself.
    engine::Text* nextLabel = nullptr;
    engine::Button* button = FaceButton(ui, style, "PlayNextButton", card,
                                        {.position = {0.0f, -350.0f},
                                         .size = {560.0f, 150.0f},
                                         .color = style.chapterColors.front(),
                                         .fontSize = 58.0f},
                                        hud, &nextLabel);
    popup->nextLevelButtonText = nextLabel;
    popup->_playButton = button;
    // The callback captures a Ref instead of the bare pointer and tests it first, so a click does
    // nothing once the Ref is empty. The other popup buttons follow the same pattern.
    button->onClick.AddListener(popup, [popup = engine::Ref<Glyphor::LevelCompletePopup>(popup)] {
        if (popup) popup->OnPlayNextClicked();
    });

    // A way back to the menus instead of on into the next level; the back key does the same.
    popup->canAndroidBackClosePopup = true;
    // Sits in the card's top left corner: its left edge is at -420 against the card's -430, and
    // its top at 526 against 540. The radius of 48 makes the 96-unit square a circle.
    engine::RectTransform* back = ui.Rect("LevelCompleteBackButton", card, {-372.0f, 478.0f}, {96.0f, 96.0f});
    engine::Image* backFace =
        ui.Panel(*back->gameObject(), style.ink.WithAlpha(0.08f), 48.0f, Presses::Taken);
    // Built by hand instead of with FaceButton, so it has no shadow and is not an accent: it keeps
    // its faint ink tint in every chapter.
    auto* backButton = back->gameObject()->AddComponent<engine::Button>();
    backButton->targetGraphic = backFace;
    ui.Label("glyph", back,
             {.text = "\xE2\x86\x90",
              .size = 56.0f,
              .color = style.ink,
              .position = {0.0f, 4.0f},
              .rectSize = {96.0f, 96.0f},
              .bold = true});
    backButton->onClick.AddListener(popup, [popup = engine::Ref<Glyphor::LevelCompletePopup>(popup)] {
        if (popup) popup->OnBackClicked();
    });
    return popup;
}

// Lays out a fixed frame and gives the popup a recipe for its rows; no word pill exists until the
// popup creates one from elementTemplate under `content`.
Glyphor::ExtraWordsPopup* PlayPopups::ExtraWords(const MenuWidgets& w, engine::Transform* popups,
                                                 engine::Localization* localization, PlayScreenHud& hud) {
    const UiBuilder& ui = w.ui;
    const PlayScreenStyle& style = w.style;
    engine::RectTransform* rt = PopupFrame::Root(w, popups, MainScene::ExtraWordsPopupId);
    auto* popup = rt->gameObject()->AddComponent<Glyphor::ExtraWordsPopup>();
    popup->localization = localization;
    popup->canAndroidBackClosePopup = true;

    engine::RectTransform* card = PopupFrame::Card(w, *popup, {860.0f, 900.0f}, 40.0f);
    engine::Image* accent = nullptr;
    PopupFrame::Title(w, card, 360.0f, captions::ExtraWordsTitle, &accent);
    hud.accents.emplace_back(accent);
    engine::Text* words = ui.Label("words", card,
                                   {.size = 34.0f,
                                    .color = style.ink.WithAlpha(0.7f),
                                    .position = {0.0f, 270.0f},
                                    .rectSize = {740.0f, 100.0f}});
    // The box is 740 wide and 100 high, so a longer line of text at size 34 can continue on a
    // second row instead of running past the card.
    words->SetHorizontalOverflow(engine::HorizontalOverflow::Wrap);
    popup->words = words;
    engine::Text* none = ui.Label("none", card,
                                  {.text = "-",
                                   .size = 44.0f,
                                   .color = style.ink.WithAlpha(0.35f),
                                   .position = {0.0f, 20.0f},
                                   .rectSize = {700.0f, 80.0f},
                                   .bold = true});
    // The popup gets the object and not the text, since the placeholder is shown or hidden as a
    // whole. It shares its centre with the word grid, so the two are meant to alternate.
    popup->notFoundText = none->gameObject();

    // Found words in rows of three pills.
    engine::RectTransform* content = ui.Rect("content", card, {0.0f, 20.0f}, {760.0f, 380.0f});
    // Three cells of 236 with two gaps of 26 make exactly the content width of 760. Changing the
    // cell size, the spacing or the column count means reworking that sum. Three rows take 296 of
    // the 380 height.
    auto* grid = content->gameObject()->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = {236.0f, 84.0f};
    grid->spacing = {26.0f, 22.0f};
    grid->constraint = engine::GridConstraint::FixedColumnCount;
    grid->constraintCount = 3;
    grid->childAlignment = engine::TextAnchor::UpperCenter;
    popup->content = content->transform();
    // The lambda runs after this function has returned, so it captures `ui` and `style` by value;
    // capturing by reference could leave it reading objects that are gone.
    popup->elementTemplate = {"extra_word", [ui, style](engine::GameObject& go) {
                                  // The pill repeats the grid's cell size, and the radius of 42
                                  // below is half its height. Keep these in step with cellSize.
                                  go.AddComponent<engine::RectTransform>()->SetSizeDelta({236.0f, 84.0f});
                                  ui.Panel(go, style.ink.WithAlpha(0.08f), 42.0f);
                                  // Links the label to the element, which is how the popup reaches
                                  // the text of each pill.
                                  auto* element = go.AddComponent<Glyphor::ExtraWordElement>();
                                  element->word = ui.Label("word", go.transform(),
                                                           {.size = 40.0f,
                                                            .color = style.ink,
                                                            .position = {0.0f, 0.0f},
                                                            .rectSize = {220.0f, 80.0f},
                                                            .bold = true});
                              }};

    // No label pointer is passed because this caption stays fixed.
    engine::Button* button = FaceButton(ui, style, "CloseButton", card,
                                        {.position = {0.0f, -340.0f},
                                         .size = {420.0f, 130.0f},
                                         .color = style.chapterColors.front(),
                                         .text = captions::Ok,
                                         .fontSize = 56.0f},
                                        hud);
    button->onClick.AddListener(popup, [popup = engine::Ref<Glyphor::ExtraWordsPopup>(popup)] {
        if (popup) popup->HideWithAction("close");
    });
    return popup;
}

// Uses the plain popup class, as nothing here changes after it is built: the captions are
// constants, and the only accent is the button face.
zentu::Popup* PlayPopups::NotEnoughCoins(const MenuWidgets& w, engine::Transform* popups,
                                         PlayScreenHud& hud) {
    const UiBuilder& ui = w.ui;
    const PlayScreenStyle& style = w.style;
    engine::RectTransform* rt = PopupFrame::Root(w, popups, MainScene::NotEnoughCoinsPopupId);
    auto* popup = rt->gameObject()->AddComponent<zentu::Popup>();
    popup->canAndroidBackClosePopup = true;
    // The parts stack downwards inside a half height of 320: the coin spans 275 to 125, the title
    // 100 to 20, the text 10 to -50 and the button -125 to -255.
    engine::RectTransform* card = PopupFrame::Card(w, *popup, {820.0f, 640.0f}, 40.0f);
    ui.Coin("coin", card, {0.0f, 200.0f}, 150.0f, style.gold, style.goldRim);
    ui.Label("title", card,
             {.text = captions::NotEnoughCoins,
              .size = 60.0f,
              .color = style.ink,
              .position = {0.0f, 60.0f},
              .rectSize = {760.0f, 80.0f},
              .bold = true});
    ui.Label("text", card,
             {.text = captions::NotEnoughCoinsText,
              .size = 36.0f,
              .color = style.ink.WithAlpha(0.7f),
              .position = {0.0f, -20.0f},
              .rectSize = {760.0f, 60.0f}});
    engine::Button* button = FaceButton(ui, style, "OkButton", card,
                                        {.position = {0.0f, -190.0f},
                                         .size = {420.0f, 130.0f},
                                         .color = style.chapterColors.front(),
                                         .text = captions::Ok,
                                         .fontSize = 56.0f},
                                        hud);
    button->onClick.AddListener(popup, [popup = engine::Ref<zentu::Popup>(popup)] {
        if (popup) popup->HideWithAction("close");
    });
    // The offers are given the popup's root as parent instead of the card, and they are added
    // last, after the card and its contents exist.
    AdsScene::AddRewardButtons(ui, style, rt, popup);
    return popup;
}

}  // namespace scenes
