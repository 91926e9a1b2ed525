/*
 * Covers two small UI components with hand-counted time: a button wrapper that drops clicks during
 * a cooldown, and a sprite flipbook that can loop, stop or hide itself at its end. Both tests set
 * the component up, run a first frame, then compare events and visible state after exact steps.
 */
#include "game/framework/OnClickWithCooldownComponent.h"
#include "game/framework/UISpriteAnimation.h"

#include <memory>

#include <gtest/gtest.h>

#include "engine/backend/headless/TestHost.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace {

using engine::GameObject;

TEST(OnClickWithCooldownComponentTest, SecondClickWithinTheCooldownIsIgnored) {
    engine::TestHost host;
    GameObject* go = GameObject::Create("Button");
    go->AddComponent<engine::RectTransform>();
    auto* button = go->AddComponent<engine::Button>();
    auto* cooldown = go->AddComponent<OnClickWithCooldownComponent>();
    int clicks = 0, rested = 0;
    cooldown->OnClickActions.AddListener([&] { ++clicks; });
    cooldown->OnCooldown.AddListener([&] { ++rested; });
    host.RunFrame(0.5f);
    button->onClick.Invoke();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button->GetInteractable());
    // The event is raised directly although the button is not interactable, so the component has
    // to drop this click itself.
    host.RunFrames(2, 0.5f);  // 1 s later
    button->onClick.Invoke();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button->GetInteractable());
    // Only 1 s after the ignored click, but 2 s after the accepted one: an ignored click does not
    // restart the cooldown.
    host.RunFrames(2, 0.5f);  // 2 s after the first click
    EXPECT_TRUE(button->GetInteractable());
    EXPECT_EQ(rested, 1);
    host.RunFrame(0.5f);
    button->onClick.Invoke();
    EXPECT_EQ(clicks, 2);
}

TEST(UISpriteAnimationTest, NonLoopingRunCompletesRightAfterItsLastFrameAndStopShowsOneMore) {
    engine::TestHost host;
    GameObject* go = GameObject::Create("Flip");
    go->AddComponent<engine::RectTransform>();
    auto* image = go->AddComponent<engine::Image>();
    auto* anim = go->AddComponent<UISpriteAnimation>();
    for (int i = 0; i < 3; ++i) {
        auto s = std::make_shared<engine::Sprite>();
        s->name = "f" + std::to_string(i);
        anim->m_SpriteArray.push_back(s);
    }
    anim->m_Image = image;
    anim->m_Speed = 0.25f;
    anim->bLoop = false;
    anim->bHideOnComplete = true;
    int done = 0;
    anim->AnimComplete.AddListener([&] { ++done; });
    host.RunFrame(0.01f);  // starts
    // Sprites advance once per 0.25 s, and the first step shows f0, so two steps reach f1 and a
    // third reaches f2 and completes.
    host.RunFrames(2, 0.25f);
    EXPECT_EQ(image->GetSprite()->name, "f1");
    EXPECT_EQ(done, 0);
    host.RunFrame(0.25f);
    EXPECT_EQ(image->GetSprite()->name, "f2");
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(go->activeSelf());

    // Completing with bHideOnComplete switched the object off, so it has to be active again before
    // the second run.
    go->SetActive(true);
    anim->bLoop = true;
    anim->bHideOnComplete = false;
    anim->Func_PlayUIAnim();  // goes on from the first frame again (index past the end)
    host.RunFrame(0.25f);
    EXPECT_EQ(image->GetSprite()->name, "f0");
    anim->Func_StopUIAnim();
    // The stop lets one more step through, from f0 to f1; the four frames after it change nothing.
    host.RunFrame(0.25f);
    EXPECT_EQ(image->GetSprite()->name, "f1");
    EXPECT_EQ(done, 2);
    host.RunFrames(4, 0.25f);
    EXPECT_EQ(image->GetSprite()->name, "f1");
}

}  // namespace
