/*
 * Decides whether an interstitial may show by requiring the level, play time and gap conditions
 * together.
 */
#include "game/puzzle/InterstitialPacing.h"

#include "engine/data/Rounding.h"

namespace Glyphor {

bool InterstitialPacing::ShouldShow(int maxLevel, float gameTimeEllapsed, float timeBetweenInterstitial,
                                    const InterstitialPacingSettings& settings) {
    // A start level of 0 or less switches this gate off.
    if (settings.levelsForInterstitialStart > 0 && maxLevel < settings.levelsForInterstitialStart)
        return false;
    const long long seconds = engine::RoundHalfEven(gameTimeEllapsed);
    // With 2 ad-free minutes the limit is 120: 119.5 seconds rounds to 120 and passes, 119.4 does
    // not.
    return seconds >= static_cast<long long>(settings.minutesWithoutAdsStart) * 60 &&
           timeBetweenInterstitial <= 0.0f;
}

}  // namespace Glyphor
