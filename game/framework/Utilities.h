#pragma once

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Canvas;
class Graphic;
class RectTransform;
class Transform;
class UiCamera;
}  // namespace engine

namespace Glyphor {

/// General static helpers of the puzzle core.
class Utilities {
public:
    Utilities() = delete;

    /// Compact JSON text of a tree of objects, arrays, strings, booleans and numbers, keys in
    /// insertion order, strings written raw (nothing escaped). With addQuoteEscapes every quote
    /// the writer emits becomes \" so the text can sit inside a quoted string.
    /// Level ids are digests of this text: its bytes must never change.
    /// Throws std::invalid_argument on a null (or binary) value anywhere in the tree.
    static std::string ConvertToJsonString(const nlohmann::ordered_json& data, bool addQuoteEscapes);
};

}  // namespace Glyphor

namespace zentu {

/// The framework's static helpers: the game-side ones, same behaviour, plus the framework's own.
class Utilities : public Glyphor::Utilities {
public:
    Utilities() = delete;

    /// The JSON text of the level-id writer, except that a double quote, a backslash or a control
    /// character inside a key or a string is escaped, so any text reads back as it was saved.
    static std::string ConvertToJsonString(const nlohmann::ordered_json& data, bool addQuoteEscapes);

    /// Milliseconds since 1970-01-01 00:00 UTC, with fractions, from the wall clock.
    static double SystemTimeInMilliseconds();
    /// Screen width / 1080 and height / 1920.
    static float XScale();
    static float YScale();
    /// t^3.
    static float EaseIn(float t) { return t * t * t; }
    /// 1 - (1 - t)^3.
    static float EaseOut(float t) {
        const float u = 1.0f - t;
        return 1.0f - u * u * u;
    }
    template <class T>
    static void SwapValue(T& value1, T& value2) {
        std::swap(value1, value2);
    }
    /// 'A'..'Z' to 'a'..'z'; anything else unchanged.
    static char CharToLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
    /// Greatest common divisor, counting down from min(a, b) to 2; 1 when none divides both.
    static int GCD(int a, int b);
    /// The nearest canvas on the transform or its ancestors (the transform's own first), or null.
    static engine::Canvas* GetCanvas(const engine::Transform& transform);
    /// The camera of the nearest enclosing canvas, or null for an overlay canvas or no canvas.
    static const engine::UiCamera* GetCanvasCamera(const engine::Transform& canvasChild);
    /// Lines split at line feeds, each split at the delimiter.
    static std::vector<std::vector<std::string>> ParseCSVFile(std::string_view fileContents, char delimiter);
    /// Destroys every child object of the transform (at the end of the frame).
    static void DestroyAllChildren(engine::Transform& parent);
    /// Path of the first file under the directory whose name without extension is `fileName`,
    /// each directory's files before its subdirectories; empty when none.
    static std::string FindFile(std::string_view fileName, const std::string& directory);
    /// MD5 of the text's bytes as 32 lower-case hexadecimal digits.
    static std::string CalculateMD5Hash(std::string_view input);
    /// The vector rotated counter-clockwise by degrees.
    static engine::Vector2 Rotate(engine::Vector2 v, float degrees);
    /// Every file under the path whose name matches the pattern ('*' and '?' wildcards), directories
    /// visited breadth-first; empty when the path does not exist.
    static std::vector<std::string> GetFilesRecursively(const std::string& path,
                                                        std::string_view searchPattern);
    /// The point of `from`'s pivot in `to`'s local space, relative to `to`'s pivot (overlay canvases).
    static engine::Vector2 SwitchToRectTransform(const engine::RectTransform& from,
                                                 const engine::RectTransform& to);
    /// Sets the alpha of the graphic's colour, keeping red, green and blue.
    static void SetAlpha(engine::Graphic& graphic, float alpha);

    template <class T, class F>
    static auto Map(const std::vector<T>& list, F func) {
        std::vector<std::decay_t<decltype(func(list.front()))>> out;
        out.reserve(list.size());
        for (const T& item : list) out.push_back(func(item));
        return out;
    }
    template <class T, class F>
    static std::vector<T> Filter(const std::vector<T>& list, F func) {
        std::vector<T> out;
        for (const T& item : list)
            if (func(item)) out.push_back(item);
        return out;
    }
    /// Element-wise equality (lists of different lengths differ).
    template <class T>
    static bool CompareLists(const std::vector<T>& list1, const std::vector<T>& list2) {
        return list1 == list2;
    }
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
