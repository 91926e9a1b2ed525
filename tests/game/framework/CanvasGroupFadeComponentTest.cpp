/*
 * Runs child-by-child canvas group fades and an endless group cycle on a headless host, advancing
 * time by hand so that alphas can be checked at exact moments. A fader is given a parent, a fade
 * length, a step length and callbacks; a start call sets the fades going and RunFrame moves them
 * on. Between frames the tests read the children's alphas and the callback counts. Where a frame
 * is as long as the fade, 0.25 s, it carries a tile from one end to the other.
 */
#include "game/framework/CanvasGroupFadeComponent.h"

#include <vector>

#include <gtest/gtest.h>

#include "engine/backend/headless/TestHost.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"

namespace {

using engine::GameObject;
using Dir = FadeCanvasGroupFadeComponents::Directions;

// Members are built in the order written, so the host exists before the objects created after it.
// The two counters tell one completion call from none or two.
struct FadeTest : ::testing::Test {
    engine::TestHost host;
    GameObject* parent = GameObject::Create("Tiles");
    FadeCanvasGroupFadeComponents* fader =
        GameObject::Create("Fader")->AddComponent<FadeCanvasGroupFadeComponents>();
    int inDone = 0, outDone = 0;

    void SetUp() override {
        fader->parentComponent = parent;
        fader->fadetime = 0.25f;
        fader->stepTime = 0.25f;
        fader->FadeInComplete = [this] { ++inDone; };
        fader->FadeOutComplete = [this] { ++outDone; };
    }
    // Without the fade component the tile is a child that the fader has to pass over.
    engine::CanvasGroup* AddTile(bool withFade = true) {
        GameObject* tile = GameObject::Create("Tile", parent->transform());
        auto* cg = tile->AddComponent<engine::CanvasGroup>();
        if (withFade) tile->AddComponent<CanvasGroupFadeComponent>();
        return cg;
    }
};

TEST_F(FadeTest, ParentWithoutChildrenCompletesAtOnce) {
    // No frame is run: with nothing to fade, the callback has to come from inside this call.
    fader->StartFadeInChildren(Dir::TopToBottom);
    EXPECT_EQ(inDone, 1);
}

TEST_F(FadeTest, SteppedOrdersStartOneChildPerStepAndSkipDisabledOnes) {
    struct Case {
        Dir dir;
        std::vector<int> firstMoving;  // tiles whose fade has begun after one step
    };
    for (const Case& c : {Case{Dir::TopToBottom, {0}}, Case{Dir::BottomToTop, {3}}}) {
        SCOPED_TRACE(static_cast<int>(c.dir));
        engine::TestHost h;
        GameObject* p = GameObject::Create("Tiles");
        auto* f = GameObject::Create("Fader")->AddComponent<FadeCanvasGroupFadeComponents>();
        f->parentComponent = p;
        f->fadetime = 0.25f;
        f->stepTime = 0.25f;
        int done = 0;
        f->FadeInComplete = [&] { ++done; };
        std::vector<engine::CanvasGroup*> tiles;
        for (int i = 0; i < 4; ++i) {
            GameObject* tile = GameObject::Create("Tile", p->transform());
            tiles.push_back(tile->AddComponent<engine::CanvasGroup>());
            auto* fade = tile->AddComponent<CanvasGroupFadeComponent>();
            if (i == 1) fade->SetEnabled(false);
        }
        h.RunFrame(0.01f);
        f->StartFadeInChildren(c.dir);
        EXPECT_EQ(tiles[1]->GetAlpha(), 1.0f);  // disabled: neither faded nor counted
        // Tiles 0, 2 and 3 take part. From the top, tile 0 is at 1 after this frame, the other two
        // follow a step apart and the callback comes one step later, three frames in all. Counting
        // the disabled tile 1 would add a fourth.
        h.RunFrame(0.25f);
        for (int i : c.firstMoving) EXPECT_EQ(tiles[static_cast<std::size_t>(i)]->GetAlpha(), 1.0f);
        h.RunFrame(0.25f);
        EXPECT_EQ(done, 0);
        h.RunFrame(0.25f);
        EXPECT_EQ(done, 1);  // a step after the third fade started
        for (int i : {0, 2, 3}) EXPECT_EQ(tiles[static_cast<std::size_t>(i)]->GetAlpha(), 1.0f);
    }
}

TEST_F(FadeTest, FadeOutWithStoredNoneFadesAllTogetherAndCompletesNextFrame) {
    std::vector<engine::CanvasGroup*> tiles{AddTile(), AddTile(), AddTile()};
    host.RunFrame(0.01f);
    fader->direction = Dir::None;
    fader->StartFadeOutChildren(Dir::None);
    for (auto* t : tiles) EXPECT_TRUE(engine::Tweens::IsTweening(t));
    EXPECT_EQ(outDone, 0);
    // Half of the 0.25 s fade. The callback comes while the tiles are still on their way, so for
    // this direction it does not mean that the alphas have reached 0.
    host.RunFrame(0.125f);
    EXPECT_EQ(outDone, 1);
    for (auto* t : tiles) EXPECT_NEAR(t->GetAlpha(), tiles[0]->GetAlpha(), 1e-6f);
    host.RunFrame(0.125f);
    for (auto* t : tiles) EXPECT_EQ(t->GetAlpha(), 0.0f);
}

TEST_F(FadeTest, RandomOrderFadesEveryChildOnce) {
    std::vector<engine::CanvasGroup*> tiles{AddTile(), AddTile(), AddTile(), AddTile(false)};
    host.RunFrame(0.01f);
    // The order is random, so only the end state and the single callback can be checked.
    fader->StartFadeInChildren(Dir::Random);
    EXPECT_EQ(fader->direction, Dir::Random);
    host.RunFrames(4, 0.25f);
    EXPECT_EQ(inDone, 1);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(tiles[static_cast<std::size_t>(i)]->GetAlpha(), 1.0f);
    EXPECT_EQ(tiles[3]->GetAlpha(), 1.0f);  // no fade component: untouched
    fader->SetAlpha(0.3f);
    EXPECT_NEAR(tiles[0]->GetAlpha(), 0.3f, 1e-6f);
    EXPECT_EQ(tiles[3]->GetAlpha(), 1.0f);
}

TEST(CanvasGroupCyclerTest, ThreeGroupsStartEveryThirdOfTheRoundAndStopWhenDisabled) {
    engine::TestHost host;
    GameObject* parent = GameObject::Create("Cards");
    std::vector<engine::CanvasGroup*> groups;
    for (int i = 0; i < 3; ++i)
        groups.push_back(
            GameObject::Create("Card", parent->transform())->AddComponent<engine::CanvasGroup>());
    GameObject::Create("NoGroup", parent->transform());
    GameObject* holder = GameObject::Create("Cycler");
    // Inactive while the fields are set, because the cycler gathers its groups on activation. The
    // child without a canvas group is left out, hence 3 and not 4.
    holder->SetActive(false);
    auto* cycler = holder->AddComponent<CanvasGroupCycler>();
    cycler->canvasGroupParent = parent->transform();
    cycler->timeIn = 0.25f;
    cycler->timeOut = 0.25f;
    cycler->totalTime = 1.5f;
    holder->SetActive(true);
    ASSERT_EQ(cycler->canvasGroups.size(), 3u);
    // 1.5 s over three groups is one start every 0.5 s, or every second sample. A group is at 1
    // for a single sample, so those in between read -1.
    std::vector<int> started;  // which group is rising, sampled every 0.25 s
    for (int i = 0; i < 12; ++i) {
        host.RunFrame(0.25f);
        int rising = -1;
        for (int g = 0; g < 3; ++g)
            if (groups[static_cast<std::size_t>(g)]->GetAlpha() == 1.0f) rising = g;
        started.push_back(rising);
    }
    // A group started inside a frame moves in that frame; after the first, one starts every 0.5 s.
    EXPECT_EQ(started, (std::vector<int>{0, 1, -1, 2, -1, 0, -1, 1, -1, 2, -1, 0}));
    engine::LogCapture log;
    holder->SetActive(false);
    EXPECT_TRUE(log.Contains("Cancellation requested."));
    for (auto* g : groups) EXPECT_FALSE(engine::Tweens::IsTweening(g));
    // Group 0 was the last to start, and the index already names the one that follows. It outlives
    // the deactivation.
    EXPECT_EQ(cycler->currentIndex, 1);
    holder->SetActive(true);  // goes on with the next group
    host.RunFrame(0.25f);
    EXPECT_EQ(groups[1]->GetAlpha(), 1.0f);
}

}  // namespace
