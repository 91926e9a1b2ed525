#pragma once

#include <iosfwd>
#include <span>
#include <string>

namespace Glyphor::Tools {

/// glyphor-tools test-levels LANG [--assets DIR]: tries every chapter and daily level of the
/// language with the board generator (default board ratio, no word dropping). Failed levels and the
/// mean and worst time per level go to out, a progress bar and log lines to err. Returns 0 when
/// every level has a board, 1 when some have none, 2 for bad usage or missing word lists.
int RunTestLevels(std::span<const std::string> args, std::ostream& out, std::ostream& err);

}  // namespace Glyphor::Tools
