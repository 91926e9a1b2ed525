#pragma once

namespace Glyphor {

/// Remote pacing values of interstitials at level start.
struct InterstitialPacingSettings {
    int levelsForInterstitialStart = 15;
    int minutesWithoutAdsStart = 0;
};

/// Whether a level start may show an interstitial.
class InterstitialPacing {
public:
    /// Not before the player has completed enough levels; then once the play time (whole seconds,
    /// halves to even) has passed the ad-free minutes and the gap since the last one has run out.
    static bool ShouldShow(int maxLevel, float gameTimeEllapsed, float timeBetweenInterstitial,
                           const InterstitialPacingSettings& settings);
};

}  // namespace Glyphor
