#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"

namespace Tovo {

/// Sends `eventName` as an analytics event on each click of the button on its own object.
class AnalyticsButtonComponent : public engine::Behaviour {
public:
    std::string eventName;
    void ExecuteEvent();

protected:
    void Awake() override;
};

/// Puts text on the system clipboard. The window's host installs the system's clipboard; without
/// one the text is kept for the engine context, so tools and tests can read it back.
class ClipboardExtension {
public:
    static void CopyToClipboard(std::string_view text);
    static void SetSystemClipboard(std::function<void(const std::string&)> put);
    /// The last text copied in this context.
    static const std::string& LastCopied();
};

/// Placeholders that scenes may hold; they do nothing.
class PlayfabStartupComponent : public engine::Behaviour {
public:
    float timeout = 5.0f;
    bool IsPlayfabReady = false;
};
class ANRWatchdog : public engine::Behaviour {};
class iOSATTComponent : public engine::Behaviour {};
class iOSNotificationComponent : public engine::Behaviour {};

}  // namespace Tovo
