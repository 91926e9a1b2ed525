/*
 * Builds the interface of the eco event in code: the manager object, the bottle button on the game
 * screen and five popups, and links the word board to the manager. Build gathers widgets and
 * styles in one context and passes it to each builder. A popup builder gets its root from
 * PopupRoot, which also lists it with the popup manager, then fills the component's public fields
 * with the widgets it creates. Popups refer to each other by id and the board asks for the manager
 * at each call, so neither depends on build order.
 */
#include "scenes/eco/EcoScene.h"

#include <cstdlib>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/StackLayoutGroup.h"
#include "engine/ui/Text.h"
#include "game/eco/UIBottleComponent.h"
#include "game/eco/UIInboxListManager.h"
#include "game/eco/VuzoEcoButtonComponent.h"
#include "game/eco/VuzoEcoCertificateUserDetailsPopup.h"
#include "game/eco/VuzoEcoManager.h"
#include "game/eco/VuzoEcoPopup.h"
#include "game/framework/PopupManager.h"
#include "game/framework/Screen.h"
#include "game/puzzle/WordBoardGrid.h"
#include "scenes/common/Captions.h"
#include "scenes/common/MenuWidgets.h"
#include "scenes/common/PopupFrame.h"
#include "scenes/eco/EcoShowcase.h"
#include "scenes/eco/EcoWidgets.h"

namespace scenes {

namespace {

using engine::Color;
using engine::Vector2;

// Apart from the widgets, the members are references into the parts given to Build, so a Ctx is
// valid just during that call. A callback that runs later must copy what it needs, as the inbox
// row template does.
struct Ctx {
    const EcoSceneParts& parts;
    MenuWidgets w;
    const UiBuilder& ui;
    const PlayScreenStyle& s;
    const EcoStyle& eco;
};

// P must be a popup type, since it is stored in popupInfos under the id that Show is later called
// with. The back key may close every popup made here, including the intro and the thanks popup,
// which have no close cross.
template <class P>
P* PopupRoot(const Ctx& c, const char* id) {
    engine::RectTransform* rt = PopupFrame::Root(c.w, c.parts.popups, id);
    auto* popup = rt->gameObject()->AddComponent<P>();
    popup->canAndroidBackClosePopup = true;
    c.parts.popupManager->popupInfos.push_back({id, popup});
    return popup;
}

// The button has the same object name in each popup, so a search for it has to start from a
// particular card.
void CloseCross(const Ctx& c, engine::RectTransform* card, zentu::Popup* popup) {
    PopupFrame::CloseCross(c.w, card, "EcoCloseButton", *popup);
}

// The text wraps at the width of size, so a longer translation needs height rather than width.
engine::Text* Body(const Ctx& c, engine::Transform* parent, const LabelText& text, Vector2 at, Vector2 size,
                   float font = 38.0f) {
    engine::Text* t = c.ui.Label(
        "body", parent,
        {.text = text, .size = font, .color = c.s.ink.WithAlpha(0.75f), .position = at, .rectSize = size});
    t->SetHorizontalOverflow(engine::HorizontalOverflow::Wrap);
    return t;
}

/// Rounded bar: a dark track and a horizontally filled face on it.
engine::Image* Bar(const Ctx& c, engine::Transform* parent, Vector2 at, Vector2 size, engine::Image** track) {
    // Returns the fill and hands out the track through the last argument, which must not be null.
    // The track's radius is half its height: a bar of 640 by 44 gets 22, and the inset of 6 leaves
    // a fill of 628 by 32.
    engine::RectTransform* rt = c.ui.Rect("ProgressBar", parent, at, size);
    *track = c.ui.Panel(*rt->gameObject(), c.s.ink, size.y * 0.5f);
    engine::RectTransform* fillRect = c.ui.Stretch("fill", rt, 6.0f);
    engine::Image* fill = c.ui.Panel(*fillRect->gameObject(), c.eco.bottleColors.front(), 0.0f);
    fill->SetType(engine::ImageType::Filled);
    fill->SetFillMethod(engine::FillMethod::Horizontal);
    return fill;
}

// Stacks the button from back to front by creation order: glow, shadow, ring, face with the
// bottle, then the star badge. The component at the end receives the parts that change during
// play; the shadow and the face stay as they are built.
void BuildHudButton(const Ctx& c) {
    const float edge = c.s.buttonEdge;
    const float r = c.s.radius + 4.0f;
    // The negative column position puts the button on the left side, one step below the top of the
    // column.
    const Vector2 at{-c.s.buttonColumnX, c.s.buttonTopY - c.s.buttonStep};
    engine::RectTransform* rt = c.ui.Rect(EcoScene::HudButtonName, c.parts.gameScreenRect, at, {edge, edge});
    auto* group = rt->gameObject()->AddComponent<engine::CanvasGroup>();
    // Drawn under the button: the glow of a bottle just filled.
    engine::RectTransform* done = c.ui.Stretch("BottleCompleted", rt, -16.0f);
    // The glow is 16 larger on each side and its radius grows by the same 16, so its corners run
    // parallel to the ring's.
    c.ui.Panel(*done->gameObject(), c.s.gold.WithAlpha(0.65f), r + 16.0f);
    // Starts hidden, as the star badge does; the HUD component holds both and can switch them on.
    done->gameObject()->SetActive(false);
    engine::RectTransform* shadow = c.ui.Rect("shadow", rt, {0.0f, -8.0f}, {edge, edge});
    c.ui.Panel(*shadow->gameObject(), {0.0f, 0.0f, 0.0f, 0.28f}, r);
    // The ring and the bottle's glass take the current bottle's dark tint; its liquid is the fill.
    engine::RectTransform* ringRect = c.ui.Stretch("ring", rt);
    // Takes the presses and is the button's target graphic, so the full square reacts while the
    // glow around it does not.
    engine::Image* ring = c.ui.Panel(*ringRect->gameObject(), c.s.ink, r, Presses::Taken);
    engine::RectTransform* faceRect = c.ui.Stretch("face", rt, 8.0f);
    c.ui.Panel(*faceRect->gameObject(), c.s.wheelDisc, r - 6.0f);
    UIBottleComponent* bottle = EcoWidgets::Bottle(c.ui, c.eco, "bottle", faceRect, {0.0f, -2.0f},
                                                   {edge * 0.46f, edge * 0.68f}, c.eco.bottleColors.front());
    // The path has to match the child names EcoWidgets::Bottle creates, and the result is used at
    // once, so renaming those children means changing this line too.
    engine::Image* glass =
        bottle->transform()->Find("glass/inner")->gameObject()->GetComponent<engine::Image>();
    // Sits on the upper right corner. With an edge of 100 the centre is at 40 and the badge
    // reaches 72, which is 22 past the button's side.
    engine::RectTransform* all = c.ui.Rect("AllCompleted", rt, {edge * 0.40f, edge * 0.40f}, {64.0f, 64.0f});
    c.ui.Panel(*all->gameObject(), c.s.gold, 32.0f);
    c.ui.Label("star", all,
               {.text = "\xE2\x98\x85",
                .size = 44.0f,
                .color = c.s.ink,
                .position = {0.0f, 2.0f},
                .rectSize = {64.0f, 64.0f},
                .bold = true});
    all->gameObject()->SetActive(false);

    auto* button = rt->gameObject()->AddComponent<engine::Button>();
    button->targetGraphic = ring;
    auto* hud = rt->gameObject()->AddComponent<VuzoEcoButtonComponent>();
    hud->gameScreen = c.parts.gameScreen;
    hud->buttonGroup = group;
    // The liquid level is changed through the bottle's mask, while the glass and the ring are
    // passed separately for tinting.
    hud->fillImage = bottle->bottleMask;
    hud->fillImageBg = glass;
    hud->fillImageRing = ring;
    hud->vfxBottleCompleted = done->gameObject();
    hud->vfxAllCompleted = all->gameObject();
    hud->button = button;
    hud->fillColors = c.eco.bottleColors;
}

// A plain popup with no component of its own: the text is fixed and the one button closes it.
void BuildIntro(const Ctx& c) {
    auto* popup = PopupRoot<zentu::Popup>(c, VuzoEcoManager::IntroPopupId);
    engine::RectTransform* card = PopupFrame::Card(c.w, *popup, {860.0f, 900.0f});
    PopupFrame::Title(c.w, card, 360.0f, captions::EcoEvent);
    for (int k = 0; k < 5; ++k) {
        // The five bottles stand at -280, -140, 0, 140 and 280 with start values 0, 0.25, 0.5,
        // 0.75 and 1. They are decoration and do not read the player's progress. The colour list
        // is indexed directly, so it must hold at least five entries.
        UIBottleComponent* b =
            EcoWidgets::Bottle(c.ui, c.eco, "bottle" + std::to_string(k), card,
                               {-280.0f + 140.0f * static_cast<float>(k), 150.0f}, {90.0f, 140.0f},
                               c.eco.bottleColors[static_cast<std::size_t>(k)]);
        b->setValueOnStart = 0.25f * static_cast<float>(k);
    }
    Body(c, card, captions::EcoIntroText, {0.0f, -90.0f}, {740.0f, 260.0f});
    engine::Button* ok = c.w.Pill("EcoIntroOkButton", card,
                                  {.position = {0.0f, -330.0f},
                                   .size = {420.0f, 130.0f},
                                   .color = c.s.chapterColors[2],
                                   .text = captions::Ok,
                                   .fontSize = 56.0f});
    // The Ref guards against a press that arrives after the popup has been destroyed.
    ok->onClick.AddListener(popup, [p = engine::Ref<zentu::Popup>(popup)] {
        if (p) p->HideWithAction("close");
    });
}

// From top to bottom: the current bottle with its progress bar, the row of five bottles with their
// percentages, the claim button and the way to the inbox. The popup component gets everything that
// depends on progress through its fields; just the inbox button is wired here.
void BuildEventPopup(const Ctx& c) {
    auto* popup = PopupRoot<VuzoEcoPopup>(c, VuzoEcoManager::EventPopupId);
    engine::RectTransform* card = PopupFrame::Card(c.w, *popup, {900.0f, 1380.0f});
    PopupFrame::Title(c.w, card, 600.0f, captions::EcoEvent);
    CloseCross(c, card, popup);
    for (int k = 0; k < 5; ++k) {
        // All five large bottles share one position, one for each type, so the component has to
        // show the current one and hide the rest.
        UIBottleComponent* big =
            EcoWidgets::Bottle(c.ui, c.eco, "current" + std::to_string(k), card, {0.0f, 350.0f},
                               {200.0f, 300.0f}, c.eco.bottleColors[static_cast<std::size_t>(k)]);
        popup->bottleFillImageList.emplace_back(big);
    }
    popup->elementProgressText = c.ui.Label("ElementProgress", card,
                                            {.size = 52.0f,
                                             .color = c.s.ink,
                                             .position = {0.0f, 150.0f},
                                             .rectSize = {700.0f, 70.0f},
                                             .bold = true});
    engine::Image* track = nullptr;
    // Bar sets track as it returns the fill, so the background can be stored on the next line.
    popup->elementProgressImageFill = Bar(c, card, {0.0f, 80.0f}, {640.0f, 44.0f}, &track);
    popup->elementProgressImageBg = track;
    // The names serve both as visible text and as part of the object names. Their order ties them
    // to the colours: entry k here is drawn with bottle colour k.
    const char* names[5] = {"Water", "Wind", "Fire", "Earth", "Love"};
    for (int k = 0; k < 5; ++k) {
        // Centres run from -320 to 320 in steps of 160. At a width of 96 that leaves gaps of 64,
        // and the row spans 736 of the card's 900 units.
        const float x = -320.0f + 160.0f * static_cast<float>(k);
        UIBottleComponent* small =
            EcoWidgets::Bottle(c.ui, c.eco, std::string("Bottle") + names[k], card, {x, -80.0f},
                               {96.0f, 150.0f}, c.eco.bottleColors[static_cast<std::size_t>(k)]);
        // Added in the order of k, like the large bottles and the percent labels, so one index
        // finds the same bottle in all three lists.
        popup->UIBottleList.emplace_back(small);
        // The labels are children of the bottle and their positions count from its centre. The
        // bottle's lower edge is at -75, so the name at -105 and the percentage at -145 both fall
        // below it.
        c.ui.Label("name", small->transform(),
                   {.text = names[k],
                    .size = 28.0f,
                    .color = c.s.ink.WithAlpha(0.6f),
                    .position = {0.0f, -105.0f},
                    .rectSize = {150.0f, 40.0f}});
        popup->bottleListPercentText.emplace_back(c.ui.Label(std::string("Percent") + names[k],
                                                             small->transform(),
                                                             {.text = "0%",
                                                              .size = 34.0f,
                                                              .color = c.s.ink,
                                                              .position = {0.0f, -145.0f},
                                                              .rectSize = {150.0f, 44.0f},
                                                              .bold = true}));
    }
    popup->claimButton = c.w.Pill("EcoClaimButton", card,
                                  {.position = {0.0f, -380.0f},
                                   .size = {620.0f, 140.0f},
                                   .color = c.s.chapterColors[2],
                                   .text = captions::EcoClaimCertificate,
                                   .fontSize = 48.0f});
    engine::Button* inbox = c.w.Pill("InboxButton", card,
                                     {.position = {0.0f, -550.0f},
                                      .size = {520.0f, 110.0f},
                                      .color = c.s.chapterColors.front(),
                                      .text = captions::EcoMyCertificates,
                                      .fontSize = 40.0f});
    // The popup is looked up by id at the press, so it does not matter that BuildInbox runs after
    // this. Without a popup manager the press does nothing.
    inbox->onClick.AddListener(popup, [] {
        if (zentu::PopupManager::Exists()) zentu::PopupManager::Instance()->Show(EcoScene::InboxPopupId);
    });
}

// Puts two pages on one card, the form and the claim page, each stretched over the full card under
// its own group. They overlap, so the popup component has to switch between them through those
// groups. The title and the close cross belong to the card and stay for both pages.
void BuildForm(const Ctx& c) {
    auto* popup = PopupRoot<VuzoEcoCertificateUserDetailsPopup>(c, VuzoEcoManager::FormPopupId);
    engine::RectTransform* card = PopupFrame::Card(c.w, *popup, {900.0f, 1100.0f});
    PopupFrame::Title(c.w, card, 460.0f, captions::EcoYourDetails);
    CloseCross(c, card, popup);

    engine::RectTransform* form = c.ui.Stretch("FormPage", card);
    popup->formCanvasGroup = form->gameObject()->AddComponent<engine::CanvasGroup>();
    // Kept in a field so the component can replace the question with another message.
    popup->bodyText = Body(c, form, "Whose name goes on the certificate?", {0.0f, 300.0f}, {760.0f, 80.0f});
    // The label's width and position are chosen to line up with the input below: -250 minus half
    // of 240 is -370, the left edge of the 740 wide field. The email label gets there with -150
    // minus half of 440, so a change of width needs a new position.
    c.ui.Label("nameLabel", form,
               {.text = captions::EcoName,
                .size = 34.0f,
                .color = c.s.ink.WithAlpha(0.6f),
                .position = {-250.0f, 200.0f},
                .rectSize = {240.0f, 50.0f},
                .bold = true,
                .alignment = engine::TextAnchor::MiddleLeft});
    popup->usernameInput =
        EcoWidgets::Field(c.ui, "NameInput", form, {0.0f, 120.0f}, {740.0f, 110.0f}, "Your name", c.s.ink);
    c.ui.Label("emailLabel", form,
               {.text = captions::EcoEmail,
                .size = 34.0f,
                .color = c.s.ink.WithAlpha(0.6f),
                .position = {-150.0f, -10.0f},
                .rectSize = {440.0f, 50.0f},
                .bold = true,
                .alignment = engine::TextAnchor::MiddleLeft});
    popup->emailInput = EcoWidgets::Field(c.ui, "EmailInput", form, {0.0f, -90.0f}, {740.0f, 110.0f},
                                          "name@example.org", c.s.ink);
    // No listener is added here. The component gets this button, and the two on the claim page,
    // and decides when the input is good enough to go on.
    popup->validateInputButton = c.w.Pill("ContinueButton", form,
                                          {.position = {0.0f, -330.0f},
                                           .size = {480.0f, 130.0f},
                                           .color = c.s.chapterColors[2],
                                           .text = captions::Continue,
                                           .fontSize = 52.0f});

    // Created after the form, so it lies above it wherever the two overlap.
    engine::RectTransform* claim = c.ui.Stretch("ClaimPage", card);
    popup->claimMenuGroup = claim->gameObject()->AddComponent<engine::CanvasGroup>();
    EcoWidgets::Bottle(c.ui, c.eco, "bottle", claim, {0.0f, 250.0f}, {140.0f, 210.0f}, c.eco.bottleColors[0])
        ->setValueOnStart = 1.0f;
    Body(c, claim, captions::EcoClaimText, {0.0f, 0.0f}, {760.0f, 220.0f});
    popup->claimFreeButton = c.w.Pill("ClaimFreeButton", claim,
                                      {.position = {0.0f, -230.0f},
                                       .size = {480.0f, 130.0f},
                                       .color = c.s.chapterColors[2],
                                       .text = captions::Claim,
                                       .fontSize = 56.0f});
    popup->claimMenuBackButton = c.w.Pill("ClaimBackButton", claim,
                                          {.position = {0.0f, -390.0f},
                                           .size = {360.0f, 100.0f},
                                           .color = c.s.ink.WithAlpha(0.45f),
                                           .text = captions::Back,
                                           .fontSize = 40.0f});
}

void BuildThanks(const Ctx& c) {
    auto* popup = PopupRoot<VuzoEcoThanksRewardPopup>(c, VuzoEcoManager::ThanksPopupId);
    engine::RectTransform* card = PopupFrame::Card(c.w, *popup, {860.0f, 860.0f});
    PopupFrame::Title(c.w, card, 340.0f, captions::ThankYou);
    Body(c, card, captions::EcoThanksText, {0.0f, 90.0f}, {740.0f, 200.0f});
    for (int k = 0; k < 5; ++k) {
        // The first bottle starts at 0.4 and the other four at 0.2. These values are fixed and say
        // nothing about what the player really owns.
        EcoWidgets::Bottle(c.ui, c.eco, "bottle" + std::to_string(k), card,
                           {-280.0f + 140.0f * static_cast<float>(k), -90.0f}, {80.0f, 120.0f},
                           c.eco.bottleColors[static_cast<std::size_t>(k)])
            ->setValueOnStart = k == 0 ? 0.4f : 0.2f;
    }
    popup->claimButton = c.w.Pill("ThanksClaimButton", card,
                                  {.position = {0.0f, -300.0f},
                                   .size = {480.0f, 130.0f},
                                   .color = c.s.chapterColors[2],
                                   .text = captions::Collect,
                                   .fontSize = 56.0f});
}

// The popup itself is a plain one; the list component on the card makes the rows from the template
// and is told to refresh whenever the popup is shown.
void BuildInbox(const Ctx& c) {
    auto* popup = PopupRoot<zentu::Popup>(c, EcoScene::InboxPopupId);
    engine::RectTransform* card = PopupFrame::Card(c.w, *popup, {860.0f, 1200.0f});
    PopupFrame::Title(c.w, card, 520.0f, captions::EcoCertificates);
    CloseCross(c, card, popup);
    engine::RectTransform* list = c.ui.Rect("List", card, {0.0f, -40.0f}, {760.0f, 960.0f});
    auto* stack = list->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    stack->spacing = 18.0f;
    // Rows keep their own height of 130 instead of being spread over the list. With the spacing of
    // 18, six rows take 870 of its 960 units.
    stack->childForceExpandHeight = false;
    stack->childAlignment = engine::TextAnchor::UpperCenter;
    engine::Text* none = Body(c, card, captions::EcoNoCertificates, {0.0f, 0.0f}, {700.0f, 160.0f});
    auto* inbox = card->gameObject()->AddComponent<UIInboxListManager>();
    inbox->listParent = list->transform();
    // Handed over as an object because the message is just shown or hidden, never rewritten.
    inbox->noCertificatesObject = none->gameObject();
    // Copies, because the template below makes rows long after Build has returned, when the
    // references in c are no longer valid.
    const UiBuilder ui = c.ui;
    const PlayScreenStyle s = c.s;
    const EcoStyle eco = c.eco;
    // A name and a function that turns an empty object into a row. The function must set each
    // field of the row component, since the list manager knows a row just through that component.
    inbox->rowTemplate = {
        "certificate_row", [ui, s, eco](engine::GameObject& go) {
            auto* rt = go.AddComponent<engine::RectTransform>();
            // As wide as the list, so the rows fill it from side to side.
            rt->SetSizeDelta({760.0f, 130.0f});
            engine::Image* face = ui.Panel(go, s.ink.WithAlpha(0.07f), 40.0f, Presses::Taken);
            auto* row = go.AddComponent<UICertificateDisplayComponent>();
            auto* button = go.AddComponent<engine::Button>();
            // The row's background is the target graphic, so a press anywhere on the row opens it,
            // not just one on a small button.
            button->targetGraphic = face;
            row->viewButton = button;
            EcoWidgets::Bottle(ui, eco, "bottle", rt, {-320.0f, 0.0f}, {56.0f, 88.0f}, eco.bottleColors[0])
                ->setValueOnStart = 1.0f;
            row->impactText = ui.Label("impact", rt,
                                       {.size = 42.0f,
                                        .color = s.ink,
                                        .position = {-60.0f, 0.0f},
                                        .rectSize = {360.0f, 60.0f},
                                        .bold = true,
                                        .alignment = engine::TextAnchor::MiddleLeft});
            // This box starts at 100 while the impact box ends at 120. The impact is aligned left
            // and the date right, which keeps the two texts at opposite ends.
            row->dateText = ui.Label("date", rt,
                                     {.size = 34.0f,
                                      .color = s.ink.WithAlpha(0.6f),
                                      .position = {230.0f, 0.0f},
                                      .rectSize = {260.0f, 60.0f},
                                      .alignment = engine::TextAnchor::MiddleRight});
        }};
    // Refreshes at each opening, so certificates added since the last one appear. The Ref covers
    // the case that the list is destroyed before the popup.
    popup->OnShowEvent.AddListener(inbox, [inbox = engine::Ref<UIInboxListManager>(inbox)] {
        if (inbox) inbox->UpdateUI();
    });
}

// Checks Exists before Instance and turns a missing manager into null, so the board callbacks
// below need a single test.
VuzoEcoManager* TheVuzoEcoManager() {
    return VuzoEcoManager::Exists() ? VuzoEcoManager::Instance() : nullptr;
}

// Creates the manager with its colours and board items, then gives the board three functions to
// call. The board holds functions rather than a manager pointer, so it also works when the manager
// is gone.
void BuildManager(const Ctx& c) {
    engine::GameObject* go = engine::GameObject::Create("VuzoEcoManager");
    auto* manager = go->AddComponent<VuzoEcoManager>();
    manager->bottleColors = c.eco.bottleColors;
    // Template k is made for bottle type k, so the list must stay in the order of the types.
    for (int k = 0; k < VuzoEcoRules::BottleTypes; ++k)
        manager->bottleBoardTemplateList.push_back(EcoWidgets::BoardItem(c.ui, c.eco, k));
    // The board is optional; without one the manager is still created and the popups still work
    // with it.
    if (Glyphor::WordBoardGrid* board = c.parts.board) {
        board->isVuzoEcoActive = [] { return VuzoEcoManager::IsVuzoEcoActive(); };
        // Without a manager the answer is false, the same as when bottles are still missing.
        board->hasAllBottles = [] {
            VuzoEcoManager* eco = TheVuzoEcoManager();
            return eco != nullptr && eco->HasAllBottles();
        };
        // Asked at each use because the current bottle changes during the event. With no manager
        // the board gets an empty prefab.
        board->vuzoEcoItemTemplate = [] {
            VuzoEcoManager* eco = TheVuzoEcoManager();
            return eco != nullptr ? eco->GetCurrentBottleTemplate() : engine::Prefab{};
        };
    }
}

}  // namespace

// Both the widget builder and the style in parts must be set, as they are dereferenced at once.
// The context lives on the stack for this call, and what has to last is stored in the components
// or copied into callbacks.
void EcoScene::Build(const EcoSceneParts& parts) {
    const Ctx c{parts, MenuWidgets(*parts.ui, *parts.style), *parts.ui, *parts.style, parts.eco};
    BuildManager(c);
#if GLYPHOR_DEV_BUILD
    // An unset variable creates nothing. One that is set but empty still creates the showcase,
    // with an empty view name, since just the pointer is tested.
    if (const char* view = std::getenv("GLYPHOR_ECO_SHOWCASE"))
        engine::GameObject::Create("EcoShowcase")->AddComponent<EcoShowcase>()->view = view;
#endif
    BuildHudButton(c);
    BuildIntro(c);
    BuildEventPopup(c);
    BuildForm(c);
    BuildThanks(c);
    BuildInbox(c);
}

}  // namespace scenes
