/*
 * Advances a clock through the current state and writes the value of each track's curve at that
 * time into the target object. Play sets the state name, clock and playing flag together, then
 * poses the objects through Apply. Update moves the clock, wraps or stops it at the state's end,
 * and calls Apply too. Apply reads only the name and clock, so it works whether or not the state
 * is still playing.
 */
#include "engine/fx/Animator.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Animator::AddState(std::string name, AnimatorState state) {
    // Copied before the next line moves the name away.
    if (first_.empty()) first_ = name;
    states_[std::move(name)] = std::move(state);
}

bool Animator::HasState(std::string_view name) const { return states_.find(name) != states_.end(); }

void Animator::Play(std::string_view name) {
    if (!HasState(name)) {
        Log::Warning("[Animator] " + gameObject()->name() + " has no state \"" + std::string(name) + "\"");
        return;
    }
    current_ = std::string(name);
    time_ = 0.0f;
    playing_ = true;
    Apply();
}

void Animator::Start() {
    if (current_.empty() && !first_.empty()) Play(first_);
}

void Animator::Update() {
    if (!playing_) return;
    // The lookup cannot miss: playing_ is set only by Play after HasState succeeds, and states are
    // replaced but not removed.
    const AnimatorState& state = states_.find(current_)->second;
    time_ += (unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()) * speed;
    if (state.length <= 0.0f || time_ >= state.length) {
        if (state.loop && state.length > 0.0f) {
            // Keeps the overshoot so the loop stays in step: with a length of 1, a time of 2.25
            // becomes 0.25.
            time_ = std::fmod(time_, state.length);
        } else {
            // Clamped so that the Apply below still writes the exact last pose once before updates
            // stop.
            time_ = std::max(state.length, 0.0f);
            playing_ = false;
        }
    }
    Apply();
}

void Animator::Apply() {
    auto it = states_.find(current_);
    if (it == states_.end()) return;
    for (const AnimationTrack& track : it->second.tracks) {
        Transform* t = track.path.empty() ? transform() : transform()->Find(track.path);
        if (!t) continue;  // a missing part of a prefab is skipped, as the rest still animates
        const float v = track.curve.Evaluate(time_);
        switch (track.property) {
            case AnimatedProperty::LocalPositionX: {
                // Only x is replaced in the current value, so separate x and y tracks can drive
                // the same object.
                Vector3 p = t->localPosition();
                p.x = v;
                t->SetLocalPosition(p);
                break;
            }
            case AnimatedProperty::LocalPositionY: {
                Vector3 p = t->localPosition();
                p.y = v;
                t->SetLocalPosition(p);
                break;
            }
            case AnimatedProperty::LocalScaleX: {
                Vector3 s = t->localScale();
                s.x = v;
                t->SetLocalScale(s);
                break;
            }
            case AnimatedProperty::LocalScaleY: {
                Vector3 s = t->localScale();
                s.y = v;
                t->SetLocalScale(s);
                break;
            }
            case AnimatedProperty::LocalScale: {
                Vector3 s = t->localScale();
                t->SetLocalScale({v, v, s.z});
                break;
            }
            case AnimatedProperty::RotationZ: {
                Vector3 e = t->localEulerAngles();
                e.z = v;
                t->SetLocalEulerAngles(e);
                break;
            }
            case AnimatedProperty::GraphicAlpha:
                if (auto* g = t->GetComponent<Graphic>()) {
                    Color c = g->GetColor();
                    c.a = v;
                    g->SetColor(c);
                }
                break;
            case AnimatedProperty::CanvasGroupAlpha:
                if (auto* g = t->GetComponent<CanvasGroup>()) g->SetAlpha(v);
                break;
            case AnimatedProperty::Custom:
                // Calling an empty std::function throws, so a Custom track without a setter is
                // skipped.
                if (track.setter) track.setter(*t->gameObject(), v);
                break;
        }
    }
}

}  // namespace engine
