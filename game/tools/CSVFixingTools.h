#pragma once

#include <string>
#include <vector>

namespace Glyphor {

/// Cleans chapter word-list files offline: drops levels with too few words and cuts each file down
/// to a target number of levels, shortest levels first and, among equally short ones, from the end.
class CSVFixingTools {
public:
    using Level = std::vector<std::string>;

    /// One input file: its name (without extension) and its text.
    struct File {
        std::string name;
        std::string text;
    };

    /// Levels kept need more than this many words (2 keeps levels of three words and more).
    int minWordsExclusive = 2;
    /// Levels each file is cut down to.
    int targetLevels = 440;
    /// The files to fix and the folder their new files go to (<name>.txt).
    std::vector<File> FilesToFix;
    std::string outputFolder;

    /// Fixes every file; false when a file could not be written. Logs the smallest line count written.
    bool FixFiles();
    /// The word lists of a file, exactly as the game's parser reads them.
    static std::vector<Level> ParseFile(const std::string& text);
    /// A new list of the levels with more than `minWordsExclusive` words.
    std::vector<Level> TrimLevelsUnderTwo(const std::vector<Level>& levels) const;
    /// Shortens the list in place to at most `target` levels (position 0 is never removed).
    static std::vector<Level>& TrimLevelsAmount(std::vector<Level>& levels, int target);
    /// Writes the lines joined by "\n" (no final line feed); false, logged, on failure.
    [[nodiscard]] static bool SaveListToFile(const std::vector<std::string>* lines, const std::string& path);
};

}  // namespace Glyphor
