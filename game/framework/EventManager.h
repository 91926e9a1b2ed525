#pragma once

#include <any>
#include <functional>
#include <map>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "game/framework/SingletonComponent.h"

namespace zentu {

/// Routes events addressed by string ids to their handlers, checks every event's data against the
/// concrete manager's table of expected types, and holds back events sent before the first frame so
/// that handlers registered during creation still get them. `T` is the concrete manager.
template <class T>
class EventManager : public SingletonComponent<T> {
public:
    using EventData = std::vector<std::any>;
    using EventHandler = std::function<void(const std::string& eventId, const EventData& data)>;
    /// Expected run-time types of each event's data items, in order.
    using DataTypes = std::map<std::string, std::vector<std::type_index>, std::less<>>;

    struct EarlyEvent {
        std::string eventId;
        EventData data;
    };

    /// Adds a handler for the id and returns its registration id (for `UnRegisterEventHandler`). With
    /// an owner the handler is dropped once the owner is destroyed. The same handler added twice is
    /// called twice.
    int RegisterEventHandler(const std::string& eventId, EventHandler eventHandler,
                             engine::Object* owner = nullptr) {
        const int id = ++nextHandlerId;
        eventHandlers[eventId].push_back({id, std::move(eventHandler), owner != nullptr, owner});
        return id;
    }

    /// Removes that registration; unknown ids do nothing.
    void UnRegisterEventHandler(const std::string& eventId, int handlerId) {
        auto it = eventHandlers.find(eventId);
        if (it == eventHandlers.end()) return;
        std::erase_if(it->second, [handlerId](const Registered& r) { return r.id == handlerId; });
    }

    /// Checks the data and calls the id's handlers in registration order (before the first frame the
    /// event waits for it). An id that never had a handler is dropped silently; bad data is logged
    /// and dropped.
    void SendEvent(const std::string& eventId, EventData data) {
        auto handlers = eventHandlers.find(eventId);
        if (handlers == eventHandlers.end()) return;
        auto types = eventDataTypes.find(eventId);
        if (types == eventDataTypes.end()) {
            engine::Log::Error(
                "[EventManager] Event Id does not exists in the data types dictionary, eventId: " + eventId);
            return;
        }
        if (types->second.size() != data.size()) {
            engine::Log::Error(
                "[EventManager] Number of data items does not match number of types the event is expecting, "
                "eventId: " +
                eventId);
            return;
        }
        for (std::size_t i = 0; i < data.size(); ++i) {
            if (std::type_index(data[i].type()) != types->second[i]) {
                engine::Log::Error("[EventManager] Mismatched data type for event, eventId: " + eventId);
                return;
            }
        }
        if (!updateLoopStarted) {
            earlyEvents.push_back({eventId, std::move(data)});
            return;
        }
        // Copied: a handler may register or unregister handlers of this id.
        const std::vector<Registered> current = handlers->second;
        for (const Registered& r : current) {
            if (r.owned && r.owner.Get() == nullptr) continue;
            r.handler(eventId, data);
        }
        std::erase_if(eventHandlers[eventId],
                      [](const Registered& r) { return r.owned && r.owner.Get() == nullptr; });
    }

protected:
    /// The expected data types of every event the manager knows.
    virtual DataTypes GetEventDataTypes() = 0;

    void OnAwake() override {
        eventHandlers.clear();
        earlyEvents.clear();
        updateLoopStarted = false;
        eventDataTypes = GetEventDataTypes();
    }

    void Update() override {
        if (updateLoopStarted) return;
        updateLoopStarted = true;
        std::vector<EarlyEvent> pending = std::move(earlyEvents);
        earlyEvents.clear();
        for (EarlyEvent& e : pending) SendEvent(e.eventId, std::move(e.data));
    }

private:
    struct Registered {
        int id = 0;
        EventHandler handler;
        bool owned = false;
        engine::Ref<engine::Object> owner;
    };

    DataTypes eventDataTypes;
    std::map<std::string, std::vector<Registered>, std::less<>> eventHandlers;
    std::vector<EarlyEvent> earlyEvents;
    bool updateLoopStarted = false;
    int nextHandlerId = 0;
};

}  // namespace zentu
