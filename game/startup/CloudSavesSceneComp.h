#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace Tovo {

/// The restart scene's controller: at the end of its first frame destroys every object kept alive
/// across scenes (the managers and singletons of the previous run), waits a frame, and loads
/// `sceneName` afresh.
class CloudSavesSceneComp : public engine::Behaviour {
public:
    std::string sceneName = "Startup";

    /// Destroys every active object carrying the keep-alive tag.
    static void DestroyKeptAlive();
    void StartGameScene();

protected:
    void Start() override { StartRoutine(Restart()); }

private:
    engine::Routine Restart();
};

/// Only starts analytics when it starts.
class InitFirebaseComponent : public engine::Behaviour {
protected:
    void Start() override;
};

}  // namespace Tovo
