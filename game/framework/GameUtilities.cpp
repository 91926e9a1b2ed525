/*
 * Gathers stateless helpers for time, easing, UI geometry, text parsing and file search. Most
 * stand alone; the rect conversion relies on PivotOffset and the recursive file listing on
 * Matches. The file searches report folders they cannot open as having no entries, so callers see
 * an empty result and not an error.
 */
#include "game/framework/GameUtilities.h"

#include <cmath>
#include <deque>
#include <filesystem>
#include <system_error>

#include "engine/core/Clock.h"
#include "engine/core/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/data/Md5.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectUtility.h"
#include "game/framework/Vector2Extension.h"

namespace Glyphor {
namespace {

// Distance from the rect's local origin to its pivot point. It is zero when the rect starts at
// minus pivot times size: width 200, pivot 0.25 and x -50 give 50 - 50 = 0.
engine::Vector2 PivotOffset(const engine::RectTransform& rt) {
    const engine::Rect r = rt.rect();
    return {r.width * rt.pivot().x + r.x, r.height * rt.pivot().y + r.y};
}

// Matches the whole name, case-sensitively, consuming one pattern character per call. A star tries
// every remaining tail, including the empty one: for "a*c" and "abbc" it tries "bbc" and "bc"
// before "c" succeeds.
bool Matches(std::string_view pattern, std::string_view name) {
    if (pattern.empty()) return name.empty();
    if (pattern.front() == '*') {
        for (std::size_t i = 0; i <= name.size(); ++i)
            if (Matches(pattern.substr(1), name.substr(i))) return true;
        return false;
    }
    if (name.empty()) return false;
    if (pattern.front() != '?' && pattern.front() != name.front()) return false;
    return Matches(pattern.substr(1), name.substr(1));
}

}  // namespace

double GameUtilities::SystemTimeInMilliseconds() {
    const std::int64_t ticks = engine::Clock::UtcNow().ticks - engine::DateTime::UnixEpochTicks;
    // There are 10,000 ticks in a millisecond, so 25,000 ticks give 2.5.
    return static_cast<double>(ticks) / 10'000.0;
}

float GameUtilities::EaseIn(float t) {
    return t * t * t;
}

float GameUtilities::EaseOut(float t) {
    // Mirrors EaseIn: at t = 0.5 this gives 0.875 where EaseIn gives 0.125. Neither clamps t.
    const float u = 1.0f - t;
    return 1.0f - u * u * u;
}

engine::Canvas* GameUtilities::GetCanvas(engine::Transform* transform) {
    for (engine::Transform* t = transform; t != nullptr; t = t->parent())
        if (auto* canvas = t->GetComponent<engine::Canvas>()) return canvas;
    return nullptr;
}

engine::Vector2 GameUtilities::SwitchToRectTransform(const engine::RectTransform& from,
                                                     const engine::RectTransform& to) {
    // Overlay canvases map world space straight onto the screen.
    const engine::Vector3 world = from.position();
    // World x and y already serve as screen coordinates here, which is why no camera is passed
    // below.
    const engine::Vector2 screen = engine::Vector2{world.x, world.y} + PivotOffset(from);
    engine::Vector2 local;
    engine::ScreenPointToLocalPointInRectangle(to, screen, nullptr, local);
    return local - PivotOffset(to);
}

float GameUtilities::XScale() {
    // A factor against a 1080-wide layout: a 540-pixel screen gives 0.5.
    return static_cast<float>(engine::Screen::width()) / 1080.0f;
}

float GameUtilities::YScale() {
    return static_cast<float>(engine::Screen::height()) / 1920.0f;
}

char GameUtilities::CharToLower(char character) {
    return character >= 'A' && character <= 'Z' ? static_cast<char>(character - 'A' + 'a') : character;
}

int GameUtilities::GCD(int a, int b) {
    // For 12 and 18 the count runs from 12 down to 6, the first divisor of both. When the smaller
    // value is below 2 the loop never runs and the result is 1.
    for (int d = std::min(a, b); d >= 2; --d)
        if (a % d == 0 && b % d == 0) return d;
    return 1;
}

std::vector<std::vector<std::string>> GameUtilities::ParseCSVFile(std::string_view fileContents,
                                                                  char delimiter) {
    std::vector<std::vector<std::string>> rows;
    std::size_t start = 0;
    // Using <= keeps the piece after the last line feed: "a\n" gives two rows, the second with one
    // empty cell, and empty input gives one such row. Quotes have no special meaning, and a
    // carriage return stays in the last cell.
    while (start <= fileContents.size()) {
        std::size_t end = fileContents.find('\n', start);
        if (end == std::string_view::npos) end = fileContents.size();
        const std::string_view line = fileContents.substr(start, end - start);
        std::vector<std::string> cells;
        std::size_t from = 0;
        while (true) {
            const std::size_t at = line.find(delimiter, from);
            cells.emplace_back(
                line.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
            if (at == std::string_view::npos) break;
            from = at + 1;
        }
        rows.push_back(std::move(cells));
        start = end + 1;
    }
    return rows;
}

void GameUtilities::DestroyAllChildren(engine::Transform* parent) {
    if (parent == nullptr) return;
    // Counting upwards works because destruction waits until the end of the frame; if children
    // left the list at once, every second one would be skipped.
    for (int i = 0; i < parent->childCount(); ++i) engine::Destroy(parent->GetChild(i)->gameObject());
}

std::string GameUtilities::FindFile(std::string_view fileName, const std::string& directory) {
    namespace fs = std::filesystem;
    std::error_code ec;
    std::vector<fs::path> subfolders;
    for (const auto& entry : fs::directory_iterator(directory, ec)) {
        // Folders are only noted here, so a match in this folder wins over deeper ones. The stem
        // drops just the last extension: "a.tar.gz" is found as "a.tar".
        if (entry.is_directory(ec))
            subfolders.push_back(entry.path());
        else if (entry.path().stem().string() == fileName)
            return entry.path().string();
    }
    for (const fs::path& sub : subfolders) {
        std::string found = FindFile(fileName, sub.string());
        if (!found.empty()) return found;
    }
    return {};
}

std::string GameUtilities::CalculateMD5Hash(std::string_view input) {
    return engine::Md5Hex(input);
}

engine::Vector2 GameUtilities::Rotate(engine::Vector2 v, float degrees) {
    return Vector2Extension::Rotate(v, degrees);
}

std::vector<std::string> GameUtilities::GetFilesRecursively(const std::string& path,
                                                            std::string_view searchPattern) {
    namespace fs = std::filesystem;
    std::vector<std::string> files;
    std::error_code ec;
    if (!fs::is_directory(path, ec)) return files;
    // Taking folders from the front and adding subfolders at the back finishes one depth before
    // the next.
    std::deque<fs::path> queue{fs::path(path)};
    while (!queue.empty()) {
        const fs::path dir = queue.front();
        queue.pop_front();
        // A folder that cannot be opened adds nothing, and the walk goes on with the rest of the
        // queue.
        for (const auto& entry : fs::directory_iterator(dir, ec)) {
            if (entry.is_directory(ec))
                queue.push_back(entry.path());
            else if (Matches(searchPattern, entry.path().filename().string()))
                files.push_back(entry.path().string());
        }
    }
    return files;
}

}  // namespace Glyphor
