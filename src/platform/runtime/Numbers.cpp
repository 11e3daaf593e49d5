/*
 * Converts between doubles and text or 32-bit integers. The parsers share small helpers that each
 * take a piece off the front of a string view: blanks, sign, hex prefix, then digits. What is left
 * in the view tells parseNumber whether the whole text was a number, while parseFloat and parseInt
 * ignore it. numberText works the other way and lays out the shortest digits itself.
 */
#include "platform/runtime/Numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace fc::inline runtime {

namespace {

constexpr std::string_view blanks = " \t\n\r\f\v";

void skipBlanks(std::string_view& text)
{
    // A text of blanks alone gives npos, which the minimum turns into the whole length.
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
}

double takeSign(std::string_view& text)
{
    const double sign = text.starts_with('-') ? -1 : 1;
    if (text.starts_with('-') || text.starts_with('+'))
        text.remove_prefix(1);
    return sign;
}

bool takeHexPrefix(std::string_view& text)
{
    if (!text.starts_with("0x") && !text.starts_with("0X"))
        return false;
    text.remove_prefix(2);
    return true;
}

// Reads an unsigned number from the front of the text, and removes it.
double takeNumber(std::string_view& text, std::chars_format format)
{
    // On text without a number, from_chars leaves this NaN as it is and takes nothing off.
    double number = notANumber;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, format);
    const std::string_view taken(text.data(), end);
    text.remove_prefix(taken.size());
    if (error != std::errc::result_out_of_range)
        return number;
    // Out of range may mean too large or too small, and from_chars does not say which, so the text
    // decides: 1e999 gives infinity and 1e-999 gives 0.
    const auto exponent = taken.find_first_of("eE");
    const bool tiny = exponent == taken.npos ? taken.starts_with("0.") : taken.substr(exponent + 1).starts_with('-');
    return tiny ? 0 : infinity;
}

double takeDecimal(std::string_view& text)
{
    constexpr std::string_view infinityText = "Infinity";
    const double sign = takeSign(text);
    if (text.starts_with(infinityText)) {
        text.remove_prefix(infinityText.size());
        return sign * infinity;
    }
    // The first character is checked because from_chars itself would accept "inf", "nan" or a
    // second minus sign.
    return text.find_first_of("0123456789.") == 0 ? sign * takeNumber(text, std::chars_format::general) : notANumber;
}

double takeDigits(std::string_view& text, bool hex)
{
    // Cutting the digits out first stops from_chars at a point or an exponent: "12.5" yields 12.
    // No digits at all yield NaN.
    std::string_view digits = text.substr(0, text.find_first_not_of(hex ? "0123456789abcdefABCDEF" : "0123456789"));
    text.remove_prefix(digits.size());
    return takeNumber(digits, hex ? std::chars_format::hex : std::chars_format::fixed);
}

} // namespace

std::uint32_t toUint32(double number)
{
    if (!std::isfinite(number))
        return 0;
    // The remainder lies within 2^32 of zero, so it fits 64 bits, and the unsigned cast then wraps
    // it: -1 gives 4294967295 and 4294967297 gives 1.
    return static_cast<std::uint32_t>(static_cast<std::int64_t>(std::fmod(number, 4294967296.0)));
}

double roundHalfUp(double number)
{
    // Adding a half first would round the largest number below 0.5 up.
    const double below = std::floor(number);
    // For -2.5 the floor is -3 and the difference 0.5, so the result is -2. NaN and the infinities
    // fail the comparison and come back unchanged.
    return number - below >= 0.5 ? below + 1 : below;
}

std::string numberText(double number)
{
    if (std::isnan(number))
        return "NaN";
    // Negative zero ends here too and loses its sign.
    if (number == 0)
        return "0";
    if (number < 0)
        return "-" + numberText(-number);
    if (std::isinf(number))
        return "Infinity";
    // Below 2^53 a whole number's shortest digits are its own, and ids, counts and times mostly are whole.
    if (constexpr double exactWholes = 9007199254740992.0; number < exactWholes && number == std::floor(number)) {
        std::array<char, 20> buffer{};
        char* end = std::to_chars(buffer.begin(), buffer.end(), static_cast<std::int64_t>(number)).ptr;
        return std::string(buffer.data(), end);
    }

    std::array<char, 32> buffer{};
    const char* end = std::to_chars(buffer.begin(), buffer.end(), number, std::chars_format::scientific).ptr;
    const std::string_view scientific(buffer.data(), end);
    const auto mark = scientific.find('e');
    // The exponent is signed and zero-padded, as in "1.5e-07", and parseInt reads that as -7.
    const int exponent = toInt32(parseInt(scientific.substr(mark + 1)));
    std::string digits(scientific.substr(0, mark));
    if (exponent < -6 || exponent > 20)
        return digits + (exponent < 0 ? "e" : "e+") + std::to_string(exponent);

    std::erase(digits, '.');
    // 0.00015 has the digits 15 and exponent -4, so three zeros go between the point and the
    // digits.
    if (exponent < 0)
        return "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    const auto wholeDigits = static_cast<std::size_t>(exponent) + 1;
    // 12.5 has the digits 125 and exponent 1, so the point goes in after two of them.
    if (digits.size() > wholeDigits)
        return digits.insert(wholeDigits, ".");
    // Large wholes have fewer digits than places: 1e20 is a 1 padded to 21 digits.
    digits.resize(wholeDigits, '0');
    return digits;
}

double parseFloat(std::string_view text)
{
    skipBlanks(text);
    return takeDecimal(text);
}

double parseInt(std::string_view text)
{
    skipBlanks(text);
    const double sign = takeSign(text);
    const bool hex = takeHexPrefix(text);
    // The sign was taken before the prefix, so "-0x1F" gives -31.
    return sign * takeDigits(text, hex);
}

double parseNumber(std::string_view text)
{
    skipBlanks(text);
    if (text.empty())
        return 0;
    // Here the prefix must come first: "-0x10" goes to takeDecimal, which stops at the x, and the
    // leftover text makes the result NaN.
    const double number = takeHexPrefix(text) ? takeDigits(text, true) : takeDecimal(text);
    skipBlanks(text);
    return text.empty() ? number : notANumber;
}

} // namespace fc::inline runtime
