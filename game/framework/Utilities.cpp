/*
 * Stateless helpers: a compact JSON writer shared by two classes, and clock, screen, canvas, text,
 * file and rect utilities. Both ConvertToJsonString methods run the same recursive Write and
 * differ in whether it escapes the contents of strings. The two file searches sort what they read
 * from a directory, because directory iteration has no specified order and their results should
 * not depend on it.
 */
#include "game/framework/Utilities.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"
#include "engine/data/Md5.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectUtility.h"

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

namespace Glyphor {

namespace {

// std::to_chars ignores the locale and gives a double the shortest text that reads back to the
// same value, so 0.5 is written as 0.5 and 2.0 as 2.
template <typename Number>
void AppendNumber(std::string& out, Number value) {
    char buffer[64];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    (void)error;  // 64 characters hold any 64-bit integer or shortest double.
    out.append(buffer, end);
}

// The framework's copy escapes what would end or break a JSON string; the level-id copy never does.
void AppendText(std::string& out, const std::string& text, bool escapeContent) {
    if (!escapeContent) {
        out += text;
        return;
    }
    for (const char ch : text) {
        // Without the cast, UTF-8 bytes from 0x80 up would be negative where char is signed and
        // would pass the test for control characters below. As unsigned values they are copied
        // unchanged.
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            default:
                if (c < 0x20) {
                    static constexpr char kHex[] = "0123456789abcdef";
                    // The byte is below 0x20, so the first two of the four hex digits are zero:
                    // 0x1f gives 1 and f for the last two.
                    out += "\\u00";
                    out += kHex[c >> 4];
                    out += kHex[c & 0xF];
                } else {
                    out += ch;
                }
        }
    }
}

// Appends the tree to out depth first. The quote text goes around keys and strings and may be one
// character or a backslash with a quote; escapeContent governs only what stands between those
// quotes.
void Write(const nlohmann::ordered_json& value, std::string_view quote, bool escapeContent,
           std::string& out) {
    using Type = nlohmann::ordered_json::value_t;
    switch (value.type()) {
        case Type::object: {
            out += '{';
            bool first = true;
            for (auto it = value.begin(); it != value.end(); ++it) {
                if (!first) out += ',';
                first = false;
                out += quote;
                AppendText(out, it.key(), escapeContent);
                out += quote;
                out += ':';
                Write(it.value(), quote, escapeContent, out);
            }
            out += '}';
            return;
        }
        case Type::array: {
            out += '[';
            bool first = true;
            for (const auto& element : value) {
                if (!first) out += ',';
                first = false;
                Write(element, quote, escapeContent, out);
            }
            out += ']';
            return;
        }
        case Type::string:
            out += quote;
            AppendText(out, value.get_ref<const std::string&>(), escapeContent);
            out += quote;
            return;
        case Type::boolean:
            out += value.get<bool>() ? "true" : "false";
            return;
        case Type::number_integer:
            AppendNumber(out, value.get<std::int64_t>());
            return;
        // Kept apart from signed integers, since a value above the int64 maximum would not survive
        // a conversion to int64.
        case Type::number_unsigned:
            AppendNumber(out, value.get<std::uint64_t>());
            return;
        case Type::number_float:
            AppendNumber(out, value.get<double>());
            return;
        // These kinds leave the switch and reach the throw. Both callers write into a local
        // string, so the partial text is dropped with it.
        case Type::null:
        case Type::binary:
        case Type::discarded:
            break;
    }
    throw std::invalid_argument("ConvertToJsonString: the tree holds a null or binary value");
}

}  // namespace

std::string Utilities::ConvertToJsonString(const nlohmann::ordered_json& data, bool addQuoteEscapes) {
    std::string out;
    // With addQuoteEscapes, an object with key a and value 1 comes out as {\"a\":1} instead of
    // {"a":1}.
    Write(data, addQuoteEscapes ? std::string_view("\\\"") : std::string_view("\""), false, out);
    return out;
}

}  // namespace Glyphor

namespace zentu {

// Hides the inherited method with the same parameters, so the class named in the call decides
// whether strings are escaped.
std::string Utilities::ConvertToJsonString(const nlohmann::ordered_json& data, bool addQuoteEscapes) {
    std::string out;
    Glyphor::Write(data, addQuoteEscapes ? std::string_view("\\\"") : std::string_view("\""), true, out);
    return out;
}

// The system clock can be adjusted while the program runs, so the difference of two readings is
// not guaranteed to be the elapsed time.
double Utilities::SystemTimeInMilliseconds() {
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration<double, std::milli>(since).count();
}

// The two scales are independent: a 1080 by 2400 screen gives 1 for XScale and 1.25 for YScale.
float Utilities::XScale() {
    return static_cast<float>(engine::Screen::width()) / 1080.0f;
}

float Utilities::YScale() {
    return static_cast<float>(engine::Screen::height()) / 1920.0f;
}

// The first common divisor met on the way down is the greatest: for 12 and 18 the candidates 12 to
// 7 fail and 6 is returned. When either argument is below 2 the loop does not run and the result
// is 1.
int Utilities::GCD(int a, int b) {
    for (int d = std::min(a, b); d >= 2; --d)
        if (a % d == 0 && b % d == 0) return d;
    return 1;
}

engine::Canvas* Utilities::GetCanvas(const engine::Transform& transform) {
    for (const engine::Transform* t = &transform; t != nullptr; t = t->parent())
        if (auto* canvas = t->gameObject()->GetComponent<engine::Canvas>()) return canvas;
    return nullptr;
}

const engine::UiCamera* Utilities::GetCanvasCamera(const engine::Transform& canvasChild) {
    const engine::Canvas* canvas = GetCanvas(canvasChild);
    // Null covers both a missing canvas and an overlay one; a caller that must tell them apart has
    // to use GetCanvas.
    if (canvas == nullptr || canvas->renderMode == engine::CanvasRenderMode::ScreenSpaceOverlay)
        return nullptr;
    return canvas->worldCamera.Get();
}

// Quotes have no special meaning, and a carriage return before the line feed stays in the last
// field. Two delimiters in a row give an empty field.
std::vector<std::vector<std::string>> Utilities::ParseCSVFile(std::string_view fileContents, char delimiter) {
    std::vector<std::vector<std::string>> lines;
    std::size_t start = 0;
    // The comparison includes the size, so text ending in a line feed yields a last line with one
    // empty field: "a,b" plus a line feed has size 4, start becomes 4, and one more pass runs.
    // Empty text gives one such line too.
    while (start <= fileContents.size()) {
        std::size_t end = fileContents.find('\n', start);
        if (end == std::string_view::npos) end = fileContents.size();
        const std::string_view line = fileContents.substr(start, end - start);
        std::vector<std::string> fields;
        std::size_t fieldStart = 0;
        while (true) {
            const std::size_t cut = line.find(delimiter, fieldStart);
            fields.emplace_back(
                line.substr(fieldStart, cut == std::string_view::npos ? line.npos : cut - fieldStart));
            if (cut == std::string_view::npos) break;
            fieldStart = cut + 1;
        }
        lines.push_back(std::move(fields));
        start = end + 1;
    }
    return lines;
}

void Utilities::DestroyAllChildren(engine::Transform& parent) {
    // Counting upwards relies on the destruction being deferred: if children left the list at
    // once, the indexes would shift and every second child would be skipped.
    for (int i = 0; i < parent.childCount(); ++i) engine::Destroy(parent.GetChild(i)->gameObject());
}

// Searches depth first, so a match deep inside the first subdirectory wins over one directly
// inside the second. A missing directory gives an empty result, which is also how a failed search
// in a subdirectory is told from a hit.
std::string Utilities::FindFile(std::string_view fileName, const std::string& directory) {
    namespace fs = std::filesystem;
    std::error_code error;
    if (!fs::is_directory(directory, error)) return {};
    std::vector<fs::path> files;
    std::vector<fs::path> folders;
    for (const auto& entry : fs::directory_iterator(directory, error)) {
        if (entry.is_directory(error))
            folders.push_back(entry.path());
        else
            files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    std::sort(folders.begin(), folders.end());
    for (const fs::path& file : files)
        if (file.stem() == fileName) return file.string();
    for (const fs::path& folder : folders)
        if (std::string found = FindFile(fileName, folder.string()); !found.empty()) return found;
    return {};
}

std::string Utilities::CalculateMD5Hash(std::string_view input) {
    return engine::Md5Hex(input);
}

// Applies the rotation matrix to the vector: (1, 0) at 90 degrees gives about (0, 1), within float
// rounding.
engine::Vector2 Utilities::Rotate(engine::Vector2 v, float degrees) {
    const float radians = degrees * 3.14159265358979323846f / 180.0f;
    const float s = std::sin(radians);
    const float c = std::cos(radians);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}

namespace {

// Tests the whole name against the pattern, case-sensitively, taking one pattern character per
// call. A star tries the rest of the pattern on each suffix of the name, down to the empty one.
// For a.txt and *.txt, skip 0 fails on a against the dot, and skip 1 leaves .txt, which matches.
bool Matches(std::string_view name, std::string_view pattern) {
    // Must come first, because front() needs a non-empty pattern.
    if (pattern.empty()) return name.empty();
    if (pattern.front() == '*') {
        for (std::size_t skip = 0; skip <= name.size(); ++skip)
            if (Matches(name.substr(skip), pattern.substr(1))) return true;
        return false;
    }
    if (name.empty()) return false;
    if (pattern.front() != '?' && pattern.front() != name.front()) return false;
    return Matches(name.substr(1), pattern.substr(1));
}

}  // namespace

std::vector<std::string> Utilities::GetFilesRecursively(const std::string& path,
                                                        std::string_view searchPattern) {
    namespace fs = std::filesystem;
    std::vector<std::string> out;
    std::error_code error;
    if (!fs::is_directory(path, error)) return out;
    std::deque<fs::path> queue{fs::path(path)};
    while (!queue.empty()) {
        // Copied rather than referenced, because pop_front destroys the element.
        const fs::path folder = queue.front();
        queue.pop_front();
        std::vector<fs::path> entries;
        for (const auto& entry : fs::directory_iterator(folder, error)) entries.push_back(entry.path());
        std::sort(entries.begin(), entries.end());
        for (const fs::path& entry : entries) {
            // Directories are queued whatever their name; the pattern applies to file names alone,
            // without the path leading to them.
            if (fs::is_directory(entry, error))
                queue.push_back(entry);
            else if (Matches(entry.filename().string(), searchPattern))
                out.push_back(entry.string());
        }
    }
    return out;
}

// Converts by way of the screen: from's local origin becomes a screen point, which is then
// expressed in to's local space. Each offset is width times pivot plus the rect's x, and likewise
// for height, so it is zero when the rect is already measured from its pivot: 100 * 0.5 - 50 = 0.
engine::Vector2 Utilities::SwitchToRectTransform(const engine::RectTransform& from,
                                                 const engine::RectTransform& to) {
    const engine::Rect fromRect = from.rect();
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
