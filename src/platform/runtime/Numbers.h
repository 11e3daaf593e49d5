#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

// The number conversions that saved data, prices and layouts rely on. None depends on the C locale.
namespace fc::inline runtime {

inline constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
inline constexpr double infinity = std::numeric_limits<double>::infinity();

/// Cuts the fraction and wraps into 32 bits; NaN and the infinities give 0. Use it in place of a cast.
std::uint32_t toUint32(double number);
inline int toInt32(double number)
{
    return number > -2147483648.0 && number < 2147483648.0 ? static_cast<int>(number)
                                                           : static_cast<int>(toUint32(number));
}

/// Half of the number's 32-bit integer, rounded down: 101.9 gives 50 and -3 gives -2.
inline int half(double number)
{
    return toInt32(number) >> 1;
}

/// The nearest whole number, halves going up: 2.5 gives 3 and -2.5 gives -2.
double roundHalfUp(double number);

/// Neither 0 nor NaN.
inline bool isSet(double number)
{
    return number < 0 || number > 0;
}

/// Unlike std::min and std::max, these give NaN when either argument is NaN.
inline double minOrNaN(double a, double b)
{
    return a < b || a != a ? a : b;
}
inline double maxOrNaN(double a, double b)
{
    return a > b || a != a ? a : b;
}

/// The shortest text that reads back as the number: "12", "0.1", "1e+21", "NaN", "Infinity".
std::string numberText(double number);

/// Read the number that a text begins with, after any blanks, and give NaN when there is none.
double parseFloat(std::string_view text);
/// Reads hexadecimal after "0x".
double parseInt(std::string_view text);
/// The whole text must be a number, or it gives NaN; a blank text gives 0.
double parseNumber(std::string_view text);

} // namespace fc::inline runtime
