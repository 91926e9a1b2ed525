/*
 * Pins down the rules of Event: how repeated subscriptions collapse, what a dispatch does when a
 * handler adds, removes or destroys subscribers, and what becomes of entries whose subscriber is
 * gone. Listener writes its calls to a journal that the tests compare in order. It also subscribes
 * itself to the static g_scored while enabled, so tests on that event see those entries besides
 * the ones they add. As g_scored outlives each TestHost, its entries can carry over from one
 * context to the next.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/backend/headless/TestHost.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"

using engine::GameObject;
using testing::ElementsAre;

namespace {

engine::Event<int> g_scored;  // a static event, as the game keeps them

// A plain function has no object to hold the journal, so it goes through this pointer, which must
// be set before StaticHandler is called.
std::vector<std::string>* g_journal = nullptr;
void StaticHandler(int v) {
    g_journal->push_back("static " + std::to_string(v));
}

class Listener : public engine::Behaviour {
public:
    Listener(std::vector<std::string>* journal, std::string label)
        : journal_(journal), label_(std::move(label)) {}
    void OnScored(int v) { journal_->push_back(label_ + " " + std::to_string(v)); }
    std::function<void()> extra;

protected:
    // Both hooks must name the same method, since Remove finds an entry by its subscriber and
    // handler.
    void OnEnable() override { g_scored.Add(this, &Listener::OnScored); }
    void OnDisable() override { g_scored.Remove(this, &Listener::OnScored); }

public:
    // Journals first and runs extra second, so a test can change the event or the scene from
    // inside a dispatch and still see that this call took place.
    void Handle(int v) {
        OnScored(v);
        if (extra) extra();
    }

private:
    // Borrowed from the test, which must keep it alive for as long as the listener can be called.
    std::vector<std::string>* journal_;
    std::string label_;
};

}  // namespace

TEST(Event, OneEntryPerSubscriberAndHandler) {
    std::vector<std::string> journal;
    engine::TestHost host;
    g_journal = &journal;
    engine::Event<int> event;
    auto* a = GameObject::Create("A")->AddComponent<Listener>(&journal, "A");
    event.Add(a, &Listener::OnScored);
    event.Add(a, &Listener::OnScored);
    event.Add(&StaticHandler);
    event.Add(&StaticHandler);
    // Kept in a variable so that both adds and the later Remove pass the same lambda.
    auto lambda = [&journal](int v) { journal.push_back("lambda " + std::to_string(v)); };
    event.Add(a, lambda);
    event.Add(a, lambda);
    EXPECT_EQ(event.Count(), 3u);
    event.Invoke(1);
    EXPECT_THAT(journal, ElementsAre("A 1", "static 1", "lambda 1"));

    event.Remove(a, lambda);
    event.Remove(&StaticHandler);
    journal.clear();
    event.Invoke(2);
    EXPECT_THAT(journal, ElementsAre("A 2"));
    event.RemoveAll(a);
    EXPECT_FALSE(event.HasSubscribers());

    // A method of a base class, subscribed through the derived subscriber.
    struct Loud : Listener {
        using Listener::Listener;
    };
    auto* loud = GameObject::Create("L")->AddComponent<Loud>(&journal, "L");
    event.Add(loud, &Listener::OnScored);
    event.Add(loud, &Listener::OnScored);
    journal.clear();
    event.Invoke(3);
    EXPECT_THAT(journal, ElementsAre("L 3"));
    event.Remove(loud, &Listener::OnScored);
    EXPECT_FALSE(event.HasSubscribers());
}

TEST(Event, RemovalAndAdditionDuringDispatch) {
    std::vector<std::string> journal;
    engine::TestHost host;
    engine::Event<int> event;
    auto* a = GameObject::Create("A")->AddComponent<Listener>(&journal, "A");
    auto* b = GameObject::Create("B")->AddComponent<Listener>(&journal, "B");
    auto* c = GameObject::Create("C")->AddComponent<Listener>(&journal, "C");
    a->extra = [&] {
        event.Remove(b, &Listener::Handle);  // later entry: not called this time
        event.Add(c, &Listener::Handle);     // new entry: called from the next dispatch
        event.Remove(a, &Listener::Handle);  // itself: safe
    };
    event.Add(a, &Listener::Handle);
    event.Add(b, &Listener::Handle);
    // The first dispatch reaches A alone: B is removed before its turn and C joins too late. The
    // second finds only C, since A removed itself as well.
    event.Invoke(1);
    EXPECT_THAT(journal, ElementsAre("A 1"));
    journal.clear();
    event.Invoke(2);
    EXPECT_THAT(journal, ElementsAre("C 2"));
}

TEST(Event, DestroyedSubscriberIsDroppedWithoutDangling) {
    std::vector<std::string> journal;
    engine::TestHost host;
    // Entries left on the static event by an earlier test would spoil the count below.
    g_scored.Clear();
    auto* a = GameObject::Create("A")->AddComponent<Listener>(&journal, "A");
    GameObject* bObject = GameObject::Create("B");
    auto* b = bObject->AddComponent<Listener>(&journal, "B");
    auto* c = GameObject::Create("C")->AddComponent<Listener>(&journal, "C");
    // A destroys B mid-dispatch; B lives to the end of the frame, so this dispatch still reaches it.
    engine::Ref<GameObject> bRef(bObject);
    g_scored.Add(a, [bRef](int) { engine::Destroy(bRef.Get()); });
    g_scored.Add(b, [&journal](int) { journal.push_back("B lambda"); });
    // Three entries come from the listeners' OnEnable and two from the lambdas. Calls follow the
    // order of adding, so B's lambda runs after the one that destroys B.
    EXPECT_EQ(g_scored.Count(), 5u);
    host.Inject([] { g_scored.Invoke(1); });
    host.RunFrames(1);
    EXPECT_THAT(journal, ElementsAre("A 1", "B 1", "C 1", "B lambda"));

    // B is gone: its OnDisable removed its method, and its lambda is dropped with it.
    journal.clear();
    g_scored.Invoke(2);
    EXPECT_THAT(journal, ElementsAre("A 2", "C 2"));
    // A's method, C's method and A's destroying lambda remain, 5 less B's two. That lambda ran
    // again in this dispatch, with bRef by then reading null.
    EXPECT_EQ(g_scored.Count(), 3u);
    (void)b;
    (void)c;

    // A subscriber torn down without unsubscribing (its scene ends with the context) never dangles.
    g_scored.Add(c, [&journal](int) { journal.push_back("C lambda"); });
}

TEST(Event, SubscriberTornDownImmediatelyMidDispatchIsSkipped) {
    std::vector<std::string> journal;
    engine::TestHost host;
    engine::Event<int> event;
    engine::SceneManager::Register("Popup", [&](engine::Scene&) {
        auto* b = GameObject::Create("B")->AddComponent<Listener>(&journal, "B");
        // Nothing removes this entry, as OnDisable only takes the listener off g_scored. The event
        // itself has to notice that B is gone.
        event.Add(b, &Listener::OnScored);
    });
    auto* a = GameObject::Create("A")->AddComponent<Listener>(&journal, "A");
    a->extra = [] { engine::SceneManager::UnloadScene("Popup"); };  // tears B down at once
    // A must subscribe before the popup loads, so that B's entry is still to come when A's handler
    // tears B down.
    event.Add(a, &Listener::Handle);
    engine::SceneManager::LoadScene("Popup", engine::LoadSceneMode::Additive);
    event.Invoke(1);
    EXPECT_THAT(journal, ElementsAre("A 1"));
    EXPECT_EQ(event.Count(), 1u);
}

TEST(Event, SubscriptionsOfAnEndedContextAreNeverCalled) {
    std::vector<std::string> journal;
    {
        engine::TestHost first;
        auto* a = GameObject::Create("A")->AddComponent<Listener>(&journal, "A");
        g_scored.Add(a, [&journal](int) { journal.push_back("stale"); });
    }  // the context ends without anyone unsubscribing
    engine::TestHost host;
    GameObject::Create("B")->AddComponent<Listener>(&journal, "B");  // may reuse the old slot
    g_scored.Invoke(3);
    EXPECT_EQ(journal, std::vector<std::string>{"B 3"});
    EXPECT_EQ(g_scored.Count(), 1u);
    // The event lives as long as the program, so it is emptied for whichever test runs next.
    g_scored.Clear();
}
