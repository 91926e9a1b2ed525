#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace zentu {

/// A bar whose fill grows from `minSize` to the track's width.
class ProgressBar : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> barFillArea;
    engine::Ref<engine::RectTransform> bar;
    float minSize = 60.0f;

    /// Sets the fill's width for progress p (not clamped) at the end of this frame, once the track's
    /// layout is current.
    void SetProgress(float progress);

private:
    engine::Routine ApplyAtEndOfFrame(float progress);
};

/// Two half-ring images turned so the first fills the first half of the progress, the second the rest.
class ProgressRing : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> firstHalf;
    engine::Ref<engine::RectTransform> secondHalf;

    /// Progress 0..1.
    void SetProgress(float percent);

protected:
    void Awake() override { SetProgress(0.0f); }
};

/// A button that opens a link.
class OpenLinkButton : public engine::Behaviour {
public:
    std::string url;

protected:
    void Start() override;
};

/// Keeps its object across scene loads.
class KeepAliveAcrossScenes : public engine::Behaviour {
protected:
    void Start() override;
};

}  // namespace zentu
