#pragma once

#include <concepts>
#include <cstddef>
#include <string>
#include <string_view>

namespace velliora {

/// An amount as `value` x 10^`exp`, made just before it is shown: in full up to 9000, then as "12.00K", "1.50M"...
class BigNumber {
public:
    /// The widest gap between exponents that alignment bridges; beyond it the smaller number counts as 0.
    static constexpr int MAX_MAGNITUDE = 12;
    static constexpr double TEN_CUBED = 1000;

    BigNumber() = default;
    /// Not yet normalised: 500 is 0.5 x 10^3. A number that is not finite is 0.
    BigNumber(double number);
    template <std::integral T>
    BigNumber(T number) : BigNumber(static_cast<double>(number)) {}

    /// One pass towards a `value` in [1, 1000) and an `exp` that is a multiple of three.
    BigNumber& normalize();
    /// Raises the exponent to `targetExp`; it is never lowered.
    BigNumber& align(int targetExp);

    BigNumber& Add(BigNumber bigNum);
    BigNumber& Substract(BigNumber bigNum);
    /// A negative factor is ignored.
    BigNumber& Multiply(double factor);
    BigNumber& Multiply(const BigNumber& factor);
    /// A divisor that is not positive is ignored.
    BigNumber& Divide(int divisor);
    /// The plain ratio of the two magnitudes, as a new number.
    BigNumber Divide(const BigNumber& amount, bool isReleaseVal) const;
    /// Also true when the two are equal.
    bool IsBigger(BigNumber amount);

    /// With two decimals. Like the other texts, it normalises the number first.
    std::string ToString();
    /// With the caller's number format; the empty one is the shortest form.
    std::string ToString2(std::string_view format = "");
    /// A whole number up to 9000, then at most two decimals and a suffix: "9000", "12K", "1.25M".
    std::string IntToString(std::string_view format = "");

    /// Compares the stored form: 12 x 10^3 is not 1.2 x 10^4.
    bool Equals(const BigNumber& other) const { return exp == other.exp && value == other.value; }
    std::size_t GetHashCode();

    friend bool operator==(const BigNumber& a, const BigNumber& b) { return a.Equals(b); }
    friend bool operator>(const BigNumber& a, const BigNumber& b) { return a.ScaledTo(b) > b.ScaledTo(a); }
    friend bool operator<(const BigNumber& a, const BigNumber& b) { return b > a; }
    friend bool operator>=(const BigNumber& a, const BigNumber& b) { return a == b || a > b; }
    friend bool operator<=(const BigNumber& a, const BigNumber& b) { return a == b || a < b; }
    friend BigNumber operator+(BigNumber a, const BigNumber& b) { return a.Add(b); }
    friend BigNumber operator-(BigNumber a, const BigNumber& b) { return a.Substract(b); }
    friend BigNumber operator*(BigNumber a, const BigNumber& b) { return a.Multiply(b); }
    friend BigNumber operator/(const BigNumber& a, const BigNumber& b) { return a.Divide(b, false); }

    double value = 0;
    int exp = 0;

private:
    /// The mantissa at the larger of the two numbers' exponents.
    double ScaledTo(const BigNumber& other) const;
    bool IsShownInFull() const;
    double Magnitude() const;
    /// The mantissa that goes with Suffix(); it grows past 1000 once the suffixes have run out.
    double ShownMantissa() const;
    std::string_view Suffix() const;
};

}  // namespace velliora
