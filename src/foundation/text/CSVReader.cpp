/*
 * Parses comma-separated text in two ways that share the line splitter and AppendRow. Read counts
 * quotes to find the real commas and gives typed values. Read2Col first swaps commas, line feeds
 * and doubled quotes inside quoted fields for markers, so that it can split plainly, and turns the
 * markers back in each cell afterwards.
 */
#include "foundation/text/CSVReader.h"

#include <algorithm>
#include <functional>

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace velliora {
namespace {

using Cells = std::vector<std::string>;

constexpr std::string_view TRIM_CHARS = "\"";
constexpr std::string_view kQuoteMarker = "[_quote_]";
constexpr std::string_view kCommaMarker = "[_comma_]";
constexpr std::string_view kNewlineMarker = "[_newline_]";

// Replaces from left to right and goes on after the inserted text, so a replacement that contains
// `from` is not matched again. `from` must not be empty, or the loop would not end.
std::string Replace(std::string text, std::string_view from, std::string_view to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

std::string TrimQuotes(std::string_view text) {
    const size_t first = text.find_first_not_of(TRIM_CHARS);
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(TRIM_CHARS) - first + 1));
}

/// A line ends at CR LF, LF CR, LF or CR.
Cells SplitLines(std::string_view text) {
    // Starts with one empty line, so the result is never empty and callers may take front() even
    // for empty text.
    Cells lines(1);
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n' && text[i] != '\r') {
            lines.back() += text[i];
            continue;
        }
        if (text.substr(i, 2) == "\r\n" || text.substr(i, 2) == "\n\r") ++i;
        lines.emplace_back();
    }
    return lines;
}

/// A comma is outside quotes when an even number of quotes follows it on the line.
Cells SplitOutsideQuotes(std::string_view line) {
    Cells cells(1);
    // For 1,"a,b",2 the count starts at 2, so the first comma splits. It is 1 inside the quotes,
    // where the comma is kept, and 0 after them, where the last comma splits. The quotes stay in
    // the cell.
    auto quotesLeft = std::ranges::count(line, '"');
    for (const char c : line) {
        if (c == '"') --quotesLeft;
        if (c == ',' && quotesLeft % 2 == 0) {
            cells.emplace_back();
        } else {
            cells.back() += c;
        }
    }
    return cells;
}

CSVReader::Value TypedValue(const std::string& cell) {
    std::string text = Replace(TrimQuotes(cell), "\\", "");
    // Integers are tried first, so that "12" becomes an int and not a float.
    if (const auto integer = ParseInt(text)) return *integer;
    if (const auto real = ParseNumber(text)) return static_cast<float>(*real);
    return text;
}

/// Swaps what would split a quoted stretch for markers, and drops its quotes.
std::string EscapeQuotedFields(std::string_view source) {
    // Doubled quotes become markers first, so the quotes left over pair up as opening and closing.
    // "say ""hi"", Bob" is then one stretch, and its comma is swapped as well.
    std::string text = Replace(Replace(std::string(source), "\r\n", "\n"), "\"\"", kQuoteMarker);
    for (size_t open = text.find('"'); open != std::string::npos; open = text.find('"', open)) {
        const size_t close = text.find('"', open + 1);
        if (close == std::string::npos) break;
        const std::string field = text.substr(open + 1, close - open - 1);
        text.replace(open, close - open + 1, Replace(Replace(field, ",", kCommaMarker), "\n", kNewlineMarker));
        Log::Info("{}", text);
    }
    Log::Info("{}", text);
    return text;
}

std::string Unescape(const std::string& cell) {
    // Trims before the markers are turned back, so a line feed at the edge of a quoted field
    // survives.
    const std::string text = Replace(std::string(Trim(cell)), kQuoteMarker, "\"");
    return Replace(Replace(text, kCommaMarker, ","), kNewlineMarker, "\n");
}

void AppendRow(std::vector<CSVReader::Row>& rows, const Cells& header, const Cells& cells, auto toValue) {
    // Also drops the empty line that a final line break leaves behind.
    if (std::ranges::all_of(cells, &std::string::empty)) return;
    CSVReader::Row& row = rows.emplace_back();
    // A short row simply lacks its last columns, and cells beyond the header are ignored. If two
    // columns share a name, the later one wins.
    for (size_t column = 0; column < std::min(header.size(), cells.size()); ++column) {
        row[header[column]] = toValue(cells[column]);
    }
}

}  // namespace

std::vector<CSVReader::Row> CSVReader::Read(std::string_view text) {
    const Cells lines = SplitLines(text);
    const Cells header = SplitOutsideQuotes(lines.front());
    std::vector<Row> rows;
    for (size_t i = 1; i < lines.size(); ++i) AppendRow(rows, header, SplitOutsideQuotes(lines[i]), TypedValue);
    return rows;
}

std::vector<CSVReader::Row> CSVReader::Read2Col(std::string_view text) {
    const Cells lines = SplitLines(EscapeQuotedFields(text));
    const Cells header = Split(lines.front(), ',');
    std::vector<Row> rows;
    for (size_t i = 1; i < lines.size(); ++i) {
        Cells cells = Split(lines[i], ',');
        for (std::string& cell : cells) {
            cell = Unescape(cell);
            Log::Info("{}", cell);
        }
        AppendRow(rows, header, cells, std::identity());
    }
    return rows;
}

}  // namespace velliora
