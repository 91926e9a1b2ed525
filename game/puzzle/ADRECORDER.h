#pragma once

#if GLYPHOR_DEV_BUILD

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class UIDoPath;

namespace Glyphor {
class LetterWheel;
}

/// A development aid placed in a scene by hand: plays the running level by itself, tracing each
/// missing word on the letter wheel with the tutorial hand, for recording videos of play.
class ADRECORDER : public engine::Behaviour {
public:
    engine::Ref<UIDoPath> tutorialHand;
    engine::Ref<Glyphor::LetterWheel> letterWheel;
    /// A word is being traced.
    bool bDoingWord = false;

    /// Traces every missing word of the running level, one after the other; stops when another
    /// level starts.
    void DoAllWords();
    /// Traces the running level's next missing word.
    void DoWordPath();

private:
    engine::Routine DoAllWordsRoutine();
    engine::Routine DoWordPath(std::vector<engine::Vector3> positions);
    void ShowHand(bool shown);
};

#endif
