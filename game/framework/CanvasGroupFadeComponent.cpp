/*
 * Fades canvas groups singly, as a staggered sequence, or in an endless cycle. The sequence
 * collects the fade components of a parent's children, sets them to the starting alpha, and starts
 * their fades from a routine that ends in a callback. The cycler works on canvas groups directly
 * and ties its routine and tweens to being enabled. Both hold Refs across waits, since a child can
 * be destroyed between two steps.
 */
#include "game/framework/CanvasGroupFadeComponent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"

// Looks the group up on demand, so a fade requested before Start works. Without a canvas group the
// callers do nothing.
engine::CanvasGroup* CanvasGroupFadeComponent::Group() {
    if (!canvasGroup) canvasGroup = GetComponent<engine::CanvasGroup>();
    return canvasGroup.Get();
}

void CanvasGroupFadeComponent::Start() {
    canvasGroup = GetComponent<engine::CanvasGroup>();
}

void CanvasGroupFadeComponent::SetAlpha(float a) {
    if (engine::CanvasGroup* cg = Group()) cg->SetAlpha(a);
}

void CanvasGroupFadeComponent::FadeTo(float alpha, float time) {
    if (engine::CanvasGroup* cg = Group()) engine::TweenFade(*cg, alpha, time);
}

void CanvasGroupFadeComponent::FadeIn(float time) {
    FadeTo(1.0f, time);
}

void CanvasGroupFadeComponent::FadeOut(float time) {
    FadeTo(0.0f, time);
}

// Read afresh on each call, in sibling order; inactive or disabled children are left out. The raw
// pointers are for immediate use, so Run wraps them in Refs before it waits.
std::vector<CanvasGroupFadeComponent*> FadeCanvasGroupFadeComponents::GetChildComponents() const {
    std::vector<CanvasGroupFadeComponent*> out;
    if (!parentComponent) return out;
    engine::Transform* parent = parentComponent->transform();
    for (int i = 0; i < parent->childCount(); ++i) {
        auto* fade = parent->GetChild(i)->GetComponent<CanvasGroupFadeComponent>();
        if (fade && fade->isActiveAndEnabled()) out.push_back(fade);
    }
    return out;
}

// The direction is remembered: fading in with Random and then out with None runs the fade-out in
// random order too. The all-at-once case in Run is reached when the stored direction itself is
// None.
void FadeCanvasGroupFadeComponents::StartFadeInChildren(Directions dir) {
    if (dir != Directions::None) direction = dir;
    StartRoutine(Run(true, direction));
}

void FadeCanvasGroupFadeComponents::StartFadeOutChildren(Directions dir) {
    if (dir != Directions::None) direction = dir;
    StartRoutine(Run(false, direction));
}

void FadeCanvasGroupFadeComponents::SetAlpha(float a) {
    for (CanvasGroupFadeComponent* c : GetChildComponents()) c->SetAlpha(a);
}

// With five children, a step of 0.1 s and a fade of 0.5 s, fades start at 0 to 0.4 s and the
// callback comes at about 0.5 s, one step after the last start, while that fade is still running.
engine::Routine FadeCanvasGroupFadeComponents::Run(bool fadeIn, Directions dir) {
    std::vector<engine::Ref<CanvasGroupFadeComponent>> groups;
    for (CanvasGroupFadeComponent* c : GetChildComponents()) groups.emplace_back(c);
    for (auto& g : groups) g->SetAlpha(fadeIn ? 0.0f : 1.0f);
    // Copied once so that all children fade equally long; stepTime is read again at each wait.
    const float seconds = fadetime;
    auto fade = [fadeIn, seconds](const engine::Ref<CanvasGroupFadeComponent>& g) {
        if (CanvasGroupFadeComponent* c = g.Get()) fadeIn ? c->FadeIn(seconds) : c->FadeOut(seconds);
    };
    switch (dir) {
        case Directions::TopToBottom:
            for (auto& g : groups) {
                fade(g);
                co_await engine::WaitForSeconds{stepTime};
            }
            break;
        case Directions::BottomToTop:
            for (auto it = groups.rbegin(); it != groups.rend(); ++it) {
                fade(*it);
                co_await engine::WaitForSeconds{stepTime};
            }
            break;
        case Directions::Random:
            while (!groups.empty()) {
                const int pick = engine::Random::Range(0, static_cast<int>(groups.size()));
                fade(groups[static_cast<std::size_t>(pick)]);
                // Removing the picked child makes each one fade exactly once and ends the loop.
                groups.erase(groups.begin() + pick);
                co_await engine::WaitForSeconds{stepTime};
            }
            break;
        case Directions::None:
            for (auto it = groups.rbegin(); it != groups.rend(); ++it) fade(*it);
            co_await engine::NextFrame{};
            break;
    }
    // Chosen after the fades have started, so a callback assigned during the run still counts. The
    // check matters because calling an empty std::function throws.
    const auto& done = fadeIn ? FadeInComplete : FadeOutComplete;
    if (done) done();
}

void CanvasGroupCycler::OnEnable() {
    canvasGroups.clear();
    if (canvasGroupParent) {
        // Children come in sibling order already.
        for (int i = 0; i < canvasGroupParent->childCount(); ++i)
            if (auto* cg = canvasGroupParent->GetChild(i)->GetComponent<engine::CanvasGroup>())
                canvasGroups.emplace_back(cg);
    }
    for (auto& cg : canvasGroups) cg->SetAlpha(0.0f);
    hasCancellation_ = true;
    // Set before the routine starts, because Loop ends at once when it is false.
    bActive = true;
    loop_ = StartRoutine(Loop());
}

void CanvasGroupCycler::OnDisable() {
    bActive = false;
    if (hasCancellation_) {
        engine::Log::Info("Cancellation requested.");
        hasCancellation_ = false;
    }
    // The routine is stopped before the tweens are killed, so it cannot start a new fade on a
    // group already dealt with.
    StopRoutine(loop_);
    loop_ = {};
    for (auto& cg : canvasGroups)
        if (engine::CanvasGroup* g = cg.Get()) engine::Tweens::Kill(g);
}

engine::Routine CanvasGroupCycler::Loop() {
    // Nothing to cycle through: without groups the wait below would have no length.
    while (bActive && !canvasGroups.empty()) {
        // The index survives disabling, so the cycle resumes where it left off. The list may have
        // shrunk since: index 4 with three groups becomes 1.
        currentIndex %= static_cast<int>(canvasGroups.size());
        if (engine::CanvasGroup* g = canvasGroups[static_cast<std::size_t>(currentIndex)].Get()) {
            engine::Ref<engine::CanvasGroup> ref(g);
            // The callback captures this copy and a Ref, so it touches neither the cycler nor a
            // destroyed group.
            const float out = timeOut;
            engine::TweenFade(*g, 1.0f, timeIn).OnComplete([ref, out] {
                if (engine::CanvasGroup* cg = ref.Get()) engine::TweenFade(*cg, 0.0f, out);
            });
        }
        currentIndex = (currentIndex + 1) % static_cast<int>(canvasGroups.size());
        // Four groups and a total of 1 s give 0.25 s between starts, so with 0.5 s fades
        // neighbours overlap. A destroyed group keeps its time slot.
        co_await engine::WaitForSeconds{totalTime / static_cast<float>(canvasGroups.size())};
    }
}
