#pragma once

#include <any>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "game/puzzle/GameplayEvents.h"

namespace Tovo::Attribution {

/// Reports to the attribution kit: starts it with the player's ad consent, keeps the "MaxLevel"
/// and "AdRevenue" global properties current and forwards each paid impression's revenue.
/// Operations before the kit is initialised do nothing. Main thread only.
class SingularController : public engine::Behaviour {
public:
    /// Start the kit when the component starts.
    bool bAutoStart = true;

    /// Raised at the end of every `Initialize`, whether or not the kit started.
    static engine::Event<>& OnInitializeComplete();

    /// Starts the kit when `USE_SINGULAR` is on and it is not started yet, with the ad consent;
    /// raises `OnInitializeComplete` in every case.
    static void Initialize();
    static void SetConsent(bool consent);
    static void EnableTracking();
    static void DisableTracking();
    static void UpdateMaxLevel(int level);
    /// "AdRevenue" = the amount as decimal text, written without the locale.
    static void UpdateTotalAdRevenue(double amount);
    static void SetGlobalProperty(std::string_view key, std::string_view value);
    static void LogEvent(std::string_view name,
                         const std::optional<std::map<std::string, std::string>>& parameters = std::nullopt);

    void OnGameplayAction(Glyphor::GameplayEvents event, const std::any& argument);
    /// After a paid impression: the running total, then a revenue record of the new revenue.
    void TotalRevenueUpdated(std::string_view adFormat, double newRevenue, double totalRevenue);
    void OnLevelChanged(int level) { UpdateMaxLevel(level); }

protected:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace Tovo::Attribution
