#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Canvas;
class RectTransform;
class Transform;
}  // namespace engine

namespace Glyphor {

/// The puzzle core's general static helpers beside the JSON writer: wall clock, easing, canvas
/// lookup, rect-space conversion and small list, text and file operations.
class GameUtilities {
public:
    GameUtilities() = delete;

    /// Milliseconds since 1970-01-01 00:00 UTC by the engine clock, with fractions.
    static double SystemTimeInMilliseconds();
    /// t cubed.
    static float EaseIn(float t);
    /// 1 - (1 - t) cubed.
    static float EaseOut(float t);
    /// The nearest canvas on the transform or its ancestors (the transform itself first), or null.
    static engine::Canvas* GetCanvas(engine::Transform* transform);
    /// `from`'s pivot point in `to`'s local space, relative to `to`'s pivot (overlay canvases).
    static engine::Vector2 SwitchToRectTransform(const engine::RectTransform& from,
                                                 const engine::RectTransform& to);
    /// Exchanges two values.
    template <class T>
    static void SwapValue(T& value1, T& value2) {
        std::swap(value1, value2);
    }

    /// Screen width / 1080 and screen height / 1920.
    static float XScale();
    static float YScale();
    /// 'A'..'Z' lowered, anything else unchanged.
    static char CharToLower(char character);
    /// Greatest common divisor, counting down from min(a, b); 1 when none above 1 divides both.
    static int GCD(int a, int b);
    /// Lines split at line feeds, each split at the delimiter.
    static std::vector<std::vector<std::string>> ParseCSVFile(std::string_view fileContents, char delimiter);
    /// Destroys every child object of the transform (at the end of the frame).
    static void DestroyAllChildren(engine::Transform* parent);
    /// Path of the first file under `directory` whose name without extension is `fileName`, each
    /// folder's files before its subfolders; empty when none.
    static std::string FindFile(std::string_view fileName, const std::string& directory);
    /// MD5 of the text's bytes, 32 lower-case hex digits.
    static std::string CalculateMD5Hash(std::string_view input);
    /// The vector turned counter-clockwise by degrees.
    static engine::Vector2 Rotate(engine::Vector2 v, float degrees);
    /// Files under `path` whose names match `searchPattern` ('*' and '?' wildcards), folders
    /// breadth-first; empty when the path does not exist.
    static std::vector<std::string> GetFilesRecursively(const std::string& path,
                                                        std::string_view searchPattern);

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
    /// Same length and equal element by element.
    template <class T>
    static bool CompareLists(const std::vector<T>& list1, const std::vector<T>& list2) {
        return list1 == list2;
    }
    /// "[a, b, c]" of the elements' text.
    template <class T>
    static std::string PrintList(const std::vector<T>& list) {
        std::string out = "[";
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (i > 0) out += ", ";
            if constexpr (std::is_convertible_v<const T&, std::string>)
                out += list[i];
            else
                out += std::to_string(list[i]);
        }
        return out + "]";
    }
};

}  // namespace Glyphor
