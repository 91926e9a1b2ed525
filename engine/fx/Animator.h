#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/tween/AnimationCurve.h"

namespace engine {

class GameObject;

/// What a keyframed track drives on its object.
enum class AnimatedProperty {
    LocalPositionX,
    LocalPositionY,
    LocalScaleX,
    LocalScaleY,
    /// Both x and y scale.
    LocalScale,
    /// Degrees about the screen axis.
    RotationZ,
    /// The alpha of the object's graphic colour.
    GraphicAlpha,
    /// The alpha of the object's canvas group.
    CanvasGroupAlpha,
    /// Calls `setter` with the value.
    Custom,
};

/// One property of one object over the state's time (seconds).
struct AnimationTrack {
    /// Path of the object below the animator's ("Glow/Ray"); empty is the animator's own.
    std::string path;
    AnimatedProperty property = AnimatedProperty::LocalScale;
    AnimationCurve curve;
    /// For Custom tracks: receives the object and the value.
    std::function<void(GameObject&, float)> setter;
};

/// A named state: tracks played together for `length` seconds, once (holding the last pose) or looping.
struct AnimatorState {
    float length = 1.0f;
    bool loop = false;
    std::vector<AnimationTrack> tracks;
};

/// Plays named states of keyframed properties on its object and the objects below it.
class Animator : public Behaviour {
public:
    float speed = 1.0f;
    bool unscaledTime = false;

    /// Adds or replaces a state. The first state added plays when the animator starts.
    void AddState(std::string name, AnimatorState state);
    bool HasState(std::string_view name) const;
    /// Starts a state from its beginning and applies its first pose now; an unknown name logs a warning.
    void Play(std::string_view name);
    const std::string& currentState() const { return current_; }
    /// Seconds into the current state.
    float time() const { return time_; }
    /// True while a state plays (a non-looping one stops at its end).
    bool isPlaying() const { return playing_; }

protected:
    void Start() override;
    void Update() override;

private:
    void Apply();

    std::map<std::string, AnimatorState, std::less<>> states_;
    std::string first_;
    std::string current_;
    float time_ = 0.0f;
    bool playing_ = false;
};

}  // namespace engine
