#pragma once

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "game/framework/glyphor/Utilities.h"

namespace engine {
class Canvas;
class Graphic;
class RectTransform;
class Transform;
class UiCamera;
}  // namespace engine

namespace zentu {

/// The framework's static helpers: the game-side ones (inherited, same behaviour) plus the framework's own.
class Utilities : public Glyphor::Utilities {
public:
    Utilities() = delete;

    /// The JSON text of the level-id writer, except that a double quote, a backslash or a control
    /// character inside a key or a string is escaped, so any text reads back as it was saved.
    static std::string ConvertToJsonString(const nlohmann::ordered_json& data, bool addQuoteEscapes);

    /// Milliseconds since 1970-01-01 00:00 UTC, with fractions, from the wall clock.
    static double SystemTimeInMilliseconds();
    /// The nearest canvas on the transform or its ancestors (the transform's own first), or null.
    static engine::Canvas* GetCanvas(const engine::Transform& transform);
    /// The camera of the nearest enclosing canvas, or null for an overlay canvas or no canvas.
    static const engine::UiCamera* GetCanvasCamera(const engine::Transform& canvasChild);
    /// Destroys every child object of the transform (at the end of the frame).
    static void DestroyAllChildren(engine::Transform& parent);
    /// The point of `from`'s pivot in `to`'s local space, relative to `to`'s pivot (overlay canvases).
    static engine::Vector2 SwitchToRectTransform(const engine::RectTransform& from,
                                                 const engine::RectTransform& to);
    /// Sets the alpha of the graphic's colour, keeping red, green and blue.
    static void SetAlpha(engine::Graphic& graphic, float alpha);

    /// A log text of the list: its items, comma-separated, in brackets.
    template <class T>
    static std::string PrintList(const std::vector<T>& list, std::function<std::string(const T&)> toText) {
        std::string out = "[";
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (i > 0) out += ", ";
            out += toText(list[i]);
        }
        return out + "]";
    }
};

}  // namespace zentu
