/*
 * Stateless helpers for JSON text, wall-clock time, canvas lookup, child removal, moving points
 * between rect spaces and fading graphics. Nothing is kept between calls, so they need no order.
 * The camera lookup builds on the canvas lookup; the others stand alone.
 */
#include "game/framework/zentu/Utilities.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"
#include "engine/data/Md5.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectUtility.h"
#include "game/framework/detail/JsonTextWriter.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <deque>
#include <filesystem>
#include <stdexcept>
#include <string_view>
#include <system_error>

namespace zentu {

std::string Utilities::ConvertToJsonString(const nlohmann::ordered_json& data, bool addQuoteEscapes) {
    return json_detail::ConvertToJsonString(data, addQuoteEscapes, true);
}

double Utilities::SystemTimeInMilliseconds() {
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    // A floating-point duration keeps the part below a millisecond: 1500 microseconds give 1.5,
    // not 1.
    return std::chrono::duration<double, std::milli>(since).count();
}

engine::Canvas* Utilities::GetCanvas(const engine::Transform& transform) {
    // The walk starts at the transform itself, so with nested canvases the innermost one wins.
    for (const engine::Transform* t = &transform; t != nullptr; t = t->parent())
        if (auto* canvas = t->gameObject()->GetComponent<engine::Canvas>()) return canvas;
    return nullptr;
}

const engine::UiCamera* Utilities::GetCanvasCamera(const engine::Transform& canvasChild) {
    const engine::Canvas* canvas = GetCanvas(canvasChild);
    if (canvas == nullptr || canvas->renderMode == engine::CanvasRenderMode::ScreenSpaceOverlay)
        return nullptr;
    return canvas->worldCamera.Get();
}

void Utilities::DestroyAllChildren(engine::Transform& parent) {
    // Destruction waits for the end of the frame, so childCount and the indices hold still during
    // the loop. If children left the list at once, a rising index would skip every second one.
    for (int i = 0; i < parent.childCount(); ++i) engine::Destroy(parent.GetChild(i)->gameObject());
}

engine::Vector2 Utilities::SwitchToRectTransform(const engine::RectTransform& from,
                                                 const engine::RectTransform& to) {
    const engine::Rect fromRect = from.rect();
    // Where the pivot lies from the rect's local origin. With width 200, pivot 0.5 and x -100 the
    // term is 100 - 100 = 0, so it matters only when the two differ.
    const engine::Vector2 fromOffset{fromRect.width * from.pivot().x + fromRect.x,
                                     fromRect.height * from.pivot().y + fromRect.y};
    const engine::Vector2 screenPoint = engine::Canvas::RectToScreen(from).Apply({0.0f, 0.0f}) + fromOffset;
    engine::Vector2 local;
    engine::ScreenPointToLocalPointInRectangle(to, screenPoint, nullptr, local);
    const engine::Rect toRect = to.rect();
    const engine::Vector2 toOffset{toRect.width * to.pivot().x + toRect.x,
                                   toRect.height * to.pivot().y + toRect.y};
    return local - toOffset;
}

void Utilities::SetAlpha(engine::Graphic& graphic, float alpha) {
    engine::Color color = graphic.GetColor();
    color.a = alpha;
    graphic.SetColor(color);
}

}  // namespace zentu
