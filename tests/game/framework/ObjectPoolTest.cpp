/*
 * Checks two object pools that share a name, Glyphor::ObjectPool and zentu::ObjectPool, against
 * the same fixture scene and cell template. A free object is found by scanning the instances in
 * creation order, and a new one is made when none is free. In the Glyphor pool an object's own
 * active flag tells whether it is free, so outside code can free one by deactivating it. The zentu
 * pool can hide objects through a canvas group instead, and its static return call gets only the
 * object, with no pool named.
 */
#include "game/framework/zentu/ObjectPool.h"
#include "game/framework/glyphor/ObjectPool.h"

#include <memory>

#include <gtest/gtest.h>

#include "engine/backend/headless/TestHost.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/CanvasGroup.h"

namespace {

using engine::GameObject;

class Cell : public engine::Behaviour {};

// The callback builds one instance from an empty object. The tests look instances up again through
// Cell, so it has to be added here.
engine::Prefab CellTemplate() {
    return {"cell", [](GameObject& go) {
                go.AddComponent<engine::RectTransform>();
                go.AddComponent<Cell>();
            }};
}

// Members initialise in declaration order, which matters here: the host has to exist before any
// object is created, and the container needs root. The view stands in for the place where borrowed
// objects are shown.
struct ObjectPoolTest : ::testing::Test {
    engine::TestHost host;
    GameObject* root = GameObject::Create("Root");
    engine::Transform* container = Glyphor::ObjectPool::CreatePoolContainer(root->transform(), "pool");
    GameObject* view = GameObject::Create("View");
};

TEST_F(ObjectPoolTest, ReusesTheFirstFreeInstanceInCreationOrder) {
    Glyphor::ObjectPool pool(CellTemplate(), 3, container);
    ASSERT_EQ(pool.Instances().size(), 3u);
    for (GameObject* go : pool.Instances()) EXPECT_FALSE(go->activeSelf());
    GameObject* a = pool.GetObject(view->transform());
    GameObject* b = pool.GetObject(view->transform());
    GameObject* c = pool.GetObject(view->transform());
    EXPECT_EQ(b->transform()->parent(), view->transform());
    // The last object goes back before the first, so getting a next shows that creation order
    // decides, not the order of return.
    pool.ReturnObjectToPool(c);
    pool.ReturnObjectToPool(a);
    EXPECT_EQ(a->transform()->parent(), container);
    // Instances 0 and 2 free, 1 in use: instance 0 comes first.
    EXPECT_EQ(pool.GetObject(), a);
    EXPECT_TRUE(a->activeSelf());
    // Deactivated by someone else: free again.
    b->SetActive(false);
    // Instances 1 and 2 are both free now. The typed call hands out the lower one, b, and returns
    // its Cell; the plain call after it gets c, and the pool still holds 3.
    EXPECT_EQ(pool.GetObject<Cell>(), b->GetComponent<Cell>());
    EXPECT_EQ(pool.GetObject(), c);
    EXPECT_EQ(pool.Instances().size(), 3u);
}

TEST_F(ObjectPoolTest, GrowsWhenNothingIsFreeAndOnlyOwnFlagsCount) {
    // A starting size of 0 is allowed: the first request creates the first instance.
    Glyphor::ObjectPool pool(CellTemplate(), 0, container);
    EXPECT_TRUE(pool.Instances().empty());
    GameObject* first = pool.GetObject(view->transform());
    EXPECT_EQ(pool.Instances().size(), 1u);
    // Inactive only through its parent: still in use.
    view->SetActive(false);
    // The first object still has its own flag set, although its parent hides it. Testing
    // visibility in the hierarchy instead would hand the same object out twice.
    GameObject* second = pool.GetObject();
    EXPECT_NE(second, first);
    EXPECT_EQ(pool.Instances().size(), 2u);
    pool.ReturnAllObjectsToPool();
    for (GameObject* go : pool.Instances()) EXPECT_FALSE(go->activeSelf());
    // The raw pointer can't be used once the object is gone, while a Ref can still be asked and
    // then gives null. It has to be taken while the object is alive.
    engine::Ref<GameObject> firstRef(first);
    pool.DestroyAllObjects();
    EXPECT_TRUE(pool.Instances().empty());
    host.RunFrame();
    EXPECT_EQ(firstRef.Get(), nullptr);
}

TEST_F(ObjectPoolTest, InstanceDestroyedFromOutsideIsSkipped) {
    Glyphor::ObjectPool pool(CellTemplate(), 2, container);
    GameObject* first = pool.Instances()[0];
    // The pool isn't told about this. Its list had a live entry at index 0, which the next request
    // must pass over to reach the second instance.
    engine::Destroy(first);
    host.RunFrame();
    GameObject* got = pool.GetObject();
    ASSERT_NE(got, nullptr);
    EXPECT_TRUE(engine::IsAlive(got));
}

struct FrameworkPoolCase {
    zentu::PoolBehaviour behaviour;
};

TEST_F(ObjectPoolTest, FrameworkPoolHidesByEitherWayAndReportsCreation) {
    for (zentu::PoolBehaviour behaviour :
         {zentu::PoolBehaviour::Deactivate, zentu::PoolBehaviour::CanvasGroup}) {
        SCOPED_TRACE(static_cast<int>(behaviour));
        zentu::ObjectPool pool(CellTemplate(), 1, container, behaviour);
        // What counts as shown depends on the mode. With a canvas group the object must be active,
        // fully opaque and open to input, so losing any one of these counts as hidden.
        auto shown = [&](GameObject* go) {
            if (behaviour == zentu::PoolBehaviour::Deactivate) return go->activeSelf();
            auto* cg = go->GetComponent<engine::CanvasGroup>();
            return go->activeSelf() && cg->GetAlpha() == 1.0f && cg->interactable && cg->blocksRaycasts;
        };
        GameObject* premade = pool.Instances()[0];
        EXPECT_FALSE(shown(premade));
        EXPECT_TRUE(premade->GetComponent<zentu::PoolObject>()->isInPool);
        // Starts as true so that the false expected below can only come from the pool writing it.
        bool created = true;
        EXPECT_EQ(pool.GetObject(view->transform(), created), premade);
        EXPECT_FALSE(created);
        EXPECT_TRUE(shown(premade));
        // The single premade instance is in use, so this request has to grow the pool and set the
        // flag to true.
        GameObject* extra = pool.GetObject(created);
        EXPECT_TRUE(created);
        EXPECT_NE(extra, premade);
        zentu::ObjectPool::ReturnObjectToPool(premade);
        EXPECT_FALSE(shown(premade));
        EXPECT_EQ(premade->transform()->parent(), container);
        EXPECT_EQ(pool.GetObject<Cell>(), premade->GetComponent<Cell>());
        // Unlike the Glyphor pool, this one leaves the borrowed object alive and takes only its
        // PoolObject component away. The frame lets the removal finish before the check.
        pool.DestroyAllObjects();
        host.RunFrame();
        EXPECT_TRUE(engine::IsAlive(premade));
        EXPECT_EQ(premade->GetComponent<zentu::PoolObject>(), nullptr);
    }
}

TEST_F(ObjectPoolTest, ReturningAnObjectOfNoPoolWarnsAndAnOutlivedPoolIsForgotten) {
    engine::LogCapture log;
    zentu::ObjectPool::ReturnObjectToPool(view);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "[ObjectPool]"));
    EXPECT_TRUE(log.Contains("View"));
    GameObject* orphan = nullptr;
    {
        // The pool ends with this block while its object is still lent out, and the object lives
        // on under the view.
        zentu::ObjectPool pool(CellTemplate(), 1, container);
        orphan = pool.GetObject(view->transform());
    }
    // Without this, the warning logged for the view would satisfy the next check.
    log.Clear();
    zentu::ObjectPool::ReturnObjectToPool(orphan);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "[ObjectPool]"));
    EXPECT_TRUE(orphan->activeSelf());
}

TEST_F(ObjectPoolTest, ContainersOfTheTwoPools) {
    EXPECT_EQ(container->parent(), root->transform());
    EXPECT_EQ(container->gameObject()->name(), "pool");
    EXPECT_TRUE(container->gameObject()->activeSelf());
    // The zentu container starts inactive, while the Glyphor one above is active.
    engine::Transform* hidden = zentu::ObjectPool::CreatePoolContainer(root->transform(), "pool_container");
    EXPECT_EQ(hidden->parent(), root->transform());
    EXPECT_FALSE(hidden->gameObject()->activeSelf());
}

}  // namespace
