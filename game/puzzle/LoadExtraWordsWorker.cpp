/*
 * Splits a word-list text into lines and collects each line's folded form in a set, with a pure
 * ASCII shortcut ahead of the costlier Unicode path. Lookups must fold their word with the same
 * function, or accented and upper-case input would miss its entry.
 */
#include "game/puzzle/LoadExtraWordsWorker.h"

#include <exception>
#include <utility>

#include "engine/core/Log.h"

#include "engine/data/Unicode.h"

namespace Glyphor {

LoadExtraWordsWorker::LoadExtraWordsWorker(std::string text) : wordFileContents(std::move(text)) {}

std::string LoadExtraWordsWorker::Removes(std::string_view text) {
    // Decomposing first splits é into e and a separate accent, which can then be removed on its
    // own.
    return engine::Unicode::NormalizeC(
        engine::Unicode::RemoveNonSpacingMarks(engine::Unicode::NormalizeD(text)));
}

std::string LoadExtraWordsWorker::Fold(std::string_view word) {
    // Plain ASCII has nothing to decompose: the lower-case letters are already the folded form.
    bool ascii = true;
    for (const char c : word) {
        // The cast matters where char is signed: bytes from 0x80 up would otherwise compare as
        // negative.
        if (static_cast<unsigned char>(c) >= 0x80) {
            ascii = false;
            break;
        }
    }
    if (ascii) return engine::Unicode::AsciiToLower(word);
    return Removes(engine::Unicode::ToLowerWord(word));
}

bool LoadExtraWordsWorker::RunLogged(Worker& worker) {
    try {
        worker.Run();
        return true;
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("Tovo.LOADING.Extra words failed to load: ") + error.what());
    } catch (...) {
        engine::Log::Error("Tovo.LOADING.Extra words failed to load");
    }
    return false;
}

void LoadExtraWordsWorker::Begin() {
    allWords = {};
}

// The seed is ignored; the result depends on the text alone.
void LoadExtraWordsWorker::BeginWithSeed(int) {
    Begin();
}

void LoadExtraWordsWorker::DoWork() {
    std::string_view rest = wordFileContents;
    while (true) {
        const std::size_t end = rest.find('\n');
        std::string line(rest.substr(0, end));
        std::erase(line, '\r');
        allWords.insert(Fold(engine::Unicode::TrimWhiteSpace(line)));
        // The check follows the insert, so a last line without a newline is kept too.
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    // Comes after the last insert, because readers take the set as complete once the worker has
    // stopped.
    Stop();
}

}  // namespace Glyphor
