#pragma once

#include <iosfwd>
#include <span>
#include <string>

namespace Glyphor::Tools {

/// glyphor-tools test-levels LANG [--assets DIR] [--jobs N]: tries every chapter and daily level of
/// the language with the board generator (default board ratio, no word dropping), on N threads
/// (the machine's, at most 8, by default). Failed levels and the
/// mean and worst time per level go to out, a progress bar and log lines to err. Lines that cannot
/// make a word-wheel level are listed as invalid content without a search. Returns 0 when every
/// level has a board, 1 when some have none or are invalid, 2 for bad usage or missing word lists,
/// 3 when the output cannot be written.
int RunTestLevels(std::span<const std::string> args, std::ostream& out, std::ostream& err);

}  // namespace Glyphor::Tools
