#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Numbers to text and back, the same in every locale.
namespace velliora {

/// Drops the fraction. What does not fit becomes the nearest int; NaN becomes 0.
int ToInt(double value);
int SaturatingAdd(int a, int b);
/// Rounds to `decimals` places, halves to even.
double Round(double value, int decimals = 0);

/// The shortest text that reads back as the same number: "1.5", "3".
std::string ToText(float value);
std::string ToText(double value);
std::string ToText(int value);
std::string ToText(std::int64_t value);
inline std::string ToText(std::string_view text) {
    return std::string(text);
}
/// Exactly `decimals` places, halves away from zero: "0.00".
std::string FormatFixed(double value, int decimals);
/// At least `digits` digits: "07".
std::string FormatPadded(std::int64_t value, int digits);

std::string FillPlaceholders(std::string_view pattern, std::initializer_list<std::string> values);
/// Replaces "{0}", "{1}"... with the arguments; any other brace stays as it is.
template <class... Arguments>
std::string FormatText(std::string_view pattern, const Arguments&... arguments) {
    return FillPlaceholders(pattern, {ToText(arguments)...});
}

/// These take the whole text, less surrounding blanks, or nothing. Infinities and NaN are refused.
std::optional<int> ParseInt(std::string_view text);
/// A whole number of 0 or more that 64 bits hold.
std::optional<std::uint64_t> ParseUnsigned(std::string_view text);
std::optional<double> ParseNumber(std::string_view text);

std::string_view Trim(std::string_view text);
/// Keeps empty pieces.
std::vector<std::string> Split(std::string_view text, char separator);

}  // namespace velliora
