/*
 * Converts between numbers and text without regard to the locale, and cuts text into pieces. The
 * parsers share `Parse`, which accepts blanks around a number but nothing else beside it, and they
 * answer bad input with nullopt.
 */
#include "engine/core/Format.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>

namespace velliora {
namespace {

template <class T>
std::optional<T> Parse(std::string_view text) {
    text = Trim(text);
    // `from_chars` takes no plus sign. "+-5" keeps its plus and so fails, rather than reading as
    // -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    return error == std::errc() && end == text.end() ? std::optional(value) : std::nullopt;
}

}  // namespace

int ToInt(double value) {
    // NaN has no place in a range, and casting a double outside the range of int is undefined.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, INT_MIN, INT_MAX));
}

int SaturatingAdd(int a, int b) {
    // A double holds any sum of two ints exactly, so only the final clamp changes it.
    return ToInt(static_cast<double>(a) + b);
}

double Round(double value, int decimals) {
    const double factor = std::pow(10.0, decimals);
    // Halves go to the even neighbour by default: 2.5 becomes 2, where `FormatFixed` writes 3.
    return std::nearbyint(value * factor) / factor;
}

std::string ToText(float value) {
    return fmt::to_string(value);
}

std::string ToText(double value) {
    return fmt::to_string(value);
}

std::string ToText(int value) {
    return fmt::to_string(value);
}

std::string ToText(std::int64_t value) {
    return fmt::to_string(value);
}

std::string FormatFixed(double value, int decimals) {
    // 1.005 is stored as a hair less, yet reads as a half to anyone who wrote it.
    constexpr double kNudge = 1 + 1e-15;
    const double factor = std::pow(10.0, decimals);
    const double rounded = std::round(value * factor * kNudge) / factor;
    // Turns negative zero into zero, so -0.001 with two decimals reads "0.00".
    return fmt::format("{:.{}f}", rounded == 0 ? 0.0 : rounded, decimals);
}

std::string FormatPadded(std::int64_t value, int digits) {
    // The width counts the sign, so -5 with two digits gives "-05".
    return fmt::format("{:0{}}", value, value < 0 ? digits + 1 : digits);
}

std::string FillPlaceholders(std::string_view pattern, std::initializer_list<std::string> values) {
    std::string text;
    while (!pattern.empty()) {
        const bool isField = pattern.size() >= 3 && pattern[0] == '{' && pattern[2] == '}';
        // A character below '0' wraps to a huge index, so it fails the test and is copied as text,
        // as is "{7}" with two values.
        const auto index = isField ? static_cast<std::size_t>(pattern[1] - '0') : values.size();
        if (index < values.size()) {
            text += values.begin()[index];
            pattern.remove_prefix(3);
        } else {
            text += pattern.front();
            pattern.remove_prefix(1);
        }
    }
    return text;
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<std::uint64_t> ParseUnsigned(std::string_view text) {
    return Parse<std::uint64_t>(text);
}

std::optional<double> ParseNumber(std::string_view text) {
    const auto number = Parse<double>(text);
    // `from_chars` also accepts "inf" and "nan".
    return number && std::isfinite(*number) ? number : std::nullopt;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    while (true) {
        const auto end = text.find(separator);
        // Empty pieces are kept: "a,,b" gives three, and empty text gives one.
        pieces.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos) return pieces;
        text.remove_prefix(end + 1);
    }
}

}  // namespace velliora
