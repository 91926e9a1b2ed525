/*
 * Two small helpers: one turns button clicks into analytics events, the other copies text to an
 * installable clipboard function and remembers it per engine context.
 */
#include "game/startup/SmallComponents.h"

#include "engine/core/ContextState.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/services/AnalyticsController.h"

namespace Tovo {
namespace {

struct Clipboard {
    std::function<void(const std::string&)> put;
    std::string last;
};

}  // namespace

void AnalyticsButtonComponent::Awake() {
    // Without a button on the object nothing is hooked up, but ExecuteEvent can still be called
    // directly.
    if (engine::Button* button = gameObject()->GetComponent<engine::Button>())
        button->onClick.AddListener(this, [this] { ExecuteEvent(); });
}

void AnalyticsButtonComponent::ExecuteEvent() {
    AnalyticsController::CustomEvent(eventName);
}

void ClipboardExtension::CopyToClipboard(std::string_view text) {
    Clipboard& clipboard = engine::ContextState<Clipboard>();
    // Stored before it is forwarded, so LastCopied is already up to date inside the installed
    // function.
    clipboard.last = std::string(text);
    if (clipboard.put) clipboard.put(clipboard.last);
}

void ClipboardExtension::SetSystemClipboard(std::function<void(const std::string&)> put) {
    engine::ContextState<Clipboard>().put = std::move(put);
}

const std::string& ClipboardExtension::LastCopied() {
    return engine::ContextState<Clipboard>().last;
}

}  // namespace Tovo
