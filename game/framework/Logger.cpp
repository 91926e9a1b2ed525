/*
 * Sends each tagged line to the engine log first and then, if a Logger component can be found, to
 * that component's on-screen label. The static log methods share one registered Logger per engine
 * context: Awake registers it, OnDestroy clears it, and Current searches the scene when the slot
 * is empty. Logging therefore also works before a Logger has awoken or with none in the scene.
 */
#include "game/framework/Logger.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ContextState.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace zentu {

namespace {

// The registered logger of the current engine context.
struct LoggerSlot {
    engine::Ref<Logger> logger;
};
// Returned by reference, so callers that assign to it or reset it change the context's own slot.
engine::Ref<Logger>& Registered() {
    return engine::ContextState<LoggerSlot>().logger;
}

std::string Tagged(std::string_view tag, std::string_view message) {
    std::string text = "[";
    text += tag;
    text += "] ";
    text += message;
    return text;
}

/// Eight hexadecimal digits, red, green, blue, alpha.
std::string HexRGBA(const engine::Color& c) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (float channel : {c.r, c.g, c.b, c.a}) {
        // Clamping keeps the value within 0 to 255, so both digit lookups stay inside the table. A
        // channel of 0.5 becomes 127.5, rounds to 128 and is written as 80.
        const int v = static_cast<int>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
        out += kHex[v >> 4];
        out += kHex[v & 0xF];
    }
    return out;
}

}  // namespace

Logger* Logger::Current() {
    // Checked before the slot is touched, because the slot belongs to the current engine context.
    if (engine::Engine::CurrentOrNull() == nullptr) return nullptr;
    engine::Ref<Logger>& instance = Registered();
    if (Logger* logger = instance.Get()) return logger;
    instance = engine::FindObjectOfType<Logger>();
    return instance.Get();
}

void Logger::Awake() {
    engine::Ref<Logger>& instance = Registered();
    if (instance.Get() == nullptr) {
        instance = this;
    } else if (instance.Get() != this) {
        // The first registered logger keeps the slot; a later one only causes this warning.
        engine::Log::Warning("[Logger] There is more than one Logger in the scene.");
    }
}

void Logger::OnDestroy() {
    engine::Ref<Logger>& instance = Registered();
    // A surplus logger being destroyed must not unregister the one in use.
    if (instance.Get() == this) instance.Reset();
}

void Logger::Append(const std::string& line) {
    // The whole text is rebuilt with the new line at the end, so earlier lines stay in the label.
    if (engine::Text* label = logText.Get()) label->SetText(label->GetText() + "\n" + line);
}

void Logger::Log(std::string_view tag, std::string_view message) {
    const std::string text = Tagged(tag, message);
    engine::Log::Info(text);
    if (Logger* logger = Current()) logger->Append(text);
}

void Logger::LogWarning(std::string_view tag, std::string_view message) {
    const std::string text = Tagged(tag, message);
    engine::Log::Warning(text);
    if (Logger* logger = Current()) {
        // Only the label receives the colour tags; the engine log was already given the plain
        // text.
        logger->Append(logger->enableTextColor
                           ? "<color=#" + HexRGBA(logger->warningColor) + ">" + text + "</color>"
                           : text);
    }
}

void Logger::LogError(std::string_view tag, std::string_view message) {
    const std::string text = Tagged(tag, message);
    engine::Log::Error(text);
    if (Logger* logger = Current()) {
        logger->Append(logger->enableTextColor
                           ? "<color=#" + HexRGBA(logger->errorColor) + ">" + text + "</color>"
                           : text);
    }
}

}  // namespace zentu
