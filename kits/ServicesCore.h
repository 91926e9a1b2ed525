#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "kits/KitWorker.h"

namespace kits {

/// Behaviour of the services-core stand-in.
struct ServicesCoreOptions {
    enum class Outcome { Success, Failure, Never };
    Outcome outcome = Outcome::Success;
    std::chrono::milliseconds delay{0};

    /// Takes "outcome" ("success", "failure", "never") and "delayMs"; false when malformed.
    bool Apply(const nlohmann::json& config);
    /// Takes "--services-core=OUTCOME" or "--services-core-delay-ms=N".
    bool ApplySwitch(std::string_view text);
};

/// Local stand-in for the platform's services core: an asynchronous initialise that succeeds or
/// fails with a message, answered on the kit's worker thread.
class ServicesCore {
public:
    /// The short name its start-up lines carry.
    static constexpr std::string_view ShortName = "UGS";

    explicit ServicesCore(ServicesCoreOptions options) : options_(options) {}

    /// `done` gets an empty text on success, else the failure's message (worker thread).
    void InitializeAsync(std::function<void(std::string error)> done);

private:
    ServicesCoreOptions options_;
    KitWorker worker_;
};

}  // namespace kits
