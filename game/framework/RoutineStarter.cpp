/*
 * Gives a routine an object of its own, which RunThenDestroy removes after awaiting the routine.
 */
#include "game/framework/RoutineStarter.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace zentu {

void RoutineStarter::Start(engine::Routine routine) {
    engine::GameObject* go = engine::GameObject::Create("routine");
    auto* starter = go->AddComponent<RoutineStarter>();
    // Runs on the new component, because RunThenDestroy destroys the object that it belongs to.
    starter->StartRoutine(starter->RunThenDestroy(std::move(routine)));
}

engine::Routine RoutineStarter::RunThenDestroy(engine::Routine routine) {
    co_await std::move(routine);
    engine::Destroy(gameObject());
}

}  // namespace zentu
