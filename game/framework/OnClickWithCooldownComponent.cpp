/*
 * Gates a button behind a cooldown and, separately, shows a random picture on enabling. An
 * accepted click raises OnClickActions, disables the button and schedules its return, which raises
 * OnCooldown.
 */
#include "game/framework/OnClickWithCooldownComponent.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

void OnClickWithCooldownComponent::Awake() {
    myButton = GetComponent<engine::Button>();
    if (!myButton) return;
    defaultInteractable = myButton->GetInteractable();
    myButton->onClick.AddListener(this, [this] { Clicked(); });
}

// Restores the state read in Awake even during a cooldown; the time check in Clicked still refuses
// an early click.
void OnClickWithCooldownComponent::OnEnable() {
    if (engine::Button* b = myButton.Get()) b->SetInteractable(defaultInteractable);
}

void OnClickWithCooldownComponent::Clicked() {
    const engine::DateTime now = engine::Clock::Now();
    const double since =
        static_cast<double>(now.ticks - lastClicked.ticks) / engine::TimeSpan::TicksPerSecond;
    // With a cooldown of 2, clicks after 1.5 s or exactly 2 s are refused and one after 2.1 s is
    // accepted.
    if (since <= cooldown) return;
    lastClicked = now;
    OnClickActions.Invoke();
    if (engine::Button* b = myButton.Get()) b->SetInteractable(false);
    Invoke("Cooldown", cooldown, [this] {
        if (engine::Button* b = myButton.Get()) b->SetInteractable(true);
        OnCooldown.Invoke();
    });
}

void TextImageCompleted::OnEnable() {
    auto* image = GetComponent<engine::Image>();
    // With six pictures the last two are never picked; with two, both can be.
    const int choices = static_cast<int>(std::min<std::size_t>(pictures.size(), 4));
    if (!image || choices == 0) return;
    image->SetSprite(pictures[static_cast<std::size_t>(engine::Random::Range(0, choices))]);
    image->SetNativeSize();
}
