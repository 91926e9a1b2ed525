#pragma once

#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace zentu {

/// Writes tagged log lines ("[tag] message") and mirrors them into an on-screen label, warnings and
/// errors optionally in colour.
class Logger : public engine::Behaviour {
public:
    /// The label the lines are added to; none mirrors nothing.
    engine::Ref<engine::Text> logText;
    bool enableTextColor = false;
    engine::Color warningColor{1, 1, 1, 1};
    engine::Color errorColor{1, 1, 1, 1};

    static void Log(std::string_view tag, std::string_view message);
    static void LogWarning(std::string_view tag, std::string_view message);
    static void LogError(std::string_view tag, std::string_view message);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    /// The registered logger, else the first one in the scene (then registered), else null.
    static Logger* Current();
    void Append(const std::string& line);
};

}  // namespace zentu
