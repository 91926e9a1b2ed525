/*
 * Turns each input text into a cleaned file: parse into levels, drop the short ones into a new
 * list, cut that list down in place, then write one comma-joined line per level. A file that
 * cannot be written makes the overall result false, but the files after it are still processed.
 */
#include "game/tools/CSVFixingTools.h"

#include <algorithm>
#include <climits>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/data/AtomicFile.h"
#include "game/content/LevelWordLists.h"

namespace Glyphor {

std::vector<CSVFixingTools::Level> CSVFixingTools::ParseFile(const std::string& text) {
    return LevelWordLists::ParseFile(text);
}

std::vector<CSVFixingTools::Level> CSVFixingTools::TrimLevelsUnderTwo(const std::vector<Level>& levels) const {
    std::vector<Level> kept;
    for (const Level& level : levels)
        if (static_cast<int>(level.size()) > minWordsExclusive) kept.push_back(level);
    return kept;
}

// Each pass removes levels of at most `w` words from the end until the limit is met. With sizes
// 3,5,3,4 and target 2, pass 3 drops the second 3, pass 4 drops the 4, and 3,5 remain.
std::vector<CSVFixingTools::Level>& CSVFixingTools::TrimLevelsAmount(std::vector<Level>& levels, int target) {
    // A negative target becomes 0; cast directly it would wrap to a huge limit and nothing would
    // be cut.
    const size_t limit = static_cast<size_t>(std::max(target, 0));
    size_t longest = 0;
    for (const Level& level : levels) longest = std::max(longest, level.size());
    // Walking down from the end, a removal never moves a position still to be visited, so each
    // pass marks its removals and compacts once instead of erasing one level at a time.
    for (size_t w = 3; levels.size() > limit && w <= std::max<size_t>(longest, 3); ++w) {
        std::vector<bool> removed(levels.size(), false);
        size_t size = levels.size();
        // The loop condition above guarantees a non-empty list here, so `size() - 1` cannot wrap
        // around.
        for (size_t i = levels.size() - 1; i >= 1 && size > limit; --i) {
            if (levels[i].size() > w) continue;
            removed[i] = true;
            --size;
        }
        size_t out = 0;
        for (size_t i = 0; i < levels.size(); ++i) {
            if (removed[i]) continue;
            // Skips moving a level onto itself, which could leave it empty.
            if (out != i) levels[out] = std::move(levels[i]);
            ++out;
        }
        levels.resize(out);
    }
    return levels;
}

bool CSVFixingTools::SaveListToFile(const std::vector<std::string>* lines, const std::string& path) {
    if (!lines || path.empty()) {
        engine::Log::Error("Invalid list or file path.");
        return false;
    }
    std::string text;
    for (size_t i = 0; i < lines->size(); ++i) {
        if (i) text += '\n';
        text += (*lines)[i];
    }
    if (!engine::AtomicFile::Write(path, text)) {
        engine::Log::Error("Error saving file: cannot write " + path);
        return false;
    }
    engine::Log::Info("List saved to file: " + path);
    return true;
}

bool CSVFixingTools::FixFiles() {
    bool ok = true;
    int fewest = INT_MAX;
    std::error_code ignored;
    std::filesystem::create_directories(outputFolder, ignored);
    for (const File& file : FilesToFix) {
        std::vector<Level> levels = TrimLevelsUnderTwo(ParseFile(file.text));
        TrimLevelsAmount(levels, targetLevels);
        std::vector<std::string> lines;
        for (const Level& level : levels) {
            if (static_cast<int>(level.size()) <= minWordsExclusive) continue;
            std::string line;
            for (size_t i = 0; i < level.size(); ++i) line += (i ? "," : "") + level[i];
            lines.push_back(std::move(line));
        }
        const std::string path = (std::filesystem::path(outputFolder) / (file.name + ".txt")).string();
        // The call stands left of `&&` so that it still runs after an earlier file has failed.
        ok = SaveListToFile(&lines, path) && ok;
        fewest = std::min(fewest, static_cast<int>(lines.size()));
    }
    // Without input files `fewest` would still be INT_MAX, so 0 is logged instead.
    engine::Log::Info("Tovo FIX COMPLETE MIN WORDS: " + std::to_string(FilesToFix.empty() ? 0 : fewest));
    return ok;
}

}  // namespace Glyphor
