/*
 * Tests an event manager that checks an event's data against a table of types before handing it to
 * the registered handlers. Events sent before the first frame wait for it and then go to the
 * handlers present at that time; later ones are delivered inside SendEvent. That is why two of the
 * tests run a frame before they send anything. What arrived is read from a list that the handlers
 * write to.
 */
#include <gtest/gtest.h>

#include <string>
#include <typeindex>
#include <vector>

#include "engine/backend/headless/TestHost.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/framework/EventManager.h"

namespace {

class GameEvents : public zentu::EventManager<GameEvents> {
protected:
    // Types are listed in the order of the data items; an empty list means that the event takes no
    // data.
    DataTypes GetEventDataTypes() override {
        return {
            {"score", {typeid(int)}},
            {"ping", {}},
            {"named", {typeid(std::string), typeid(int)}},
        };
    }
};

using Data = GameEvents::EventData;

struct Seen {
    std::vector<std::string> events;
    // The handler keeps a pointer to this Seen, which must still exist when an event arrives.
    GameEvents::EventHandler Handler(const std::string& tag) {
        return [this, tag](const std::string& id, const Data&) { events.push_back(tag + ":" + id); };
    }
};

/// Sends an event from its creation callback.
class EarlySender : public engine::Behaviour {
protected:
    void Awake() override { GameEvents::Instance()->SendEvent("score", {std::any(5)}); }
};

/// Registers its handler in its creation callback, after the sender.
class LateListener : public engine::Behaviour {
public:
    Seen* seen = nullptr;

protected:
    void Awake() override {
        GameEvents::Instance()->RegisterEventHandler("score", seen->Handler("late"), this);
    }
};

struct EventScene {
    engine::TestHost host;
    GameEvents* events = nullptr;
    Seen seen;

    EventScene() {
        engine::GameObject* go = engine::GameObject::Create("Events");
        // Inactive while the manager is added, so that the events pointer is set before
        // activation.
        go->SetActive(false);
        events = go->AddComponent<GameEvents>();
        go->SetActive(true);
    }
};

TEST(EventManager, ChecksTheDataOfEveryEvent) {
    struct Case {
        const char* id;
        Data data;
        const char* error;  // null: delivered
    };
    // Types must match exactly: 3L holds a long, not an int, and "a" holds a const char*, not a
    // std::string. Both are refused without any conversion.
    const Case cases[] = {
        {"score", {std::any(3)}, nullptr},
        {"ping", {}, nullptr},
        {"named", {std::any(std::string("a")), std::any(1)}, nullptr},
        {"unlisted",
         {},
         "[EventManager] Event Id does not exists in the data types dictionary, eventId: unlisted"},
        {"score",
         {},
         "[EventManager] Number of data items does not match number of types the event is expecting, "
         "eventId: score"},
        {"score", {std::any(3L)}, "[EventManager] Mismatched data type for event, eventId: score"},
        {"named",
         {std::any("a"), std::any(1)},
         "[EventManager] Mismatched data type for event, eventId: named"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EventScene s;
        s.host.RunFrame();
        s.events->RegisterEventHandler(c.id, s.seen.Handler("h"));
        // Started after the registration, so only what SendEvent logs is counted.
        engine::LogCapture log;
        s.events->SendEvent(c.id, c.data);
        if (c.error == nullptr) {
            EXPECT_EQ(s.seen.events, std::vector<std::string>{std::string("h:") + c.id});
            EXPECT_TRUE(log.Lines().empty());
        } else {
            EXPECT_TRUE(s.seen.events.empty());
            EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.error));
        }
    }
}

TEST(EventManager, EventsSentDuringCreationArriveInTheFirstFrame) {
    EventScene s;
    s.events->RegisterEventHandler("score", s.seen.Handler("early"));
    s.events->SendEvent("ping", {});  // no handler ever registered: dropped, even now
    engine::GameObject* go = engine::GameObject::Create("Senders");
    // Held inactive until seen is set, since LateListener uses that pointer in Awake.
    go->SetActive(false);
    go->AddComponent<EarlySender>();
    go->AddComponent<LateListener>()->seen = &s.seen;
    go->SetActive(true);
    // The ping sent above is already gone, so this handler gets nothing in the first frame.
    s.events->RegisterEventHandler("ping", s.seen.Handler("early"));
    EXPECT_TRUE(s.seen.events.empty());
    s.host.RunFrame();
    // The late handler was registered after the send but before the first frame, so it is served
    // as well. The second frame must not deliver the event again.
    EXPECT_EQ(s.seen.events, (std::vector<std::string>{"early:score", "late:score"}));
    s.host.RunFrame();
    EXPECT_EQ(s.seen.events.size(), 2u);
}

TEST(EventManager, SubscriptionsEndByRegistrationIdOrWithTheirOwner) {
    EventScene s;
    s.host.RunFrame();
    const int first = s.events->RegisterEventHandler("ping", s.seen.Handler("a"));
    s.events->RegisterEventHandler("ping", s.seen.Handler("a"));
    engine::GameObject* owner = engine::GameObject::Create("owner");
    s.events->RegisterEventHandler("ping", s.seen.Handler("owned"), owner);
    s.events->SendEvent("ping", {});
    EXPECT_EQ(s.seen.events, (std::vector<std::string>{"a:ping", "a:ping", "owned:ping"}));

    s.seen.events.clear();
    // The same tag was registered twice. Removing the first id leaves the other in place, and an
    // unknown event name changes nothing.
    s.events->UnRegisterEventHandler("ping", first);
    s.events->UnRegisterEventHandler("nothing", first);
    engine::Destroy(owner);
    s.host.RunFrame();
    s.events->SendEvent("ping", {});
    EXPECT_EQ(s.seen.events, std::vector<std::string>{"a:ping"});
}

}  // namespace
