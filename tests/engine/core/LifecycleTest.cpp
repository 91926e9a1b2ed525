/*
 * Fixes the order in which the engine wakes, starts, updates and tears down objects, and what
 * handles, lookups and scene calls give at each point. Tests build a small tree in a TestHost,
 * drive it by frames or direct calls, and compare a journal that Probe behaviours fill with their
 * label and the hook that ran. Clearing the journal marks the start of a new phase, so a check
 * sees only what came after. Destroying an object is queued and shows its effect only once a frame
 * has run, while unloading a scene acts at once.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/backend/headless/TestHost.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "tests/engine/core/Probe.h"

using engine::GameObject;
using engine::LoadSceneMode;
using engine::SceneManager;
using enginetest::Probe;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Keeps the matching lines in journal order. The match is on any part of the line, so "Update"
// also picks LateUpdate, and an object's label works as well as a hook.
std::vector<std::string> Filter(const std::vector<std::string>& journal, std::string_view hook) {
    std::vector<std::string> out;
    for (const auto& line : journal)
        if (line.find(hook) != std::string::npos) out.push_back(line);
    return out;
}

}  // namespace

TEST(Lifecycle, SceneLoadWakesEverythingBeforeAnyStartAndStartsBeforeUpdate) {
    std::vector<std::string> journal;  // outlives the host, whose teardown still reports
    engine::TestHost host;
    // The builder runs when the scene is loaded, not here. It holds the test's locals by
    // reference, so they must still exist at that time.
    SceneManager::Register("Main", [&](engine::Scene&) {
        GameObject* a = GameObject::Create("A");
        a->AddComponent<Probe>(&journal, "A");
        GameObject* b = GameObject::Create("B", a->transform());
        auto* probe = b->AddComponent<Probe>(&journal, "B");
        // Inside a builder nothing wakes yet, so a sibling added later is already there in Awake.
        EXPECT_THAT(journal, IsEmpty());
        // Setting the callback after AddComponent is early enough, because waking waits until the
        // builder has returned.
        probe->onAwake = [&journal] { journal.push_back(GameObject::Find("C") ? "B.sees C" : "B.misses C"); };
        GameObject::Create("C")->AddComponent<Probe>(&journal, "C");
    });

    ASSERT_NE(SceneManager::LoadScene("Main"), nullptr);
    // Waking goes object by object down the tree, with Awake and OnEnable together, and leaves
    // Start to the first frame.
    EXPECT_THAT(journal, ElementsAre("A.Awake", "A.OnEnable", "B.Awake", "B.sees C", "B.OnEnable", "C.Awake",
                                     "C.OnEnable"));
    journal.clear();
    host.RunFrames(2);
    // The first frame finishes the Starts before any Update, and the Updates before any
    // LateUpdate. The second frame has no Start, as a behaviour gets it once.
    EXPECT_THAT(journal, ElementsAre("A.Start", "B.Start", "C.Start", "A.Update", "B.Update", "C.Update",
                                     "A.LateUpdate", "B.LateUpdate", "C.LateUpdate", "A.Update", "B.Update",
                                     "C.Update", "A.LateUpdate", "B.LateUpdate", "C.LateUpdate"));

    // A single load tears the old scene down root by root: each subtree's OnDisable, then its OnDestroy.
    journal.clear();
    SceneManager::Register(
        "Next", [&](engine::Scene&) { GameObject::Create("N")->AddComponent<Probe>(&journal, "N"); });
    SceneManager::LoadScene("Next");
    // N wakes only after the last OnDestroy of the old scene, so its Awake cannot count on finding
    // objects from there.
    EXPECT_THAT(journal, ElementsAre("A.OnDisable", "B.OnDisable", "A.OnDestroy", "B.OnDestroy",
                                     "C.OnDisable", "C.OnDestroy", "N.Awake", "N.OnEnable"));
    EXPECT_EQ(GameObject::Find("A"), nullptr);
    EXPECT_EQ(SceneManager::sceneCount(), 1);
}

TEST(Lifecycle, ActivationChangesRaiseEnableAndDisableAndWakeLazily) {
    std::vector<std::string> journal;  // outlives the host, whose teardown still reports
    engine::TestHost host;
    GameObject* parent = GameObject::Create("P");
    GameObject* child = GameObject::Create("Child", parent->transform());
    // Must come before AddComponent, which would otherwise wake the probe straight away.
    child->SetActive(false);
    auto* probe = child->AddComponent<Probe>(&journal, "C");
    EXPECT_THAT(journal, IsEmpty()) << "an inactive object does not wake";

    // The first activation brings Awake and OnEnable; later ones bring OnEnable alone.
    child->SetActive(true);
    parent->SetActive(false);
    // Switching the parent changes the child's effective state but not its own flag, which is why
    // the child comes back together with the parent.
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    parent->SetActive(true);
    probe->SetEnabled(false);
    parent->SetActive(false);  // already disabled: nothing to report
    parent->SetActive(true);
    probe->SetEnabled(true);
    // The first pair is the wake-up, the second comes from the parent going off and on, and the
    // third from the component's own switch.
    EXPECT_THAT(journal, ElementsAre("C.Awake", "C.OnEnable", "C.OnDisable", "C.OnEnable", "C.OnDisable",
                                     "C.OnEnable"));

    journal.clear();
    // No frame has run yet, so Start is still due. Disabling the probe now shows that Start is put
    // off and not lost.
    probe->SetEnabled(false);
    host.RunFrames(1);
    EXPECT_THAT(Filter(journal, "Start"), IsEmpty()) << "a disabled behaviour does not start";
    probe->SetEnabled(true);
    host.RunFrames(1);
    EXPECT_THAT(Filter(journal, "Start"), ElementsAre("C.Start"));
}

TEST(Lifecycle, DestroyDuringUpdateTakesEffectAtTheEndOfTheFrame) {
    std::vector<std::string> journal;  // outlives the host, whose teardown still reports
    engine::TestHost host;
    auto* a = GameObject::Create("A")->AddComponent<Probe>(&journal, "A");
    GameObject* victim = GameObject::Create("B");
    victim->AddComponent<Probe>(&journal, "B");
    GameObject::Create("BChild", victim->transform())->AddComponent<Probe>(&journal, "BC");
    // The object and its component get a handle each, to show that both read null after the
    // teardown.
    engine::Ref<GameObject> handle(victim);
    engine::Ref<Probe> probeHandle(victim->GetComponent<Probe>());
    // Uses up the Start calls, so that the next frame's journal holds only updates and teardown.
    host.RunFrames(1);

    // A updates before B, so the request is made before B's turn. B and its child still get Update
    // and LateUpdate in this frame, and their teardown follows the last LateUpdate.
    a->onUpdate = [&] {
        engine::Destroy(victim);
        engine::Destroy(victim);  // twice is harmless
        EXPECT_TRUE(handle) << "still there until the frame ends";
    };
    journal.clear();
    host.RunFrames(1);
    EXPECT_THAT(journal,
                ElementsAre("A.Update", "B.Update", "BC.Update", "A.LateUpdate", "B.LateUpdate",
                            "BC.LateUpdate", "B.OnDisable", "BC.OnDisable", "B.OnDestroy", "BC.OnDestroy"));
    EXPECT_FALSE(handle);
    EXPECT_EQ(handle.Get(), nullptr);
    EXPECT_EQ(probeHandle, nullptr);
    EXPECT_EQ(GameObject::Find("BChild"), nullptr);

    // The callback holds victim as a raw pointer, and that object is gone, so it must be cleared
    // before another frame runs it.
    a->onUpdate = nullptr;
    journal.clear();
    host.RunFrames(1);
    EXPECT_THAT(journal, ElementsAre("A.Update", "A.LateUpdate"));
}

TEST(Lifecycle, DestroyingAComponentLeavesItsObject) {
    std::vector<std::string> journal;  // outlives the host, whose teardown still reports
    engine::TestHost host;
    GameObject* go = GameObject::Create("A");
    auto* probe = go->AddComponent<Probe>(&journal, "A");
    engine::Ref<Probe> handle(probe);
    engine::Destroy(probe);
    {
        engine::LogCapture log;
        // An object cannot lose its transform: the request is refused with an error. The inner
        // block limits the capture to this call.
        engine::Destroy(go->transform());
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "transform"));
    }
    // The queued destroy of the probe is carried out at the end of this frame and leaves the
    // object and its transform in place.
    host.RunFrames(1);
    EXPECT_FALSE(handle);
    EXPECT_EQ(go->GetComponent<Probe>(), nullptr);
    EXPECT_NE(go->transform(), nullptr);
    EXPECT_TRUE(go->IsAlive());
}

TEST(Lifecycle, WeakHandleReadsNullAfterDestroyAndSlotReuse) {
    engine::TestHost host;
    GameObject* first = GameObject::Create("First");
    engine::Ref<GameObject> handle(first);
    engine::Ref<engine::Transform> transform(first->transform());
    engine::Destroy(first);
    host.RunFrames(1);
    // A new object may take the freed slot; the old handle must still read null.
    GameObject* second = GameObject::Create("Second");
    // Another newcomer makes it likelier that a freed slot is taken; the checks hold whether or
    // not one is.
    GameObject::Create("Third");
    EXPECT_EQ(handle, nullptr);
    EXPECT_EQ(transform, nullptr);
    // A handle to the new object must resolve, or a handle that read null for everything would
    // pass this test.
    EXPECT_EQ(engine::Ref<GameObject>(second).Get(), second);
}

TEST(Lifecycle, HandlesFromAnEarlierContextReadNull) {
    // Declared outside the block so that it outlives the context its object belonged to.
    engine::Ref<GameObject> stale;
    {
        engine::TestHost host;
        stale = GameObject::Create("Old");
    }
    engine::TestHost host;
    // Gives the new context a live object that the old handle could be mistaken for.
    GameObject::Create("New");
    EXPECT_EQ(stale, nullptr);
}

TEST(Lifecycle, AdditiveLoadThenUnload) {
    std::vector<std::string> journal;  // outlives the host, whose teardown still reports
    engine::TestHost host;
    SceneManager::Register(
        "Base", [&](engine::Scene&) { GameObject::Create("Root")->AddComponent<Probe>(&journal, "Base"); });
    SceneManager::Register("Overlay", [&](engine::Scene&) {
        GameObject* root = GameObject::Create("Panel");
        root->AddComponent<Probe>(&journal, "Overlay");
        GameObject::Create("Title", root->transform());
    });
    SceneManager::LoadScene("Base");
    engine::Scene* overlay = SceneManager::LoadScene("Overlay", LoadSceneMode::Additive);
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Base") << "an additive load keeps the active scene";
    EXPECT_NE(GameObject::Find("Panel/Title"), nullptr);
    // There is one probe in each scene, as the title has none, so the unload below takes the count
    // from 2 to 1.
    EXPECT_EQ(engine::FindObjectsOfType<Probe>().size(), 2u);
    host.RunFrames(1);

    journal.clear();
    // Acts at once when called between frames: the hooks are in the journal before another frame
    // runs.
    EXPECT_TRUE(SceneManager::UnloadScene("Overlay"));
    EXPECT_THAT(journal, ElementsAre("Overlay.OnDisable", "Overlay.OnDestroy"));
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(GameObject::Find("Panel"), nullptr);
    EXPECT_EQ(engine::FindObjectsOfType<Probe>().size(), 1u);

    // The two failures differ: unloading a scene that is not loaded gives false and a warning,
    // while loading an unregistered name gives null and an error.
    engine::LogCapture log;
    EXPECT_FALSE(SceneManager::UnloadScene("Overlay"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Overlay"));
    EXPECT_EQ(SceneManager::LoadScene("Missing"), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Missing"));
}

TEST(Lifecycle, AsyncLoadCompletesOnALaterFrameAndKeepAliveSurvives) {
    std::vector<std::string> journal;  // outlives the host, whose teardown still reports
    engine::TestHost host;
    SceneManager::Register("Boot", [&](engine::Scene&) {
        GameObject* manager = GameObject::Create("Manager");
        manager->AddComponent<Probe>(&journal, "Manager");
        // Frees the manager from the fate of its scene, so the single load of Main removes Splash
        // and leaves the manager.
        SceneManager::KeepAlive(manager);
        GameObject::Create("Splash")->AddComponent<Probe>(&journal, "Splash");
    });
    SceneManager::Register(
        "Main", [&](engine::Scene&) { GameObject::Create("Game")->AddComponent<Probe>(&journal, "Game"); });
    SceneManager::LoadScene("Boot");
    host.RunFrames(1);

    journal.clear();
    // The load is only queued here. Until the next frame the operation is not done and the old
    // scene's objects can still be found.
    engine::AsyncOperation op = SceneManager::LoadSceneAsync("Main");
    bool completed = false;
    op.OnCompleted([&] { completed = true; });
    EXPECT_FALSE(op.isDone());
    EXPECT_NE(GameObject::Find("Splash"), nullptr);
    host.RunFrames(1);
    EXPECT_TRUE(op.isDone());
    EXPECT_TRUE(completed);
    EXPECT_FALSE(op.failed());
    EXPECT_EQ(GameObject::Find("Splash"), nullptr);
    EXPECT_NE(GameObject::Find("Manager"), nullptr);
    EXPECT_NE(GameObject::Find("Game"), nullptr);
    // The new scene wakes before its Start, which comes before its first Update, in the same frame.
    EXPECT_THAT(Filter(journal, "Game"),
                ElementsAre("Game.Awake", "Game.OnEnable", "Game.Start", "Game.Update", "Game.LateUpdate"));
    // This text would match the manager's OnEnable, OnDisable and OnDestroy, so an empty result
    // shows that the change of scene did not touch it.
    EXPECT_THAT(Filter(journal, "Manager.On"), IsEmpty());

    engine::AsyncOperation bad = SceneManager::LoadSceneAsync("Nowhere", LoadSceneMode::Additive);
    engine::LogCapture log;
    host.RunFrames(1);
    // A failed load also counts as done, so code that waits for isDone has to look at failed
    // before it relies on the scene.
    EXPECT_TRUE(bad.isDone());
    EXPECT_TRUE(bad.failed());
    EXPECT_NE(GameObject::Find("Game"), nullptr) << "a failed additive load leaves the scenes alone";
}

TEST(Lifecycle, PauseFocusAndQuitReachAwakeBehavioursOnActiveObjects) {
    std::vector<std::string> journal;  // outlives the host, whose teardown still reports
    engine::TestHost host;
    GameObject::Create("A")->AddComponent<Probe>(&journal, "A");
    GameObject* hidden = GameObject::Create("H");
    // Hidden before the probe is added, so H does not wake and takes no part in the calls below,
    // teardown included.
    hidden->SetActive(false);
    hidden->AddComponent<Probe>(&journal, "H");
    journal.clear();

    host.Pause(true);
    host.Pause(true);  // no change, no call
    host.Pause(false);
    host.Focus(false);
    // Quit also tears the objects down before it returns, so OnDisable and OnDestroy follow A's
    // Quit hook.
    host.Quit();
    EXPECT_THAT(journal, ElementsAre("A.Pause(true)", "A.Pause(false)", "A.Focus(false)", "A.Quit",
                                     "A.OnDisable", "A.OnDestroy"));
}

TEST(Lifecycle, HookExceptionsAreLoggedAndTheFrameGoesOn) {
    std::vector<std::string> journal;  // outlives the host, whose teardown still reports
    engine::TestHost host;
    auto* a = GameObject::Create("A")->AddComponent<Probe>(&journal, "A");
    GameObject::Create("B")->AddComponent<Probe>(&journal, "B");
    // The probe journals its Update before it runs this callback, so A.Update is listed although
    // the call throws. The exception ends that one call only: B's Update and A's own LateUpdate
    // still follow.
    a->onUpdate = [] { throw std::runtime_error("boom"); };
    engine::LogCapture log;
    journal.clear();
    host.RunFrames(1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "boom"));
    // The filter leaves out the two Start calls, which fall into this same first frame.
    EXPECT_THAT(Filter(journal, "Update"),
                ElementsAre("A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate"));
}

TEST(Lifecycle, PrefabsBuildWholeBeforeWaking) {
    std::vector<std::string> journal;  // outlives the host, whose teardown still reports
    engine::TestHost host;
    // As with a scene builder, waking waits until the function returns, so the label is already in
    // place when Row wakes.
    engine::Prefabs::Register("Row", [&](GameObject& go) {
        go.AddComponent<Probe>(&journal, "Row");
        GameObject::Create("Label", go.transform())->AddComponent<Probe>(&journal, "Label");
        EXPECT_THAT(journal, IsEmpty());
    });
    GameObject* list = GameObject::Create("List");
    // Asking for a Probe gives the one on the root, though the label has one too, and the list
    // becomes the root's parent.
    auto* row = engine::Instantiate<Probe>(engine::Prefabs::Get("Row"), list->transform());
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->gameObject()->name(), "Row");
    EXPECT_EQ(row->transform()->parent(), list->transform());
    EXPECT_THAT(journal, ElementsAre("Row.Awake", "Row.OnEnable", "Label.Awake", "Label.OnEnable"));

    engine::LogCapture log;
    // The result of Get for an unknown name can go straight into Instantiate, which logs an error
    // and gives null.
    EXPECT_EQ(engine::Instantiate(engine::Prefabs::Get("Unknown")), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Instantiate"));
}

TEST(Lifecycle, FindsByNamePathTagAndType) {
    std::vector<std::string> journal;  // outlives the host, whose teardown still reports
    engine::TestHost host;
    GameObject* canvas = GameObject::Create("Canvas");
    GameObject* popup = GameObject::Create("Popup", canvas->transform());
    GameObject* title = GameObject::Create("Title", popup->transform());
    title->SetTag("Label");
    GameObject* hidden = GameObject::Create("Hidden", canvas->transform());
    // Shares its tag with Title, so the tag lookups below must pick out the active object of the
    // two.
    hidden->SetTag("Label");
    hidden->AddComponent<Probe>(&journal, "H");
    // The probe has woken by now, so it is the inactive object that hides it from the type
    // lookups, not a missing Awake.
    hidden->SetActive(false);

    EXPECT_EQ(GameObject::Find("Title"), title);
    EXPECT_EQ(GameObject::Find("Canvas/Popup/Title"), title);
    EXPECT_EQ(GameObject::Find("/Canvas/Popup/Title"), title);
    // Without a leading slash, a path need not start at a root: Popup is a child of Canvas.
    EXPECT_EQ(GameObject::Find("Popup/Title"), title);
    EXPECT_EQ(GameObject::Find("/Popup/Title"), nullptr) << "a leading slash starts at a root";
    EXPECT_EQ(GameObject::Find("Hidden"), nullptr) << "inactive objects are not found";
    EXPECT_EQ(GameObject::FindWithTag("Label"), title);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Label").size(), 1u);
    // Type lookups skip inactive objects unless true is passed.
    EXPECT_EQ(engine::FindObjectOfType<Probe>(), nullptr);
    EXPECT_NE(engine::FindObjectOfType<Probe>(true), nullptr);
    EXPECT_EQ(canvas->transform()->Find("Hidden"), hidden->transform())
        << "child lookup includes inactive ones";
    EXPECT_EQ(canvas->GetComponentInChildren<Probe>(), nullptr);
    EXPECT_NE(canvas->GetComponentInChildren<Probe>(true), nullptr);
    // The search starts at the object itself, so Title's own transform comes before its parent's.
    EXPECT_EQ(title->GetComponentInParent<engine::Transform>(), title->transform());
}

TEST(Lifecycle, TwoContextsKeepTheirOwnObjectsAndTime) {
    std::vector<std::string> journal;
    engine::TestHost first;
    GameObject* a = GameObject::Create("A");
    engine::Ref<GameObject> ra(a);
    engine::TestHost second;  // now current
    GameObject::Create("B");
    EXPECT_EQ(GameObject::Find("A"), nullptr);
    EXPECT_TRUE(ra) << "a handle resolves in its own context, current or not";
    a->AddComponent<Probe>(&journal, "A");
    EXPECT_EQ(a->GetComponent<Probe>(), nullptr) << "a component made in another context is refused";
    first.engine().MakeCurrent();
    EXPECT_EQ(GameObject::Find("A"), a);
    // The three frames count in the first context only; the second still reads 0 once it is
    // current again.
    first.RunFrames(3);
    EXPECT_EQ(engine::Time::frameCount(), 3u);
    second.engine().MakeCurrent();
    EXPECT_EQ(engine::Time::frameCount(), 0u);
}

TEST(Lifecycle, QuitAndReentrantStepsInsideAFrameAreSafe) {
    std::vector<std::string> journal;
    engine::TestHost host;
    auto* probe = GameObject::Create("A")->AddComponent<Probe>(&journal, "A");
    engine::LogCapture log;
    probe->onUpdate = [&] {
        host.RunFrame();           // refused: a frame inside a frame
        host.engine().Shutdown();  // waits for the frame's end: this behaviour is still running
        journal.push_back("still here");
    };
    // Two frames are asked for, but the shutdown is carried out at the end of the first, and the
    // second adds nothing to the journal.
    host.RunFrames(2);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "inside a frame"));
    EXPECT_TRUE(host.engine().isShutDown());
    // The journal was not cleared, so this is the probe's whole life. "still here" shows that
    // Shutdown returned to the running Update, and LateUpdate still came before the teardown.
    EXPECT_THAT(journal, ElementsAre("A.Awake", "A.OnEnable", "A.Start", "A.Update", "still here",
                                     "A.LateUpdate", "A.Quit", "A.OnDisable", "A.OnDestroy"));
}

TEST(Lifecycle, TearDownFromInsideItsOwnHooksIsSafe) {
    std::vector<std::string> journal;
    engine::TestHost host;
    SceneManager::Register("Level", [&](engine::Scene&) {
        auto* boss = GameObject::Create("Boss")->AddComponent<Probe>(&journal, "Boss");
        GameObject* minion = GameObject::Create("Minion", boss->transform());
        minion->AddComponent<Probe>(&journal, "Minion");
        // OnDestroy may destroy others; the cascade finishes in the same frame.
        auto* other = GameObject::Create("Other")->AddComponent<Probe>(&journal, "Other");
        // Other is also a root of the scene being unloaded, so it is destroyed from two sides and
        // must still be torn down once. The callback holds a handle, which would read null if
        // Other were already gone.
        engine::Ref<GameObject> otherObject(other->gameObject());
        boss->onDestroy = [otherObject] { engine::Destroy(otherObject.Get()); };
        // The boss unloads its own scene from Update, then keeps using its own members.
        boss->onUpdate = [boss, &journal] {
            SceneManager::UnloadScene("Level");
            journal.push_back(std::string("after unload: ") + (boss->IsAlive() ? "alive" : "gone") + ", " +
                              std::to_string(boss->updates));
        };
    });
    SceneManager::LoadScene("Level");
    journal.clear();
    host.RunFrames(2);
    // Minion and Other start but do not update, because the unload comes in the first Update of
    // the frame. The teardown runs inside the unload call, so its lines stand before the boss's
    // own last line.
    EXPECT_THAT(journal,
                ElementsAre("Boss.Start", "Minion.Start", "Other.Start", "Boss.Update", "Boss.OnDisable",
                            "Minion.OnDisable", "Boss.OnDestroy", "Minion.OnDestroy", "Other.OnDisable",
                            "Other.OnDestroy", "after unload: gone, 1"));
    EXPECT_EQ(SceneManager::GetSceneByName("Level"), nullptr);
}

TEST(Lifecycle, ParentAndChildDestroyedInOneFrameTearDownOnce) {
    std::vector<std::string> journal;
    engine::TestHost host;
    GameObject* parent = GameObject::Create("P");
    parent->AddComponent<Probe>(&journal, "P");
    GameObject* child = GameObject::Create("C", parent->transform());
    child->AddComponent<Probe>(&journal, "C");
    auto* self = GameObject::Create("S")->AddComponent<Probe>(&journal, "S");
    journal.clear();
    // The child is queued ahead of its parent, whose teardown would reach it as well.
    engine::Destroy(child);
    engine::Destroy(parent);
    engine::Destroy(self->gameObject());
    engine::Destroy(self);  // the component and its object, both queued
    host.RunFrames(1);
    // C comes first because it was queued first, and S has one line although both it and its
    // object were queued.
    EXPECT_THAT(Filter(journal, "OnDestroy"), ElementsAre("C.OnDestroy", "P.OnDestroy", "S.OnDestroy"));
    EXPECT_EQ(GameObject::Find("P"), nullptr);
}
