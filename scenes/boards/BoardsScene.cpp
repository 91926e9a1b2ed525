/*
 * Builds the boards' popups, the avatar catalogue and the two home buttons that open the boards
 * and the profile. Build makes the managers first, then lists each popup with the popup manager
 * under its id and connects its labels, buttons and show event to the game class behind it; the
 * victory board goes into the existing level-complete popup instead. The home buttons know the
 * popups only by id and look the manager up when pressed. Listeners and templates outlive the
 * build, so they hold tested Refs or copies, never references to `w` or `parts`.
 */
#include "scenes/boards/BoardsScene.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/boards/AvatarController.h"
#include "game/boards/AvatarDisplayComponent.h"
#include "game/boards/BoardEventManager.h"
#include "game/boards/BoardVictoryAnimation.h"
#include "game/boards/LeaderboardCellView.h"
#include "game/boards/LeaderboardPopup.h"
#include "game/boards/LeaderboardScrollerController.h"
#include "game/boards/NicknameRules.h"
#include "game/boards/Popup_Profile.h"
#include "game/boards/RewardPopups.h"
#include "game/boards/UISelfLocationSetter.h"
#include "game/framework/Popup.h"
#include "game/framework/PopupManager.h"
#include "game/menus/MainScreen.h"
#include "game/puzzle/LevelCompletePopup.h"
#include "game/saves/PlayerPrefsTovo.h"
#include "game/saves/PlayerProfile.h"
#include "game/saves/SaveContainer.h"
#include "scenes/boards/BoardLists.h"
#include "scenes/common/Captions.h"
#include "scenes/common/MenuWidgets.h"
#include "scenes/common/PopupFrame.h"
#include "scenes/menus/MenuScene.h"

namespace scenes {

namespace {

using engine::Color;
using engine::Vector2;

// Asked for at the moment of use and not stored, so callers get the current manager and must cope
// with null.
zentu::PopupManager* ThePopupManager() { return zentu::PopupManager::Instance(); }

/// The home button's picture: the chosen avatar.
class ProfilePicture : public engine::Behaviour {
public:
    // Assigned after the component has been added, so an early Refresh can find it empty.
    engine::Ref<engine::Image> image;

protected:
    // Refreshes at once after subscribing, to catch a change made while the picture was disabled.
    void OnEnable() override {
        PlayerProfile::OnAvatarChanged.Add(this, &ProfilePicture::Refresh);
        Refresh();
    }
    // Names the same object and method as the subscription, so a disabled picture gets no more
    // calls.
    void OnDisable() override { PlayerProfile::OnAvatarChanged.Remove(this, &ProfilePicture::Refresh); }
    // A second chance for when OnEnable ran before the image was assigned or the avatar controller
    // existed.
    void Start() override { Refresh(); }

private:
    void Refresh() {
        // Either one may still be missing early on; a later event or Start draws the picture then.
        if (!image || !Glyphor::AvatarController::Exists()) return;
        const Glyphor::AvatarAsset* a =
            Glyphor::AvatarController::Instance()->GetAvatar(PlayerProfile::Avatar());
        // An avatar the controller doesn't know clears the picture, so the previous one is not
        // left standing.
        image->SetSprite(a != nullptr ? a->sprite : nullptr);
    }
};

#if GLYPHOR_DEV_BUILD
/// Screenshot aid: a player some way into the week, so the boards and the profile have something to show.
class BoardsShowcase : public engine::Behaviour {
protected:
    void Update() override {
        // The values below go through the player's profile, so nothing is written until the saved
        // preferences are ready. After that it runs once.
        if (done_ || !PlayerPrefsTovo::IsInitialized()) return;
        done_ = true;
        // Values are only ever raised: a weekly score of 0 becomes 160 but 10 stays, a global
        // score of 12 becomes 40, and 250 coins become 900 while 1200 stay.
        if (PlayerProfile::WeeklyScore() == 0) PlayerProfile::SetWeeklyScore(160);
        if (PlayerProfile::GlobalScore() < 40) PlayerProfile::SetGlobalScore(40);
        PlayerProfile::SetCoins(std::max(PlayerProfile::Coins(), 900));
        PlayerPrefsTovo::SetBool(SaveContainer::Ranking_Tutorial, true);
    }

private:
    bool done_ = false;
};
#endif

/// The avatars: the board's ten animals (the first three free, the rest unlocked by points), three
/// bought with coins, and the flags.
struct AvatarEntry {
    // Both the avatar's name and the name of its picture.
    const char* name;
    // The points that unlock it, or 0 when points play no part.
    int score;
    // The price in coins. No entry below asks for both points and coins; 0 in both makes the
    // avatar free.
    int coins;
};
// Each entry is name, points, coins: {"4", 10, 0} opens at 10 points, {"crown", 0, 800} is bought
// for 800 coins. The order here is the order in the controller's list.
constexpr AvatarEntry Avatars[] = {{"0", 0, 0},     {"1", 0, 0},   {"2", 0, 0},      {"3", 5, 0},
                                   {"4", 10, 0},    {"5", 20, 0},  {"6", 35, 0},     {"7", 50, 0},
                                   {"8", 75, 0},    {"9", 100, 0}, {"star", 0, 300}, {"crown", 0, 800},
                                   {"gem", 0, 1500}};
// These are the avatars' names; the pictures have a prefix, so "fr" loads
// "Images/Avatars/flag_fr".
constexpr const char* Flags[] = {"fr", "de", "it", "nl", "se", "jp"};

// Makes one catalogue entry. The picture's path comes from `templateName` alone, which lets a flag
// be named by its bare code while its picture carries the prefix.
std::shared_ptr<Glyphor::AvatarAsset> Asset(const std::string& objectName, const std::string& templateName,
                                            int score, int coins) {
    auto asset = std::make_shared<Glyphor::AvatarAsset>();
    asset->name = objectName;
    asset->templateName = templateName;
    asset->sprite = engine::Resources::LoadSprite("Images/Avatars/" + templateName);
    asset->ScoreRequired = score;
    asset->CoinsRequired = coins;
    return asset;
}

// Puts the board event manager and the avatar controller on one object and fills the controller's
// two lists. Build passes no parent, so the object doesn't hang under any popup or screen.
void BuildManagers(engine::Transform* parent) {
    engine::GameObject* go = engine::GameObject::Create("BoardsManagers", parent);
    go->AddComponent<Glyphor::BoardEventManager>();
    auto* avatars = go->AddComponent<Glyphor::AvatarController>();
    for (const AvatarEntry& a : Avatars) avatars->_avatars.push_back(Asset(a.name, a.name, a.score, a.coins));
    // Flags need neither points nor coins.
    for (const char* code : Flags) avatars->_flags.push_back(Asset(code, std::string("flag_") + code, 0, 0));
}

/// A popup's dimmed full-screen object, in the frame every popup shares.
engine::RectTransform* Root(const MenuWidgets& w, const MenuSceneParts& parts, const char* id) {
    return PopupFrame::Root(w, parts.popups, id);
}

/// A popup's full-screen object that neither dims nor takes presses: it shows over a popup still open.
engine::RectTransform* UndimmedRoot(const MenuWidgets& w, const MenuSceneParts& parts, const char* id) {
    return w.ui.Stretch(id, parts.popups);
}

// Adds a zentu::Popup to `root`, lists it under `id`, then adds the game class T beside it and
// returns T. Callers that need the Popup fetch it from the same object afterwards. The back button
// may close the popup unless the caller switches that off. `parts.popupManager` must be set.
template <class T>
T* AddPopup(const MenuSceneParts& parts, engine::RectTransform* root, const char* id) {
    auto* popup = root->gameObject()->AddComponent<zentu::Popup>();
    popup->canAndroidBackClosePopup = true;
    parts.popupManager->popupInfos.push_back({id, popup});
    return root->gameObject()->AddComponent<T>();
}

// Puts a round close button in the card's top right corner. The place follows from the card's
// size, so the card must have its final size by now: 1000 by 1640 gives (430, 750), and the
// button, 100 wide, ends 20 units inside both edges.
engine::Button* CloseCross(const MenuWidgets& w, engine::RectTransform* card, zentu::Popup* popup) {
    const Vector2 size = card->sizeDelta();
    engine::Button* b = w.Round("CloseButton", card,
                                {.position = {size.x * 0.5f - 70.0f, size.y * 0.5f - 70.0f},
                                 .edge = 100.0f,
                                 .color = Color{0.93f, 0.94f, 0.97f, 1.0f},
                                 .glyph = "\xE2\x9C\x95",
                                 .glyphColor = w.style.ink});
    // The popup is the listener's owner as well as its target; the Ref makes a late press
    // harmless.
    b->onClick.AddListener(popup, [p = engine::Ref<zentu::Popup>(popup)] {
        if (p) p->Hide(true);
    });
    return b;
}

// Lays a full-size caption over `parent` and returns its canvas group, which the board classes
// take to show or hide the caption. It covers whatever `parent` already holds, so it has to be
// added after the content.
engine::CanvasGroup* Overlay(const MenuWidgets& w, engine::Transform* parent, const std::string& name,
                             const LabelText& text) {
    engine::RectTransform* rt = w.ui.Stretch(name, parent);
    w.ui.Label("text", rt,
               {.text = text,
                .size = 44.0f,
                .color = w.style.ink.WithAlpha(0.6f),
                .position = {0.0f, 0.0f},
                .rectSize = {700.0f, 80.0f},
                .bold = true});
    auto* group = rt->gameObject()->AddComponent<engine::CanvasGroup>();
    // Hidden through alpha and not by switching the object off, so raising the alpha alone is
    // enough to show it.
    group->SetAlpha(0.0f);
    group->blocksRaycasts = false;
    return group;
}

// Builds the weekly board's popup: header, tier, the strip of star rewards, the list with its
// overlays, the info panel and the swap button. Whatever is added to the card later draws over
// what is there, and the info panel relies on that to cover the list.
void BuildLeaderboard(const MenuWidgets& w, const MenuSceneParts& parts) {
    const PlayScreenStyle& s = w.style;
    engine::RectTransform* root = Root(w, parts, BoardsScene::LeaderboardPopupId);
    auto* board = AddPopup<Glyphor::LeaderboardPopup>(parts, root, BoardsScene::LeaderboardPopupId);
    // AddPopup returned the board class, so the Popup it added is read back here.
    auto* popup = root->gameObject()->GetComponent<zentu::Popup>();
    board->localization = parts.localization;
    engine::RectTransform* card = PopupFrame::Card(w, *popup, {1000.0f, 1640.0f});
    board->headerText = PopupFrame::Title(w, card, 740.0f, "WEEKLY RANKS");
    CloseCross(w, card, popup);
    board->tierText = w.ui.Label("ClassTitle", card,
                                 {.size = 64.0f,
                                  .color = s.chapterColors.front(),
                                  .position = {0.0f, 610.0f},
                                  .rectSize = {900.0f, 90.0f},
                                  .bold = true});

    // The stars of the first three places and of every other place.
    engine::RectTransform* rewards = w.ui.Rect("Rewards", card, {0.0f, 470.0f}, {920.0f, 180.0f});
    // First, second and third place, in the same order as the two arrays below.
    const Color medals[] = {
        {1.0f, 0.80f, 0.22f, 1.0f}, {0.78f, 0.80f, 0.86f, 1.0f}, {0.86f, 0.56f, 0.32f, 1.0f}};
    // Pointers to the board's own fields, so the loop can fill them by index: i = 1 sets
    // `rewardBText` and `rewardBLocalize`.
    engine::Ref<engine::Text>* texts[] = {&board->rewardAText, &board->rewardBText, &board->rewardCText};
    engine::Ref<engine::Text>* labels[] = {&board->rewardALocalize, &board->rewardBLocalize,
                                           &board->rewardCLocalize};
    // Each place gets a star label and a "-" label on the same spot, and the board holds both, so
    // only one of them should be visible at a time.
    for (int i = 0; i < 3; ++i) {
        // Centres at -300, 0 and 300 with a width of 270 leave 30 units between the pills.
        engine::RectTransform* pill = w.ui.Rect("Place" + std::to_string(i + 1), rewards,
                                                {-300.0f + 300.0f * i, 40.0f}, {270.0f, 90.0f});
        w.ui.Panel(*pill->gameObject(), medals[i].WithAlpha(0.35f), 45.0f);
        engine::RectTransform* medal = w.ui.Rect("medal", pill, {-85.0f, 0.0f}, {70.0f, 70.0f});
        w.ui.Panel(*medal->gameObject(), medals[i], 35.0f);
        w.ui.Label("place", medal,
                   {.text = std::to_string(i + 1),
                    .size = 38.0f,
                    .color = s.ink,
                    .position = {0.0f, 2.0f},
                    .rectSize = {70.0f, 70.0f},
                    .bold = true});
        *texts[i] = w.ui.Label("stars", pill,
                               {.size = 40.0f,
                                .color = s.ink,
                                .position = {30.0f, 2.0f},
                                .rectSize = {160.0f, 70.0f},
                                .bold = true});
        *labels[i] = w.ui.Label("none", pill,
                                {.text = "-",
                                 .size = 40.0f,
                                 .color = s.ink.WithAlpha(0.5f),
                                 .position = {30.0f, 2.0f},
                                 .rectSize = {160.0f, 70.0f},
                                 .bold = true});
    }
    // One line for all the other places. As with the pills, it and the label after it share a spot
    // and stand in for each other.
    board->rewardDText = w.ui.Label("Others", rewards,
                                    {.size = 34.0f,
                                     .color = s.ink.WithAlpha(0.7f),
                                     .position = {0.0f, -50.0f},
                                     .rectSize = {900.0f, 60.0f}});
    board->rewardDLocalize = w.ui.Label("OthersNone", rewards,
                                        {.size = 34.0f,
                                         .color = s.ink.WithAlpha(0.5f),
                                         .position = {0.0f, -50.0f},
                                         .rectSize = {900.0f, 60.0f}});

    // The list spans y -790 to 310 on the card: above the card's lower edge at -820 and below the
    // rewards strip, which ends at 380.
    BoardList list = BoardList::Build(w, card, {0.0f, -240.0f}, {920.0f, 1100.0f});
    board->leaderboardScrollerController = list.controller;
    board->_locationSetter = list.marker;
    // Despite its name, this group covers the rewards strip only; the list is outside it.
    board->localScoresCanvasGroup = rewards->gameObject()->AddComponent<engine::CanvasGroup>();
    // Hung under the list's view, so both captions keep to the list's rectangle and draw over its
    // rows.
    board->loadingScoresCanvasGroup = Overlay(w, list.view, "Loading", "...");
    board->offlineCanvasGroup = Overlay(w, list.view, "Offline", captions::BoardsOffline);
    // Building fills in no scores; the board does its work in OnShow, each time the popup reports
    // that it is shown.
    popup->OnShowEvent.AddListener(board, [b = engine::Ref<Glyphor::LeaderboardPopup>(board)] {
        if (b) b->OnShow();
    });

    // The global board's panel and info exist for the swap, which has no other board to show.
    board->globalScoresCanvasGroup = Overlay(w, list.view, "GlobalScores", "");
    // Left without text, so showing this group shows nothing, but the board has a group to work
    // with.
    board->infoGlobalCanvasGroup = Overlay(w, list.view, "BoardInfoGlobal", "");
    // Made after the list, so it draws over the rows. It spans y 0 to 400, across the upper part
    // of the list and the lower edge of the rewards strip.
    engine::RectTransform* info = w.ui.Rect("BoardInfoWeekly", card, {0.0f, 200.0f}, {860.0f, 400.0f});
    w.ui.Panel(*info->gameObject(), s.ink.WithAlpha(0.92f), 36.0f);
    w.ui.Label("text", info,
               {.text = captions::BoardsWeeklyInfo,
                .size = 40.0f,
                .color = s.text,
                .position = {0.0f, 0.0f},
                .rectSize = {780.0f, 340.0f}});
    auto* infoGroup = info->gameObject()->AddComponent<engine::CanvasGroup>();
    // Unseen and open to presses until the board shows it through ShowInfoPopup.
    infoGroup->SetAlpha(0.0f);
    infoGroup->blocksRaycasts = false;
    board->infoWeeklyCanvasGroup = infoGroup;
    // Half the card's size, (500, 820), which puts the info button at (-430, 750), the mirror
    // image of the close cross.
    const Vector2 corner = card->sizeDelta() * 0.5f;
    engine::Button* infoButton = w.Round("BoardInfoButton", card,
                                         {.position = {-corner.x + 70.0f, corner.y - 70.0f},
                                          .edge = 100.0f,
                                          .color = engine::Color{0.93f, 0.94f, 0.97f, 1.0f},
                                          .glyph = "i",
                                          .glyphColor = s.ink});
    infoButton->onClick.AddListener(board, [b = engine::Ref<Glyphor::LeaderboardPopup>(board)] {
        if (b) b->ShowInfoPopup();
    });
    // Pill returns the button and gives out its label through this pointer. The board keeps both,
    // so it can change the caption when the boards are swapped.
    engine::Text* swapLabel = nullptr;
    // Uses the fourth chapter colour, so the style must have at least four. At 220 wide around x
    // 370 the button ends at 480, inside the card's edge at 500.
    board->swapScoresbutton = w.Pill("BoardSwapButton", card,
                                     {.position = {370.0f, 610.0f},
                                      .size = {220.0f, 80.0f},
                                      .color = s.chapterColors[3],
                                      .text = "GLOBAL",
                                      .fontSize = 32.0f},
                                     nullptr, &swapLabel);
    board->swapScoresText = swapLabel;
}

// Only draws the button; the caller decides what a press does.
engine::Button* Claim(const MenuWidgets& w, engine::RectTransform* card, Vector2 at) {
    return w.Pill("ClaimButton", card,
                  {.position = at,
                   .size = {460.0f, 140.0f},
                   .color = w.style.chapterColors[2],
                   .text = captions::Claim,
                   .fontSize = 56.0f});
}

// Builds the popup for the end of a week: the tier and rank reached, a medal, and the coins and
// stars won. The labels without text are kept by Popup_WeekRewards, which is called through
// OnShow.
void BuildWeekRewards(const MenuWidgets& w, const MenuSceneParts& parts) {
    const PlayScreenStyle& s = w.style;
    engine::RectTransform* root = Root(w, parts, BoardsScene::WeekRewardsPopupId);
    auto* rewards = AddPopup<Glyphor::Popup_WeekRewards>(parts, root, BoardsScene::WeekRewardsPopupId);
    auto* popup = root->gameObject()->GetComponent<zentu::Popup>();
    // Undoes what AddPopup allowed. This popup has no close cross either, which leaves the claim
    // button as the way out that is built here.
    popup->canAndroidBackClosePopup = false;
    rewards->localization = parts.localization;
    engine::RectTransform* card = PopupFrame::Card(w, *popup, {860.0f, 900.0f});
    PopupFrame::Title(w, card, 380.0f, captions::BoardsWeeksEnd);
    rewards->_tierText = w.ui.Label("Tier", card,
                                    {.size = 56.0f,
                                     .color = s.ink,
                                     .position = {0.0f, 250.0f},
                                     .rectSize = {760.0f, 80.0f},
                                     .bold = true});
    rewards->_rankText = w.ui.Label("Rank", card,
                                    {.size = 44.0f,
                                     .color = s.ink.WithAlpha(0.7f),
                                     .position = {0.0f, 175.0f},
                                     .rectSize = {760.0f, 70.0f}});
    const Color medals[] = {
        {1.0f, 0.80f, 0.22f, 1.0f}, {0.78f, 0.80f, 0.86f, 1.0f}, {0.86f, 0.56f, 0.32f, 1.0f}};
    // Three medals on one spot and three coins on another, the coins 96, 84 and 72 units wide.
    // Both lists run from first to third place, so index 0 belongs to the winner, and the popup
    // can show one of each.
    for (int i = 0; i < 3; ++i) {
        engine::RectTransform* medal =
            w.ui.Rect("Medal" + std::to_string(i + 1), card, {0.0f, 40.0f}, {150.0f, 150.0f});
        w.ui.Panel(*medal->gameObject(), medals[i], 75.0f);
        w.ui.Label("place", medal,
                   {.text = std::to_string(i + 1),
                    .size = 80.0f,
                    .color = s.ink,
                    .position = {0.0f, 4.0f},
                    .rectSize = {150.0f, 150.0f},
                    .bold = true});
        rewards->_medalImages.emplace_back(medal->gameObject());
        engine::RectTransform* pic = w.ui.Coin("Reward" + std::to_string(i + 1), card, {-170.0f, -110.0f},
                                               96.0f - 12.0f * i, s.gold, s.goldRim);
        rewards->_rewardImages.emplace_back(pic->gameObject());
    }
    // This label, the star and the star count share y -110 with the coin pictures, and so read as
    // one line: coin, amount, star, amount.
    rewards->_coinsText = w.ui.Label("Coins", card,
                                     {.size = 56.0f,
                                      .color = s.ink,
                                      .position = {-60.0f, -110.0f},
                                      .rectSize = {180.0f, 80.0f},
                                      .bold = true});
    w.ui.Label("StarIcon", card,
               {.text = "\xE2\x98\x85",
                .size = 70.0f,
                .color = s.gold,
                .position = {90.0f, -110.0f},
                .rectSize = {90.0f, 90.0f},
                .bold = true});
    rewards->_starsText = w.ui.Label("Stars", card,
                                     {.size = 56.0f,
                                      .color = s.ink,
                                      .position = {200.0f, -110.0f},
                                      .rectSize = {180.0f, 80.0f},
                                      .bold = true});
    // The button goes to the rewards class as well as getting a listener here. This listener only
    // hides the popup with the "claim" action and pays nothing itself.
    engine::Button* claim = Claim(w, card, {0.0f, -310.0f});
    rewards->_claimButton = claim;
    claim->onClick.AddListener(popup, [p = engine::Ref<zentu::Popup>(popup)] {
        if (p) p->HideWithAction("claim");
    });
    // Owned by the rewards class, since that is the object the call lands on, while the event
    // belongs to the popup.
    popup->OnShowEvent.AddListener(rewards, [r = engine::Ref<Glyphor::Popup_WeekRewards>(rewards)] {
        if (r) r->OnShow();
    });
}

/// A card in the top part of the screen without a dim, so the level-complete popup under it stays usable.
engine::RectTransform* TopCard(const MenuWidgets& w, zentu::Popup& popup, float height) {
    engine::RectTransform* card = PopupFrame::Card(w, popup, {860.0f, height});
    // Keeps the card's top edge at y 900 whatever its height: 400 puts the centre at 700, and 330
    // puts it at 735.
    card->SetAnchoredPosition({0.0f, 960.0f - 60.0f - height * 0.5f});
    return card;
}

// Builds the popup for a newly reached class. It works like the week's popup, but on an undimmed
// root and a top card, because it shows while the level-complete popup is still open.
void BuildTierRewards(const MenuWidgets& w, const MenuSceneParts& parts) {
    const PlayScreenStyle& s = w.style;
    engine::RectTransform* root = UndimmedRoot(w, parts, BoardsScene::TierRewardsPopupId);
    auto* tier = AddPopup<Glyphor::Popup_TierReward>(parts, root, BoardsScene::TierRewardsPopupId);
    auto* popup = root->gameObject()->GetComponent<zentu::Popup>();
    tier->localization = parts.localization;
    engine::RectTransform* card = TopCard(w, *popup, 400.0f);
    tier->_tierText = w.ui.Label("Tier", card,
                                 {.size = 50.0f,
                                  .color = s.ink,
                                  .position = {0.0f, 110.0f},
                                  .rectSize = {780.0f, 80.0f},
                                  .bold = true});
    engine::RectTransform* coin = w.ui.Coin("Coin", card, {-210.0f, -70.0f}, 90.0f, s.gold, s.goldRim);
    // The coin drawn on the card is also the place the popup is given for its coins.
    tier->_coinSpawn = coin->transform();
    tier->_rewardText = w.ui.Label("Reward", card,
                                   {.size = 56.0f,
                                    .color = s.ink,
                                    .position = {-80.0f, -70.0f},
                                    .rectSize = {180.0f, 80.0f},
                                    .bold = true});
    engine::Button* claim = w.Pill("TierClaimButton", card,
                                   {.position = {190.0f, -70.0f},
                                    .size = {300.0f, 120.0f},
                                    .color = s.chapterColors[2],
                                    .text = captions::Claim,
                                    .fontSize = 48.0f});
    tier->_claimButton = claim;
    // "claim" is also the action the victory board uses when it closes this popup for the player,
    // so the two must stay the same.
    claim->onClick.AddListener(popup, [p = engine::Ref<zentu::Popup>(popup)] {
        if (p) p->HideWithAction("claim");
    });
    popup->OnShowEvent.AddListener(tier, [t = engine::Ref<Glyphor::Popup_TierReward>(tier)] {
        if (t) t->OnShow();
    });
}

// Builds the one-card tutorial: a text and an OK button.
void BuildTutorial(const MenuWidgets& w, const MenuSceneParts& parts) {
    const PlayScreenStyle& s = w.style;
    engine::RectTransform* root = UndimmedRoot(w, parts, BoardsScene::TutorialPopupId);
    // Registered by hand, since no game class stands behind this popup and AddPopup would need one
    // to add.
    auto* popup = root->gameObject()->AddComponent<zentu::Popup>();
    popup->canAndroidBackClosePopup = true;
    parts.popupManager->popupInfos.push_back({BoardsScene::TutorialPopupId, popup});
    engine::RectTransform* card = TopCard(w, *popup, 330.0f);
    engine::Text* text = w.ui.Label("Text", card,
                                    {.text = captions::BoardsTutorialText,
                                     .size = 36.0f,
                                     .color = s.ink,
                                     .position = {-90.0f, 0.0f},
                                     .rectSize = {600.0f, 260.0f}});
    // Keeps the text in its 600 units, x -390 to 210. The OK button starts at 235, so a line
    // running on would go under it.
    text->SetHorizontalOverflow(engine::HorizontalOverflow::Wrap);
    engine::Button* ok = w.Pill("TutorialOkButton", card,
                                {.position = {320.0f, 0.0f},
                                 .size = {170.0f, 120.0f},
                                 .color = s.chapterColors.front(),
                                 .text = captions::Ok,
                                 .fontSize = 48.0f});
    // The same "close" action is used when the level-complete popup hides and takes the tutorial
    // with it.
    ok->onClick.AddListener(popup, [p = engine::Ref<zentu::Popup>(popup)] {
        if (p) p->HideWithAction("close");
    });
}

// Turns an empty object into one avatar cell and returns it. The profile's template calls it after
// the scene build, so it takes the builder and style it needs and makes its own MenuWidgets. The
// size set here matches the grid's `cellSize` in BuildProfile; change both together.
engine::GameObject* AvatarCell(const UiBuilder& ui, const PlayScreenStyle& s, engine::GameObject& go,
                               engine::Localization* localization) {
    const MenuWidgets w(ui, s);
    auto* rt = go.AddComponent<engine::RectTransform>();
    rt->SetSizeDelta({200.0f, 250.0f});
    auto* cell = go.AddComponent<Glyphor::AvatarDisplayComponent>();
    cell->localization = localization;
    engine::RectTransform* frame = ui.Rect("Frame", rt, {0.0f, 30.0f}, {176.0f, 176.0f});
    // The frame takes the presses because the cell's button sits on it. A radius of 88, half of
    // 176, makes it a circle.
    cell->_frameImage = ui.Panel(*frame->gameObject(), s.wheelDisc, 88.0f, Presses::Taken);
    cell->_button = frame->gameObject()->AddComponent<engine::Button>();
    engine::RectTransform* picture = ui.Rect("Picture", frame, {0.0f, 0.0f}, {150.0f, 150.0f});
    cell->_image = picture->gameObject()->AddComponent<engine::Image>();
    // The picture lies over the frame and leaves presses to it.
    cell->_image->raycastTarget = false;
    // A dimmed picture with a padlock badge: the shackle a rounded frame, its hole in the badge's colour.
    engine::RectTransform* lock = ui.Rect("Lock", frame, {0.0f, 0.0f}, {150.0f, 150.0f});
    ui.Panel(*lock->gameObject(), {0.0f, 0.0f, 0.0f, 0.40f}, 75.0f);
    const Color slate{0.30f, 0.33f, 0.45f, 1.0f};
    const Color metal{0.86f, 0.88f, 0.95f, 1.0f};
    engine::RectTransform* badge = ui.Rect("Padlock", lock, {52.0f, -52.0f}, {64.0f, 64.0f});
    ui.Panel(*badge->gameObject(), slate, 32.0f);
    // The radius of 11.5 is half the shackle's width, which rounds its ends fully. The hole is 10
    // units narrower, so 5 units of metal remain on each side.
    engine::RectTransform* shackle = ui.Rect("shackle", badge, {0.0f, 5.0f}, {23.0f, 27.0f});
    ui.Panel(*shackle->gameObject(), metal, 11.5f);
    engine::RectTransform* hole = ui.Rect("hole", shackle, {0.0f, -1.0f}, {13.0f, 19.0f});
    ui.Panel(*hole->gameObject(), slate, 6.5f);
    // Drawn last to hide the shackle's lower end: the body covers y -19.5 to 3.5 on the badge, and
    // the shackle reaches down to -8.5.
    engine::RectTransform* body = ui.Rect("body", badge, {0.0f, -8.0f}, {32.0f, 23.0f});
    ui.Panel(*body->gameObject(), metal, 4.5f);
    // The dim layer and the padlock hang under this one object, so a single switch shows or hides
    // both.
    cell->_lockIcon = lock->gameObject();
    // This line, the "Unlocked" line and the buy button below all sit at y -95. The cell gets each
    // of them, and they are meant to be seen one at a time.
    engine::RectTransform* needs = ui.Rect("ScoreNeeded", rt, {0.0f, -95.0f}, {190.0f, 56.0f});
    ui.Label("star", needs,
             {.text = "\xE2\x98\x85",
              .size = 36.0f,
              .color = s.gold,
              .position = {-55.0f, 2.0f},
              .rectSize = {50.0f, 50.0f},
              .bold = true});
    cell->_scoreRequiredText = ui.Label("value", needs,
                                        {.size = 34.0f,
                                         .color = s.ink,
                                         .position = {20.0f, 0.0f},
                                         .rectSize = {110.0f, 50.0f},
                                         .bold = true});
    cell->_scoreRequirementContainer = needs->gameObject();
    engine::RectTransform* open = ui.Rect("Unlocked", rt, {0.0f, -95.0f}, {190.0f, 56.0f});
    cell->_selectedText = ui.Label("selected", open,
                                   {.size = 30.0f,
                                    .color = s.chapterColors[2],
                                    .position = {0.0f, 0.0f},
                                    .rectSize = {190.0f, 50.0f},
                                    .bold = true});
    cell->_unlockedContainer = open->gameObject();
    // The pill is made without a caption; its label goes to the cell as `_coinsRequired`, to carry
    // the price.
    engine::Text* price = nullptr;
    engine::Button* buy = w.Pill(
        "Buy", rt, {.position = {0.0f, -95.0f}, .size = {180.0f, 64.0f}, .color = s.gold, .fontSize = 30.0f},
        nullptr, &price);
    cell->_purchaseButton = buy;
    cell->_coinsRequired = price;
    return &go;
}

// Builds the profile popup: the current avatar, an editable name with its warning, two score boxes
// and a scrolling grid of avatars. The grid is left empty here; Popup_Profile gets the template
// and the parent for its cells.
void BuildProfile(const MenuWidgets& w, const MenuSceneParts& parts) {
    const PlayScreenStyle& s = w.style;
    engine::RectTransform* root = Root(w, parts, BoardsScene::ProfilePopupId);
    auto* profile = AddPopup<Glyphor::Popup_Profile>(parts, root, BoardsScene::ProfilePopupId);
    auto* popup = root->gameObject()->GetComponent<zentu::Popup>();
    profile->localization = parts.localization;
    engine::RectTransform* card = PopupFrame::Card(w, *popup, {1000.0f, 1640.0f});
    PopupFrame::Title(w, card, 740.0f, captions::BoardsProfile);
    CloseCross(w, card, popup);

    engine::RectTransform* avatar = w.ui.Rect("Avatar", card, {-300.0f, 520.0f}, {220.0f, 220.0f});
    profile->profileAvatarImage = avatar->gameObject()->AddComponent<engine::Image>();
    profile->profileAvatarImage->raycastTarget = false;

    engine::RectTransform* field = w.ui.Rect("NameField", card, {110.0f, 580.0f}, {520.0f, 100.0f});
    // Takes presses, because the input field sits on this object while the text it edits is a
    // child label.
    w.ui.Panel(*field->gameObject(), s.ink.WithAlpha(0.07f), 30.0f, Presses::Taken);
    auto* input = field->gameObject()->AddComponent<engine::InputField>();
    input->textComponent = w.ui.Label("text", field,
                                      {.size = 42.0f,
                                       .color = s.ink,
                                       .position = {0.0f, 0.0f},
                                       .rectSize = {480.0f, 80.0f},
                                       .bold = true,
                                       .alignment = engine::TextAnchor::MiddleLeft});
    // The limit comes from the nickname rules, so typing can't go past the length they allow.
    input->SetCharacterLimit(Glyphor::NicknameRules::MaxLength);
    profile->profileNameInputField = input;
    engine::Button* edit = w.Round("EditNameButton", card,
                                   {.position = {420.0f, 580.0f},
                                    .edge = 90.0f,
                                    .color = s.chapterColors.front(),
                                    .glyph = "\xE2\x9C\x8E",
                                    .glyphColor = s.text});
    profile->profileNameEditButton = edit;

    // Directly under the name field, which ends at y 530: the warning spans 480 to 530.
    engine::RectTransform* alert = w.ui.Rect("Alert", card, {110.0f, 505.0f}, {520.0f, 50.0f});
    w.ui.Label("text", alert,
               {.text = captions::BoardsNameNeedsALetter,
                .size = 28.0f,
                .color = {0.85f, 0.2f, 0.2f, 1.0f},
                .position = {0.0f, 0.0f},
                .rectSize = {520.0f, 50.0f}});
    profile->alertCanvasGroup = alert->gameObject()->AddComponent<engine::CanvasGroup>();
    // Only the alpha hides the warning; the profile holds the group to bring it up.
    profile->alertCanvasGroup->SetAlpha(0.0f);

    // The first pass makes the star box at x -30, the second the weekly box at 260. At 270 wide
    // that leaves 20 units between them.
    for (int i = 0; i < 2; ++i) {
        engine::RectTransform* box =
            w.ui.Rect(i == 0 ? "Stars" : "Weekly", card, {-30.0f + 290.0f * i, 420.0f}, {270.0f, 110.0f});
        w.ui.Panel(*box->gameObject(), s.ink.WithAlpha(0.07f), 36.0f);
        w.ui.Label("caption", box,
                   {.text = i == 0 ? "STARS" : "THIS WEEK",
                    .size = 26.0f,
                    .color = s.ink.WithAlpha(0.6f),
                    .position = {0.0f, 30.0f},
                    .rectSize = {250.0f, 36.0f},
                    .bold = true});
        engine::Text* value = w.ui.Label("value", box,
                                         {.text = "0",
                                          .size = 46.0f,
                                          .color = s.ink,
                                          .position = {0.0f, -16.0f},
                                          .rectSize = {250.0f, 60.0f},
                                          .bold = true});
        // The index that picked the caption also picks the field, so the two choices must stay in
        // step.
        if (i == 0)
            profile->starsText = value;
        else
            profile->weeklyText = value;
    }

    // One object is background, mask and viewport at once, as in BoardList, so cells are cut off
    // at the edges they scroll within.
    engine::RectTransform* view = w.ui.Rect("AvatarGrid", card, {0.0f, -245.0f}, {920.0f, 1070.0f});
    w.ui.Panel(*view->gameObject(), s.ink.WithAlpha(0.04f), 30.0f, Presses::Taken);
    view->gameObject()->AddComponent<engine::Mask>()->showMaskGraphic = true;
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    scroll->viewport = view;
    // Anchored and pivoted at the top with a height of 0, so the content grows downwards from the
    // view's top edge as cells are added.
    engine::RectTransform* content = w.ui.Rect("Content", view, {0.0f, 0.0f}, {920.0f, 0.0f}, {0.5f, 1.0f});
    content->SetPivot({0.5f, 1.0f});
    auto* grid = content->gameObject()->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = {200.0f, 250.0f};
    grid->spacing = {20.0f, 20.0f};
    grid->padding = {20.0f, 20.0f, 24.0f, 24.0f};
    // Always four columns: 4 x 200 plus 3 gaps of 20 makes 860, which leaves room for the side
    // padding in the 920 wide view. A fifth column would not fit.
    grid->constraint = engine::GridConstraint::FixedColumnCount;
    grid->constraintCount = 4;
    grid->childAlignment = engine::TextAnchor::UpperCenter;
    // Sets the content's height from the grid's rows. Without it the height would stay 0 and the
    // scroll view would have nothing to scroll.
    content->gameObject()->AddComponent<engine::ContentSizeFitter>()->verticalFit =
        engine::ContentSizeFitter::FitMode::PreferredSize;
    scroll->content = content;
    profile->_scroller = scroll;
    profile->contentPanel = content;
    profile->spawnParent = content->transform();
    // The builder runs when the profile makes its cells, long after `w` and `parts` may be gone,
    // so it captures copies of the builder, the style and the localization pointer.
    profile->avatarCellTemplate = {
        "avatar_cell", [ui = w.ui, style = w.style, loc = parts.localization](engine::GameObject& go) {
            AvatarCell(ui, style, go, loc);
        }};
    // The profile is told of both showing and hiding; each listener tests its Ref, since the
    // events belong to the popup and not to the profile.
    popup->OnShowEvent.AddListener(profile, [p = engine::Ref<Glyphor::Popup_Profile>(profile)] {
        if (p) p->OnShow();
    });
    popup->OnHideEvent.AddListener(profile, [p = engine::Ref<Glyphor::Popup_Profile>(profile)] {
        if (p) p->OnHide();
    });
}

/// The victory board over the level-complete card, which moves down to make room for it.
void BuildVictoryBoard(const MenuWidgets& w, const MenuSceneParts& parts) {
    Glyphor::LevelCompletePopup* complete = parts.levelComplete;
    // Without a level-complete popup, or without the container that holds its card, there is
    // nothing to attach to and the board is left out.
    if (complete == nullptr || !complete->animContainer) return;
    const PlayScreenStyle& s = w.style;
    engine::RectTransform* root = complete->GetComponent<engine::RectTransform>();
    engine::RectTransform* lower = w.ui.Stretch("GameOver", root);
    // The new parent covers the lower 66% of the popup, so a card centred in it moves from half
    // the height to a third. SetParent with `false` keeps the card's local placement, and that is
    // what makes it move along.
    lower->SetAnchorMax({1.0f, 0.66f});
    complete->animContainer->transform()->SetParent(lower->transform(), false);
    complete->_gameOverParent = lower;

    engine::RectTransform* display = w.ui.Rect("BoardsDisplay", root, {0.0f, 610.0f}, {1000.0f, 640.0f});
    // The popup gets the board's rect here and the lowered parent above, and so can handle the two
    // halves separately.
    complete->_boardsDisplay = display;
    w.ui.Panel(*display->gameObject(), s.wheelDisc.WithAlpha(0.94f), 56.0f);
    auto* group = display->gameObject()->AddComponent<engine::CanvasGroup>();
    auto* victory = display->gameObject()->AddComponent<Glyphor::BoardVictoryAnimation>();
    victory->localization = parts.localization;
    // This group holds the whole board, so one alpha fades the panel, the tier and the list
    // together.
    victory->_boardCanvas = group;
    victory->tierText = w.ui.Label("ClassTitle", display,
                                   {.size = 52.0f,
                                    .color = s.chapterColors.front(),
                                    .position = {0.0f, 262.0f},
                                    .rectSize = {900.0f, 80.0f},
                                    .bold = true});
    // The same list as in the leaderboard popup, only smaller. The marker is a sibling of the list
    // inside the display, so it fades with the board too.
    BoardList list = BoardList::Build(w, display, {0.0f, -40.0f}, {940.0f, 514.0f});
    victory->leaderboardScrollerController = list.controller;
    victory->_locationSetter = list.marker;
    victory->interp = 8.0f;
    victory->loadingScoresCanvasGroup = Overlay(w, list.view, "Loading", "...");
    victory->offlineCanvasGroup = Overlay(w, list.view, "Offline", captions::BoardsOffline);
    // The board has no popup of its own and starts when the level-complete popup is shown.
    complete->OnShowEvent.AddListener(victory, [v = engine::Ref<Glyphor::BoardVictoryAnimation>(victory)] {
        if (v) v->OnShow();
    });
    // The tutorial and the new class belong to the board: they leave with it, a class reward paid
    // for the player who did not press its button.
    complete->OnHideEvent.AddListener(victory, [] {
        // The listener captures nothing and finds the popups by id at the time, so it also works
        // on ones opened after the build. No manager means nothing to close.
        zentu::PopupManager* popups = ThePopupManager();
        if (popups == nullptr) return;
        if (popups->IsPopupShowing(BoardsScene::TierRewardsPopupId)) {
            zentu::Popup* tier = popups->GetPopupById(BoardsScene::TierRewardsPopupId);
            // The reward is claimed first and the popup then hidden with the action its own button
            // uses, so leaving early ends the same way as a press.
            if (auto* reward = tier->GetComponent<Glyphor::Popup_TierReward>()) reward->OnClaimButton();
            tier->HideWithAction("claim");
        }
        // The tutorial pays nothing, so closing it is enough.
        if (popups->IsPopupShowing(BoardsScene::TutorialPopupId))
            popups->GetPopupById(BoardsScene::TutorialPopupId)->HideWithAction("close");
    });
}

}  // namespace

// Runs the builders in order. The managers come first, so the avatar catalogue is filled before
// the profile popup is built. `parts.popupManager` is needed by every popup builder, while the
// victory board checks for its own part and may be left out.
void BoardsScene::Build(const MenuWidgets& w, const MenuSceneParts& parts) {
    BuildManagers(nullptr);
#if GLYPHOR_DEV_BUILD
    // The variable only has to exist; its value is not read.
    if (std::getenv("GLYPHOR_BOARDS_SAMPLE") != nullptr)
        engine::GameObject::Create("BoardsShowcase")->AddComponent<BoardsShowcase>();
#endif
    BuildLeaderboard(w, parts);
    BuildWeekRewards(w, parts);
    BuildTierRewards(w, parts);
    BuildTutorial(w, parts);
    BuildProfile(w, parts);
    BuildVictoryBoard(w, parts);
}

// Adds the boards button and the profile button to the home screen, mirrored at x 400 and -400. It
// needs no popup to exist yet, because the ids are looked up when a button is pressed.
void BoardsScene::AddHomeEntries(const MenuWidgets& w, engine::RectTransform* home,
                                 zentu::MainScreen& screen) {
    const PlayScreenStyle& s = w.style;
    // An empty glyph leaves the face free for the podium drawn below.
    engine::Button* boards = w.Round("BoardsButton", home,
                                     {.position = {400.0f, 800.0f},
                                      .edge = 150.0f,
                                      .color = s.wheelDisc,
                                      .glyph = "",
                                      .glyphColor = s.ink});
    // A podium: the places one, two and three.
    const float bars[][2] = {{-34.0f, 44.0f}, {0.0f, 66.0f}, {34.0f, 30.0f}};
    // Each pair is x and height. Centring a bar at half its height minus 30 puts every foot at y
    // -30: heights 44, 66 and 30 give centres -8, 3 and -15. From left to right the bars are
    // second, first and third place.
    for (const auto& bar : bars) {
        engine::RectTransform* rt =
            w.ui.Rect("podium", boards->transform(), {bar[0], bar[1] * 0.5f - 30.0f}, {30.0f, bar[1]});
        w.ui.Panel(*rt->gameObject(), s.chapterColors.front(), 6.0f);
    }
    // Nothing is captured, and without a popup manager the press does nothing.
    boards->onClick.AddListener(boards, [] {
        if (zentu::PopupManager* popups = ThePopupManager()) popups->Show(LeaderboardPopupId);
    });
    screen._boardsButton = boards->gameObject();

    engine::RectTransform* rt = w.ui.Rect("ProfileButton", home, {-400.0f, 800.0f}, {150.0f, 150.0f});
    // Assembled from a panel and a button, since its face is a picture and not a glyph. The radius
    // of 75, half of 150, makes it round, and the panel takes the presses.
    w.ui.Panel(*rt->gameObject(), s.wheelDisc, 75.0f, Presses::Taken);
    engine::RectTransform* picture = w.ui.Rect("Avatar", rt, {0.0f, 0.0f}, {132.0f, 132.0f});
    auto* image = picture->gameObject()->AddComponent<engine::Image>();
    image->raycastTarget = false;
    // The image is assigned only once the component exists, which is why Refresh tolerates an
    // empty one.
    rt->gameObject()->AddComponent<ProfilePicture>()->image = image;
    auto* profile = rt->gameObject()->AddComponent<engine::Button>();
    profile->onClick.AddListener(profile, [] {
        if (zentu::PopupManager* popups = ThePopupManager()) popups->Show(ProfilePopupId);
    });
    engine::RectTransform* badge = w.ui.Rect("NewAvatars", rt, {52.0f, 52.0f}, {44.0f, 44.0f});
    w.ui.Panel(*badge->gameObject(), {0.92f, 0.25f, 0.3f, 1.0f}, 22.0f);
    // The badge starts switched off.
    badge->gameObject()->SetActive(false);
    // Sits on the button and not on the badge: a behaviour on an inactive object would not run,
    // and so could not switch the badge back on.
    auto* indicator = rt->gameObject()->AddComponent<Glyphor::AvatarNewIndicatorComponent>();
    indicator->_notification = badge->gameObject();
}

}  // namespace scenes
