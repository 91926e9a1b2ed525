/*
 * Polls the word counts, the daily tries and the ad wait each frame and redraws the badge only
 * when the tries or the ad permission differ from what it last showed. Its polling also runs the
 * popup's static refill, so tries grow while the popup itself is closed. When the badge comes up,
 * it scales from zero to the size remembered in initialScale.
 */
#include "game/daily/DailyRewardsTextComponent.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/daily/DailyrewardPopup.h"
#include "game/saves/PlayerProfile.h"
#include "game/services/Firebase_RemoteConfig.h"

namespace Glyphor {

namespace {
void Alpha(const engine::Ref<engine::CanvasGroup>& group, float a) {
    if (group) group->SetAlpha(a);
}
}  // namespace

void DailyRewardsTextComponent::Start() {
    if (_text) fontSize = _text->GetFontSize();
}

void DailyRewardsTextComponent::Update() {
    // Words still to find before the machine unlocks: with a threshold of 50, 30 words and 15
    // extra words leave 5, so the badge stays hidden. The sum is done in 64 bits.
    const long long missing = static_cast<long long>(Tovo::Firebase_RemoteConfig::RewardMachine_Show_Words) -
                              PlayerProfile::ExtraWordsFound() - PlayerProfile::WordsFound();
    if (missing > 0) {
        Alpha(_canvasGroup, 0.0f);
        IsdoingAnim = false;
        return;
    }
    engine::Transform* badge = _canvasGroup ? _canvasGroup->transform() : transform();
    // Remembered while the badge still has its own size; DoShow sets the scale to zero and needs
    // this value as its target.
    if (initialScale.sqrMagnitude() < 1e-10f) initialScale = badge->localScale();
    DailyrewardPopup::ClaimRewardsStatic();
    const int d = DailyrewardPopup::DailyTriesLeft();
    const bool a = DailyrewardPopup::CanWatchRewardedAd();
    if (d == amount && a == lastCanSeeAd) return;
    amount = d;
    lastCanSeeAd = a;
    if (_text) {
        if (d <= 0) {
            // Derived from the size stored in Start, not the current one, so repeated updates
            // don't shrink it further. The cast drops the fraction: 45 gives 22.
            _text->SetFontSize(static_cast<float>(static_cast<int>(fontSize * 0.5f)));
            _text->SetText("AD");
        } else {
            _text->SetFontSize(fontSize);
            _text->SetText(std::to_string(d));
        }
    }
    if (d <= 0 && !a) {
        Alpha(_canvasGroup, 0.0f);
        IsdoingAnim = false;
    } else if (!IsdoingAnim) {
        DoShow();
    }
}

void DailyRewardsTextComponent::DoShow() {
    IsdoingAnim = true;
    engine::Transform* badge = _canvasGroup ? _canvasGroup->transform() : transform();
    // An older scale tween must end first, or it would go on writing the scale that is reset here.
    engine::Tweens::Kill(badge);
    badge->SetLocalScale(engine::Vector3::zero());
    Alpha(_canvasGroup, 1.0f);
    engine::TweenScale(*badge, initialScale, 0.5f)
        .SetEase(engine::Ease::OutBack)
        .OnComplete([self = engine::Ref<DailyRewardsTextComponent>(this)] {
            if (self) self->IsdoingAnim = false;
        });
}

}  // namespace Glyphor
