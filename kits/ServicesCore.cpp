#include "kits/ServicesCore.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "kits/KitDelay.h"

namespace kits {
namespace {

std::optional<ServicesCoreOptions::Outcome> Named(std::string_view name) {
    using O = ServicesCoreOptions::Outcome;
    if (name == "success") return O::Success;
    if (name == "failure") return O::Failure;
    if (name == "never") return O::Never;
    return std::nullopt;
}

}  // namespace

bool ServicesCoreOptions::Apply(const nlohmann::json& config) {
    if (!config.is_object()) return false;
    ServicesCoreOptions next = *this;
    if (auto it = config.find("outcome"); it != config.end()) {
        auto outcome = it->is_string() ? Named(it->get_ref<const std::string&>()) : std::nullopt;
        if (!outcome) return false;
        next.outcome = *outcome;
    }
    if (!ReadDelayMs(config, next.delay)) return false;
    *this = next;
    return true;
}

bool ServicesCoreOptions::ApplySwitch(std::string_view text) {
    constexpr std::string_view outcomeSwitch = "--services-core=";
    constexpr std::string_view delaySwitch = "--services-core-delay-ms=";
    if (text.starts_with(outcomeSwitch)) {
        auto outcome = Named(text.substr(outcomeSwitch.size()));
        if (outcome) this->outcome = *outcome;
        return outcome.has_value();
    }
    if (text.starts_with(delaySwitch)) return ParseDelayMs(text.substr(delaySwitch.size()), delay);
    return false;
}

void ServicesCore::InitializeAsync(std::function<void(std::string error)> done) {
    if (options_.outcome == ServicesCoreOptions::Outcome::Never) return;
    const bool ok = options_.outcome == ServicesCoreOptions::Outcome::Success;
    worker_.Post(options_.delay, [done = std::move(done), ok] {
        if (done) done(ok ? std::string() : std::string("the services core is configured to fail"));
    });
}

}  // namespace kits
