/*
 * Feeds short CSV texts to the parser and compares the returned rows while capturing the log.
 * Well-formed text must give the exact rows silently, and malformed quoting must still give rows
 * but leave a warning.
 */
#include "engine/data/Csv.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::Csv;
using Rows = std::vector<Csv::Row>;

TEST(Csv, ParsesQuotingLineEndsAndEmptyFields) {
    struct Case {
        std::string text;
        Rows rows;
    };
    // Empty text has no rows, but a blank line between rows is a row with one empty field. A final
    // line end adds no row, a leading UTF-8 byte order mark is dropped, and a lone CR is ordinary
    // text.
    const std::vector<Case> cases = {
        {"", {}},
        {"a,b\n1,2", {{"a", "b"}, {"1", "2"}}},
        {"a,b\r\n1,2\r\n", {{"a", "b"}, {"1", "2"}}},
        {"k,\"x, y\",z\n", {{"k", "x, y", "z"}}},
        {"k,\"line 1\nline 2\",\"crlf\r\nkept\"\nnext,row", {{"k", "line 1\nline 2", "crlf\r\nkept"}, {"next", "row"}}},
        {"k,\"say \"\"hi\"\"\",\"\"\n", {{"k", "say \"hi\"", ""}}},
        {"a,,\n,b", {{"a", "", ""}, {"", "b"}}},
        {"a\n\nb\n", {{"a"}, {""}, {"b"}}},
        {"\xEF\xBB\xBFKey,en\n", {{"Key", "en"}}},
        {"bare\rcr,x", {{"bare\rcr", "x"}}},
        {"ключ,\"значение, два\"\n", {{"ключ", "значение, два"}}},
    };
    for (const Case& c : cases) {
        engine::LogCapture log;
        EXPECT_EQ(Csv::Parse(c.text), c.rows) << c.text;
        EXPECT_TRUE(log.Lines().empty()) << c.text;
    }
}

TEST(Csv, MalformedQuotingIsReadLenientlyAndReported) {
    engine::LogCapture log;
    // The open quote takes in the line break and the comma up to the end of the text, leaving one
    // row of two fields.
    EXPECT_EQ(Csv::Parse("a,\"never closed\nb,c", "terms.csv"), (Rows{{"a", "never closed\nb,c"}}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "terms.csv"));

    // Without clearing, the first warning would still be in the log for the next check.
    log.Clear();
    EXPECT_EQ(Csv::Parse("a,5\"7,b\n"), (Rows{{"a", "5\"7", "b"}}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Stray quote"));
}
