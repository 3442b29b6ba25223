/*
 * Stores a number as a value times a power of ten, and prints it with a suffix for each group of
 * three digits. Arithmetic brings exponents together where it must and ends in normalize, which
 * the printing and comparing methods also call first. These may therefore change how the number is
 * stored, which is why they are not const.
 */
#include "foundation/numbers/BigNumber.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include "engine/core/Format.h"

namespace velliora {
namespace {

constexpr std::array<std::string_view, 12> powTenToName = {"",   "K",  "M",  "B",  "T",  "AA",
                                                           "AB", "AC", "SP", "OC", "NO", "DC"};
constexpr int kLastSuffixExp = 3 * (static_cast<int>(powTenToName.size()) - 1);
// Slightly more than a thousandth, so that a round million is never left just short of one.
constexpr double kThousandth = 0.001f;
// 2.01 x 1000 falls a hair short of 2010.
constexpr double kScalingError = 1e-9;

/// A format is the digits it asks for: "0", "0.00". The empty one is the shortest form.
std::string Print(double number, std::string_view format) {
    if (format.empty()) {
        constexpr int kMostDecimals = 10;  // Beyond these lies only the noise of scaling.
        return ToText(Round(number, kMostDecimals));
    }
    const size_t point = format.find('.');
    // "0.00" has its point at index 1 and a length of 4, which gives 4 - 1 - 1 = 2 decimals.
    return FormatFixed(number, point == std::string_view::npos ? 0 : static_cast<int>(format.size() - point - 1));
}

}  // namespace

BigNumber::BigNumber(double number) {
    if (!std::isfinite(number)) return;
    // Numbers below 1000, including zero and negatives, take exponent 3 and so never reach the
    // logarithm: 500 is stored as 0.5 with exponent 3. A number that is not finite keeps the
    // defaults.
    exp = number < TEN_CUBED ? 3 : static_cast<int>(std::log10(number));
    value = number / std::pow(10, exp);
}

BigNumber& BigNumber::normalize() {
    if (!std::isfinite(value)) return *this = {};

    if (value < 1 && exp != 0) {
        exp -= 3;
        value *= TEN_CUBED;
    } else if (value >= TEN_CUBED) {
        for (; value >= TEN_CUBED; exp += 3) value *= kThousandth;
    } else if (value <= 0) {
        *this = {};
    }
    if (exp > 3) {
        // Exponents above 3 drop to a multiple of 3, as the suffixes need: 1.25 with exponent 4
        // becomes 12.5 with exponent 3.
        value *= std::pow(10, exp % 3);
        exp -= exp % 3;
    }
    return *this;
}

BigNumber& BigNumber::align(int targetExp) {
    // Exponents are only ever raised here. A number too small to matter at the target becomes 0.
    const int gap = targetExp - exp;
    if (gap <= 0) return *this;
    value = gap <= MAX_MAGNITUDE ? value / std::pow(10, gap) : 0;
    exp = targetExp;
    return *this;
}

BigNumber& BigNumber::Add(BigNumber bigNum) {
    // Whichever number has the lower exponent is scaled up to the other, so one of the two calls
    // does nothing. For 500 plus 12.5K, 500 becomes 0.5 and the sum is 13K.
    align(bigNum.exp);
    value += bigNum.align(exp).value;
    return normalize();
}

BigNumber& BigNumber::Substract(BigNumber bigNum) {
    bigNum.value = -bigNum.value;
    return Add(bigNum);
}

BigNumber& BigNumber::Multiply(double factor) {
    // A negative factor is ignored and leaves the number as it was.
    if (factor >= 0) value *= factor;
    return normalize();
}

BigNumber& BigNumber::Multiply(const BigNumber& factor) {
    value *= factor.value;
    exp += factor.exp;
    return normalize();
}

BigNumber& BigNumber::Divide(int divisor) {
    // Zero and negative divisors are ignored as well.
    if (divisor > 0) value /= divisor;
    return normalize();
}

BigNumber BigNumber::Divide(const BigNumber& amount, bool /*isReleaseVal*/) const {
    // 12.5K / 500 becomes 12.5 / 0.5 = 25. With a zero amount the quotient is not finite, and the
    // constructor turns that into the default number.
    return BigNumber(ScaledTo(amount) / amount.ScaledTo(*this)).normalize();
}

bool BigNumber::IsBigger(BigNumber amount) {
    normalize();
    amount.normalize();
    // Exponents can decide first only because both sides are normalized. Equal amounts also give
    // true.
    return amount.exp < exp || (amount.exp == exp && amount.value <= value);
}

std::string BigNumber::ToString() {
    return ToString2("0.00");
}

std::string BigNumber::ToString2(std::string_view format) {
    normalize();
    if (IsShownInFull()) return Print(Magnitude(), format);
    return Print(ShownMantissa(), format).append(Suffix());
}

std::string BigNumber::IntToString(std::string_view format) {
    normalize();
    // The nudge points away from zero, so it works for either sign before the fraction is dropped.
    if (IsShownInFull()) return Print(ToInt(Magnitude() + std::copysign(kScalingError, value)), format);
    return Print(Round(ShownMantissa(), 2), format).append(Suffix());
}

std::size_t BigNumber::GetHashCode() {
    // Numbers that print alike share a hash: 12501 and 12502 both read "12.50K".
    return std::hash<std::string>()(ToString());
}

double BigNumber::ScaledTo(const BigNumber& other) const {
    double scaled = value;
    for (int power = exp; power < other.exp; ++power) scaled /= 10;
    return scaled;
}

bool BigNumber::IsShownInFull() const {
    // After normalizing, 9000 is still written out, while 9500 becomes "9.50K".
    return exp <= 5 && value <= 9;
}

double BigNumber::Magnitude() const {
    return value * std::pow(10, exp);
}

double BigNumber::ShownMantissa() const {
    // Past the last suffix, at exponent 33, the surplus moves into the digits: 5 with exponent 36
    // prints as 5000 and "DC".
    return value * std::pow(10, std::max(exp - kLastSuffixExp, 0));
}

std::string_view BigNumber::Suffix() const {
    return powTenToName[std::clamp(exp, 0, kLastSuffixExp) / 3];
}

}  // namespace velliora
