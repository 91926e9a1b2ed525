/*
 * Builds the HUD button and the event popup by hand and checks what they show for given bottle
 * counts. The manager owns the counts; the button follows them through OnProgressUpdated and skips
 * updates while its screen is hidden, and the popup reads them when shown or when UpdateUI is
 * called. Both are wired while inactive and then activated, so their start-up code finds its
 * references set.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/eco/UIBottleComponent.h"
#include "game/eco/VuzoEcoButtonComponent.h"
#include "game/eco/VuzoEcoPopup.h"
#include "game/framework/Screen.h"
#include "tests/game/eco/EcoFixture.h"

namespace {

// One colour per bottle, in bottle order. The HUD takes the list itself, while the popup test
// gives it to the manager.
const std::vector<engine::Color> colours = {{0.1f, 0.2f, 0.9f, 1.0f},
                                            {0.2f, 0.8f, 0.8f, 1.0f},
                                            {0.9f, 0.4f, 0.2f, 1.0f},
                                            {0.5f, 0.7f, 0.2f, 1.0f},
                                            {0.9f, 0.3f, 0.6f, 1.0f}};

class VuzoEcoViewsTest : public EcoFixture {
protected:
    engine::GameObject* Rect(const std::string& name, engine::Transform* parent = nullptr) {
        engine::GameObject* go = engine::GameObject::Create(name, parent);
        go->AddComponent<engine::RectTransform>();
        return go;
    }
    /// The HUD button on a game screen, as the scene builds it.
    VuzoEcoButtonComponent* Hud() {
        engine::GameObject* screenObject = Rect("game");
        screenObject->AddComponent<engine::CanvasGroup>();
        screen = screenObject->AddComponent<zentu::Screen>();
        engine::GameObject* go = Rect("VuzoEcoButton", screenObject->transform());
        // Adding the component to an active object could start it before the fields below are set.
        go->SetActive(false);
        auto* hud = go->AddComponent<VuzoEcoButtonComponent>();
        hud->gameScreen = screen;
        hud->buttonGroup = go->AddComponent<engine::CanvasGroup>();
        hud->button = go->AddComponent<engine::Button>();
        hud->fillImage = Rect("fill", go->transform())->AddComponent<engine::Image>();
        hud->fillImageBg = Rect("bg", go->transform())->AddComponent<engine::Image>();
        hud->fillImageRing = Rect("ring", go->transform())->AddComponent<engine::Image>();
        hud->vfxBottleCompleted = Rect("done", go->transform());
        hud->vfxAllCompleted = Rect("all", go->transform());
        hud->fillColors = colours;
        go->SetActive(true);
        // Gives the start-up code several frames to finish, including hiding the button when the
        // event is off.
        host->RunFrames(10);
        return hud;
    }
    // Null until Hud() runs. The scene owns the object; this is a plain pointer to it.
    zentu::Screen* screen = nullptr;
};

TEST_F(VuzoEcoViewsTest, WhileTheEventIsOffTheHudButtonIsHiddenAndListensToNothing) {
    VuzoEcoManager* eco = MakeManager();
    VuzoEcoButtonComponent* hud = Hud();
    EXPECT_FALSE(hud->gameObject()->activeSelf());
    EXPECT_FALSE(hud->buttonGroup->blocksRaycasts);
    // A hidden button must not stay subscribed, or progress would still drive its refresh and
    // animation.
    EXPECT_FALSE(eco->OnProgressUpdated.HasSubscribers());
}

TEST_F(VuzoEcoViewsTest, TheHudFollowsTheBottlesAndWaitsWhileItsScreenIsHidden) {
    Tovo::Firebase_RemoteConfig::VUZO_LEVELSPERBOTTLE_LIST = "4";
    // The event has to be on before Hud() activates the button, which otherwise hides itself and
    // does not subscribe.
    VuzoEcoManager::SetIsVuzoEcoActive(true);
    VuzoEcoManager* eco = MakeManager();
    VuzoEcoButtonComponent* hud = Hud();
    ASSERT_TRUE(hud->gameObject()->activeSelf());
    eco->AddProgress(1);
    // One unit of four: 1 / 4 = 0.25.
    EXPECT_FLOAT_EQ(hud->fillImage->GetFillAmount(), 0.25f);
    EXPECT_EQ(hud->fillImage->GetColor(), colours[0]);
    EXPECT_EQ(hud->fillImageRing->GetColor(), VuzoEcoRules::DarkTint(colours[0]));
    EXPECT_TRUE(engine::Tweens::IsTweening(hud->transform())) << "the button punches";
    // Half a second is enough for the punch to end, and the scale must come back to exactly one so
    // that repeated punches do not add up.
    host->RunFor(0.5f);
    EXPECT_EQ(hud->transform()->localScale(), engine::Vector3::one());

    // Zero alpha is what makes the screen count as hidden here; the button's object stays active.
    // The manager still counts the unit, so its count and the shown fill differ until OnShow.
    screen->GetComponent<engine::CanvasGroup>()->SetAlpha(0.0f);
    eco->AddProgress(1);
    EXPECT_FLOAT_EQ(hud->fillImage->GetFillAmount(), 0.25f) << "hidden: no refresh";
    EXPECT_FALSE(engine::Tweens::IsTweening(hud->transform()));
    screen->GetComponent<engine::CanvasGroup>()->SetAlpha(1.0f);
    screen->OnShow();
    EXPECT_FLOAT_EQ(hud->fillImage->GetFillAmount(), 0.5f) << "the next showing refreshes";

    // The bottle already holds 2, so these two units bring it to 4 and fill it.
    eco->AddProgress(2);
    EXPECT_TRUE(hud->vfxBottleCompleted->activeSelf()) << "Water is full";
    eco->SetBottleCollectedByType({4, 4, 4, 4, 3});
    // With every bottle full the current index stays at 4, so the button keeps the last colour and
    // a full fill instead of moving on to an empty bottle.
    eco->AddProgress(1);
    EXPECT_FLOAT_EQ(hud->fillImage->GetFillAmount(), 1.0f);
    EXPECT_EQ(hud->fillImage->GetColor(), colours[4]);
    EXPECT_TRUE(hud->vfxAllCompleted->activeSelf());

    // A colour list shorter than the bottles shows white rather than reading past its end.
    hud->fillColors.resize(2);
    // The current bottle is index 4 and the list now has two colours.
    hud->UpdateUI();
    EXPECT_EQ(hud->fillImage->GetColor(), (engine::Color{1.0f, 1.0f, 1.0f, 1.0f}));
}

TEST_F(VuzoEcoViewsTest, TheEventPopupShowsEveryBottleAndOpensTheClaimWhenAllAreFull) {
    Tovo::Firebase_RemoteConfig::VUZO_LEVELSPERBOTTLE_LIST = "8";
    VuzoEcoManager* eco = MakeManager();
    eco->bottleColors = colours;
    eco->SetBottleCollectedByType({8, 1, 0, 0, 0});
    engine::GameObject* go = Rect("dotsecoEvent");
    go->SetActive(false);
    auto* popup = go->AddComponent<VuzoEcoPopup>();
    // Labels and bottles are matched to the counts by index, so both lists need five entries.
    for (int k = 0; k < 5; ++k) {
        popup->bottleListPercentText.emplace_back(Rect("t", go->transform())->AddComponent<engine::Text>());
        engine::GameObject* b = Rect("b", go->transform());
        auto* bottle = b->AddComponent<UIBottleComponent>();
        bottle->bottleMask = b->AddComponent<engine::Image>();
        popup->UIBottleList.emplace_back(bottle);
    }
    popup->elementProgressText = Rect("p", go->transform())->AddComponent<engine::Text>();
    popup->claimButton = Rect("claim", go->transform())->AddComponent<engine::Button>();
    go->SetActive(true);
    popup->Show();
    host->RunFrame();
    EXPECT_EQ(popup->bottleListPercentText[0]->GetText(), "100%");
    // 1 of 8 is 12.5 percent, which rounds to the even 12.
    EXPECT_EQ(popup->bottleListPercentText[1]->GetText(), "12%");
    EXPECT_EQ(popup->elementProgressText->GetText(), "Wind 12%");
    EXPECT_FLOAT_EQ(popup->UIBottleList[0]->Level(), 1.0f);
    EXPECT_FLOAT_EQ(popup->UIBottleList[2]->Level(), 0.0f) << "an empty bottle sits at its empty level";
    // The level is built from the rounded percentage: 0.05 + 0.12 * 0.95 = 0.164. The unrounded
    // 12.5 percent would give 0.16875, well outside the tolerance.
    EXPECT_NEAR(popup->UIBottleList[1]->Level(), 0.05f + 0.12f * 0.95f, 1e-5f) << "any liquid starts at 0.05";
    EXPECT_FALSE(popup->claimButton->GetInteractable());

    eco->SetBottleCollectedByType({8, 8, 8, 8, 8});
    popup->UpdateUI();
    EXPECT_TRUE(popup->claimButton->GetInteractable());

    // Lists of another length keep the old texts.
    popup->bottleListPercentText.pop_back();
    eco->SetBottleCollectedByType({0, 0, 0, 0, 0});
    engine::LogCapture log;
    popup->UpdateUI();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Tovo. LISTS MUST MATCH COUNT"));
    // The first count is now 0, so the old "100%" shows that the update stopped before writing any
    // label.
    EXPECT_EQ(popup->bottleListPercentText[0]->GetText(), "100%");
}

}  // namespace
