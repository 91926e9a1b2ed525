/*
 * Checks the transform hierarchy: world and local values, sibling order, reparenting, and
 * rectangle layout from anchors, pivot and offsets. Scenes are built by hand on a headless host
 * and compared with worked-out numbers, with a small tolerance where rotation or division is
 * involved. Getters are read straight after setters with no frame in between, so changes have to
 * show at once.
 */
#include <gtest/gtest.h>

#include "engine/backend/headless/TestHost.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"

using engine::GameObject;
using engine::Rect;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

namespace {

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// Creates the object with its plain transform and then swaps in a RectTransform, which keeps the
// parent. A null parent makes a root. While both anchors sit on one point, the size delta is the
// size itself.
RectTransform* MakeRect(const char* name, engine::Transform* parent, Vector2 size) {
    auto* rt = GameObject::Create(name, parent)->AddComponent<RectTransform>();
    rt->SetSizeDelta(size);
    return rt;
}

}  // namespace

TEST(Transform, WorldPositionRotationAndScaleThroughTheHierarchy) {
    engine::TestHost host;
    auto* parent = GameObject::Create("P")->transform();
    parent->SetLocalPosition({10, 0, 0});
    parent->SetLocalEulerAngles({0, 0, 90});
    parent->SetLocalScale({2, 2, 2});
    auto* child = GameObject::Create("C", parent)->transform();
    child->SetLocalPosition({1, 0, 0});

    // Scale, then rotation, then translation: (1,0,0) doubles to (2,0,0), turns by 90 degrees to
    // (0,2,0) and moves to (10,2,0).
    ExpectNear(child->position(), {10, 2, 0});
    EXPECT_NEAR(child->eulerAngles().z, 90.0f, 1e-3f);
    ExpectNear(child->lossyScale(), {2, 2, 2});
    ExpectNear(parent->InverseTransformPoint(child->position()), {1, 0, 0});

    child->SetPosition({10, 4, 0});
    // The same steps backwards: the offset (0,4,0) turns back to (4,0,0) and halves to (2,0,0).
    ExpectNear(child->localPosition(), {2, 0, 0});

    // keepWorld leaves the object where it is; without it the local values stay.
    child->SetParent(nullptr, true);
    ExpectNear(child->position(), {10, 4, 0});
    ExpectNear(child->localScale(), {2, 2, 2});
    child->SetParent(parent, false);
    // The old world position is now read as a local one, so the object has moved in the world.
    ExpectNear(child->localPosition(), {10, 4, 0});
}

TEST(Transform, SiblingOrderAndRefusedCycles) {
    engine::TestHost host;
    auto* root = GameObject::Create("Root")->transform();
    auto* a = GameObject::Create("A", root)->transform();
    auto* b = GameObject::Create("B", root)->transform();
    auto* c = GameObject::Create("C", root)->transform();
    // The order goes from A, B, C to B, C, A.
    a->SetAsLastSibling();
    EXPECT_EQ(root->GetChild(0), b);
    EXPECT_EQ(root->GetChild(2), a);
    // A negative index is held at 0, giving A, B, C again.
    a->SetSiblingIndex(-5);
    EXPECT_EQ(a->GetSiblingIndex(), 0);
    c->SetSiblingIndex(1);
    EXPECT_EQ(root->GetChild(1), c);
    // An index past the last child gives null instead of failing.
    EXPECT_EQ(root->GetChild(3), nullptr);

    engine::LogCapture log;
    // A is a child of root, so this would close a loop. The call logs an error and leaves both
    // links as they were.
    root->SetParent(a);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "descendant"));
    EXPECT_EQ(root->parent(), nullptr);
    EXPECT_EQ(a->root(), root);

    // Reparenting into an inactive parent deactivates in the hierarchy.
    a->gameObject()->SetActive(false);
    b->SetParent(a);
    EXPECT_FALSE(b->gameObject()->activeInHierarchy());
    // The path is followed through A although A is inactive.
    EXPECT_EQ(root->Find("A/B"), b);
}

TEST(RectTransform, LayoutInsideTheParentRect) {
    engine::TestHost host;
    // Parent 400 x 200 with a centred pivot: its rect runs from (-200,-100) to (200,100).
    auto* parent = MakeRect("Parent", nullptr, {400, 200});

    // The expected rect is in the child's own space with the pivot as origin; localPosition is
    // where that pivot lies relative to the parent's pivot.
    struct Case {
        const char* what;
        Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        Rect rect;
        Vector3 localPosition;
    };
    const Case cases[] = {
        {"centred fixed size",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {100, 50},
         {-50, -25, 100, 50},
         {0, 0, 0}},
        {"stretched with margins",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-20, -40},
         {-190, -80, 380, 160},
         {0, 0, 0}},
        {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 5}, {50, 50}, {0, 0, 50, 50}, {-190, -95, 0}},
        {"top strip", {0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {0, 30}, {-200, -30, 400, 30}, {0, 90, 0}},
        {"right half, pivot right",
         {0.5f, 0},
         {1, 1},
         {1, 0.5f},
         {0, 0},
         {0, 0},
         {-200, -100, 200, 200},
         {200, 0, 0}},
    };
    // Size is the anchor span plus sizeDelta: the stretched case gives 400 - 20 by 200 - 40, so
    // 380 by 160. For the top strip the anchors lie at y = 100 and the position of -10 puts the
    // pivot at 90; with the pivot on the upper edge the rect runs from -30 to 0.
    for (const Case& c : cases) {
        // Earlier children stay under the parent, which does no harm because each is laid out
        // against the parent's rect alone.
        SCOPED_TRACE(c.what);
        auto* rt = MakeRect("Child", parent, c.sizeDelta);
        rt->SetAnchorMin(c.anchorMin);
        rt->SetAnchorMax(c.anchorMax);
        rt->SetPivot(c.pivot);
        rt->SetAnchoredPosition(c.anchoredPosition);
        EXPECT_EQ(rt->rect(), c.rect);
        ExpectNear(rt->localPosition(), c.localPosition);
    }
}

TEST(RectTransform, OffsetsSizeAndCornersFollowTheParent) {
    engine::TestHost host;
    auto* parent = MakeRect("Parent", nullptr, {400, 200});
    auto* rt = MakeRect("Child", parent, {0, 0});
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({1, 1});
    rt->SetOffsetMin({10, 20});
    // A negative upper offset pulls the edge inwards: 400 - 10 - 30 leaves 360 and 200 - 20 - 40
    // leaves 140.
    rt->SetOffsetMax({-30, -40});
    EXPECT_EQ(rt->offsetMin(), Vector2(10, 20));
    EXPECT_EQ(rt->offsetMax(), Vector2(-30, -40));
    EXPECT_EQ(rt->rect().size(), Vector2(360, 140));

    Vector3 corners[4];
    // Corner 0 is bottom left and corner 2 is top right. The parent's rect starts at (-200,-100),
    // so the offsets (10,20) put corner 0 at (-190,-80).
    rt->GetWorldCorners(corners);
    ExpectNear(corners[0], {-190, -80, 0});
    ExpectNear(corners[2], {170, 60, 0});

    // A stretched child follows its parent's size change.
    parent->SetSizeDelta({800, 200});
    EXPECT_EQ(rt->rect().size(), Vector2(760, 140));
    // True selects the width. The anchors still span 800, so the size delta has to become -700 to
    // leave 100.
    rt->SetSizeWithCurrentAnchors(true, 100);
    EXPECT_EQ(rt->rect().width, 100.0f);

    // Moving by world position moves the anchored position, and survives reparenting with keepWorld.
    rt->SetPosition({0, 0, 0});
    ExpectNear(rt->position(), {0, 0, 0});
    auto* other = MakeRect("Other", nullptr, {100, 100});
    // Away from the origin, so keeping the world position forces a new anchored position.
    other->SetLocalPosition({50, 50, 0});
    rt->SetParent(other, true);
    ExpectNear(rt->position(), {0, 0, 0});
}

TEST(RectTransform, ReplacesThePlainTransformInPlace) {
    engine::TestHost host;
    GameObject* go = GameObject::Create("UI");
    GameObject* child = GameObject::Create("Child", go->transform());
    go->transform()->SetLocalScale({2, 2, 2});
    // Scale and child are set up before the swap, so the new component has to take them over.
    auto* rt = go->AddComponent<RectTransform>();
    EXPECT_EQ(go->transform(), rt);
    EXPECT_EQ(go->GetComponents<engine::Transform>().size(), 1u);
    EXPECT_EQ(rt->localScale(), Vector3(2, 2, 2));
    // The child's link has to point to the new component and not to the one it replaced.
    EXPECT_EQ(child->transform()->parent(), rt);
    EXPECT_EQ(go->AddComponent<RectTransform>(), rt) << "a second one is the same one";
}
