#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace velliora {

/// Reads comma-separated text into rows that map the header's column names to values. Blank lines give no row.
class CSVReader {
public:
    using Value = std::variant<int, float, std::string>;
    using Row = std::map<std::string, Value>;

    /// Splits at commas outside quotes, and reads each value as an integer, else a float, else text.
    static std::vector<Row> Read(std::string_view text);
    /// Keeps every value as text. Quoted fields may hold commas, line feeds and doubled quotes.
    static std::vector<Row> Read2Col(std::string_view text);
};

}  // namespace velliora
