#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace Glyphor::Tools {

/// Runs one glyphor-tools subcommand; args exclude the program name. Results go to out,
/// progress and errors to err. Returns the exit status: 0 done, 1 some levels failed or were
/// invalid content, 2 bad usage or unreadable input, 3 the output could not be written.
int RunTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace Glyphor::Tools
