#pragma once

#include <iosfwd>
#include <span>
#include <string>

namespace Glyphor::Tools {

/// The content tools' commands; each takes the arguments after its name. Exit status: 0 done,
/// 1 a failed check, 2 bad usage or unreadable input, 3 output not writable.
int RunPackInfo(std::span<const std::string> args, std::ostream& out, std::ostream& err);
int RunFixChapters(std::span<const std::string> args, std::ostream& out, std::ostream& err);
int RunExtraWords(std::span<const std::string> args, std::ostream& out, std::ostream& err);
int RunConvert(std::span<const std::string> args, std::ostream& out, std::ostream& err);

}  // namespace Glyphor::Tools
