#pragma once

#include <string>
#include <string_view>
#include <unordered_set>

#include "game/framework/glyphor/Worker.h"

namespace Glyphor {

/// Builds the extra-word dictionary from a word-list text, one word a line: each line trimmed,
/// lower-cased and folded. Meant to run as a thread entry; the set is read only after `Stopped`.
class LoadExtraWordsWorker : public Worker {
public:
    explicit LoadExtraWordsWorker(std::string wordFileContents = "");

    /// The whole word-list text.
    std::string wordFileContents;
    /// The set being built; complete once `Stopped` reads true.
    std::unordered_set<std::string> allWords;

    /// Drops the accents of a text: normal form D, without non-spacing marks, back to normal form C.
    /// Letters without a canonical decomposition (ł, ß) stay as they are.
    static std::string Removes(std::string_view text);
    /// The form a word takes in the dictionary and in a lookup: lower-cased, then folded.
    static std::string Fold(std::string_view word);
    /// Runs a worker as a thread entry: an exception ends the run, is logged and gives false, so it
    /// never escapes the thread.
    static bool RunLogged(Worker& worker);

protected:
    void Begin() override;
    void BeginWithSeed(int seed) override;
    void DoWork() override;
};

}  // namespace Glyphor
