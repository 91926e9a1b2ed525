/*
 * Loops a move target along a path by having each finished sequence call DoPath again, and
 * forwards one chosen kind of gameplay event to scene listeners.
 */
#include "game/framework/UIDoPath.h"

#include <utility>

#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

void UIDoPath::DoPath(std::vector<engine::Vector3> p) {
    path = std::move(p);
    DoPath();
}

void UIDoPath::DoPath() {
    engine::Transform* target = _moveTarget.Get();
    // Also ends the loop: a pass that finds no target, an empty path or a disabled component
    // schedules nothing more, and a later DoPath call is needed to restart it.
    if (!target || path.empty() || !isActiveAndEnabled()) return;
    engine::Tweens::Kill(target);
    target->SetPosition(path.front());
    target->SetLocalScale(engine::Vector3::zero());
    engine::Ref<UIDoPath> self(this);
    engine::Tweens::CreateSequence()
        .Append(engine::TweenScale(*target, 1.0f, 0.5f))
        .AppendInterval(0.5f)
        .Append(engine::TweenAlongPath(*target, path, 3.0f, engine::PathType::Linear,
                                       engine::PathMode::Full3D, 10))
        .AppendCallback([self] {
            // Starts the next pass from the path stored at that moment.
            if (UIDoPath* d = self.Get()) d->DoPath();
        });
}

void UIGameEventListener::Start() {
    // Held by a checked handle: the subscription ends with this component.
    Glyphor::GameplayEventStream::OnGameplayAction.Add(this, &UIGameEventListener::OnGameplayAction);
}

void UIGameEventListener::OnGameplayAction(Glyphor::GameplayEvents e, const std::any&) {
    if (e == _event) OnEventTriggered.Invoke();
}
