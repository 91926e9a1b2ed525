#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace zentu {

/// Runs a routine for code that is not a component, on a temporary object that goes when it ends.
class RoutineStarter : public engine::Behaviour {
public:
    /// Creates an object "routine", runs the routine there to its end, then destroys the object.
    static void Start(engine::Routine routine);

private:
    engine::Routine RunThenDestroy(engine::Routine routine);
};

}  // namespace zentu
