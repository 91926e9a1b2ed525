/*
 * Splits CSV text into records in a single pass, one character at a time. Characters collect in a
 * field, fields in a row and rows in the result, while one flag tells whether commas and line
 * breaks are data or separators.
 */
#include "engine/data/Csv.h"

#include "engine/core/Log.h"

namespace engine {

std::vector<Csv::Row> Csv::Parse(std::string_view text, std::string_view sourceName) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);

    std::vector<Row> rows;
    Row row;
    std::string field;
    bool quoted = false;       // inside a quoted field
    bool fieldStarted = false; // the current record has content (so an end of line closes a record)
    bool strayQuote = false;

    const auto endField = [&] {
        row.push_back(std::move(field));
        // A moved-from string has an unspecified value, so it is cleared before reuse.
        field.clear();
    };
    const auto endRow = [&] {
        endField();
        rows.push_back(std::move(row));
        row.clear();
        fieldStarted = false;
    };

    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            // Inside quotes only a quote is special: "a""b" yields a"b, the second quote of the
            // pair being skipped.
            if (c != '"') {
                field.push_back(c);
            } else if (i + 1 < text.size() && text[i + 1] == '"') {
                field.push_back('"');
                ++i;
            } else {
                quoted = false;
            }
            continue;
        }
        switch (c) {
            case '"':
                // A quote opens a quoted section only while the field is still empty.
                if (field.empty()) quoted = true;
                else { field.push_back(c); strayQuote = true; }
                fieldStarted = true;
                break;
            case ',':
                endField();
                fieldStarted = true;
                break;
            case '\r':
                if (i + 1 < text.size() && text[i + 1] == '\n') break;  // the LF ends the record
                field.push_back(c);
                fieldStarted = true;
                break;
            case '\n':
                // Ends a record even on a blank line, which gives a row with one empty field.
                endRow();
                break;
            default:
                field.push_back(c);
                fieldStarted = true;
                break;
        }
    }
    if (quoted) Log::Warning("[Csv] Unclosed quote in " + std::string(sourceName) + "; read to the end of the text");
    if (strayQuote) Log::Warning("[Csv] Stray quote inside an unquoted field in " + std::string(sourceName));
    // Closes a last record that has no line break; empty text gives no rows.
    if (fieldStarted || quoted) endRow();
    return rows;
}

}  // namespace engine
