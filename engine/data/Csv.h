#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Comma-separated text as RFC 4180 writes it: fields in double quotes may hold commas, line breaks and
/// doubled quotes ("" for one "); records end at LF or CRLF. A byte-order mark at the start is skipped.
class Csv {
public:
    using Row = std::vector<std::string>;

    /// The records in order; a line break at the very end adds no record. Malformed quoting is read
    /// leniently (a stray quote inside an unquoted field is kept; an unclosed quote runs to the end of the
    /// text) and logged as a warning naming the source.
    static std::vector<Row> Parse(std::string_view text, std::string_view sourceName = "csv");
};

}  // namespace engine
