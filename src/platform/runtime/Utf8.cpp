/*
 * Converts between UTF-8 bytes and code points, and builds measuring, cutting, case mapping,
 * sorting and trimming on that. Reading goes through next(), which moves a byte offset forward by
 * one character, and writing code points goes through append(). Bad input never stops a scan,
 * since a failed read still moves on by one byte.
 */
#include "platform/runtime/Utf8.h"

#include <clocale>
#include <cwctype>

namespace fc::inline runtime::Utf8 {
namespace {

constexpr char32_t lastCharacter = 0x10FFFF;
constexpr char32_t sharpS = 0xDF;

// Surrogates, 0xD800 to 0xDFFF, are halves of UTF-16 pairs and not characters of their own.
bool isScalar(char32_t character)
{
    return character <= lastCharacter && (character < 0xD800 || character > 0xDFFF);
}

// The C library carries Unicode's case tables in a built-in locale, which we use without making it the process's.
locale_t unicodeLocale()
{
    static const locale_t locale = [] {
        const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
        // With this fallback, letters outside ASCII may keep their case, but the case functions
        // still get a locale to work with.
        return unicode ? unicode : newlocale(LC_CTYPE_MASK, "C", nullptr);
    }();
    return locale;
}

} // namespace

char32_t next(std::string_view text, std::size_t& offset)
{
    // The offset passes the lead byte at once, so each failure below consumes exactly one byte.
    // isValid() relies on that.
    const auto lead = static_cast<unsigned char>(text[offset++]);
    if (lead < 0x80)
        return lead;

    const std::size_t trailing = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    if (lead < 0xC0 || lead > 0xF4 || trailing > text.size() - offset)
        return replacement;

    // For E2 82 AC the mask is 0x0F and leaves 2; the two steps of six bits then make 0x82 and
    // 0x20AC.
    char32_t character = lead & (0x3F >> trailing);
    for (const unsigned char byte : text.substr(offset, trailing)) {
        if ((byte & 0xC0) != 0x80)
            return replacement;
        character = character << 6 | (byte & 0x3F);
    }

    constexpr char32_t smallestOfItsLength[] = {0, 0x80, 0x800, 0x10000};
    // Turns down spellings longer than needed, such as C0 80 for zero, along with surrogates and
    // values past 0x10FFFF.
    if (character < smallestOfItsLength[trailing] || !isScalar(character))
        return replacement;
    offset += trailing;
    return character;
}

void append(std::string& text, char32_t character)
{
    if (!isScalar(character))
        character = replacement;

    constexpr unsigned char leadMarks[] = {0, 0xC0, 0xE0, 0xF0};
    int trailing = character < 0x80 ? 0 : character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
    // U+20AC has two trailing bytes: 0xE0 | 2 gives E2, then the loop adds 82 and AC.
    text += static_cast<char>(leadMarks[trailing] | character >> 6 * trailing);
    while (trailing-- > 0)
        text += static_cast<char>(0x80 | (character >> 6 * trailing & 0x3F));
}

std::u32string decode(std::string_view text)
{
    std::u32string characters;
    for (std::size_t offset = 0; offset < text.size();)
        characters += next(text, offset);
    return characters;
}

std::string encode(std::u32string_view characters)
{
    std::string text;
    for (const char32_t character : characters)
        append(text, character);
    return text;
}

bool isValid(std::string_view text)
{
    for (std::size_t offset = 0; offset < text.size();) {
        const std::size_t start = offset;
        // A real U+FFFD takes three bytes; one that stands for a stray byte takes one.
        if (next(text, offset) == replacement && offset == start + 1)
            return false;
    }
    return true;
}

std::size_t length(std::string_view text)
{
    std::size_t count = 0;
    for (std::size_t offset = 0; offset < text.size(); ++count)
        next(text, offset);
    return count;
}

std::size_t byteOffset(std::string_view text, std::size_t index)
{
    std::size_t offset = 0;
    for (; index > 0 && offset < text.size(); --index)
        next(text, offset);
    return offset;
}

std::string substr(std::string_view text, std::size_t first, std::size_t count)
{
    // For one character from index 1 of "aéb", this drops one byte and the next line keeps the two
    // bytes of é.
    text.remove_prefix(byteOffset(text, first));
    return std::string(text.substr(0, byteOffset(text, count)));
}

std::string toUpper(std::string_view text)
{
    std::string result;
    for (const char32_t character : decode(text)) {
        // The C library maps one character to one, while ß needs two.
        if (character == sharpS)
            result += "SS";
        else
            append(result, towupper_l(character, unicodeLocale()));
    }
    return result;
}

std::string toLower(std::string_view text)
{
    std::string result;
    for (const char32_t character : decode(text))
        append(result, towlower_l(character, unicodeLocale()));
    return result;
}

std::string sortKey(std::string_view text)
{
    // A letter's place in the first string is that of its plain form in the second, so both must
    // stay equally long. Capitals are left out because the text is lowered first.
    constexpr std::u32string_view accented = U"àáâãäåçèéêëìíîïñòóôõöøùúûüýÿ", plain = U"aaaaaaceeeeiiiinoooooouuuuyy";
    // Unicode has the letters that Persian adds to the Arabic alphabet at its end, not in their places.
    constexpr std::u32string_view persian = U"آابپتثجچحخدذرزژسشصضطظعغفقکگلمنوهی";
    std::string key;
    for (const char32_t character : decode(toLower(text))) {
        // A Persian letter becomes the code point at its place counted from U+0622: پ, at place 3,
        // becomes U+0625, between ب and ت. Such a key is for comparing, not for display.
        if (const auto at = accented.find(character); at != accented.npos)
            append(key, plain[at]);
        else if (const auto place = persian.find(character); place != persian.npos)
            append(key, persian.front() + static_cast<char32_t>(place));
        else
            append(key, character);
    }
    return key;
}

bool isSpace(char32_t character)
{
    constexpr std::u32string_view others = U" \u00A0\u1680\u2028\u2029\u202F\u205F\u3000\uFEFF";
    return (character >= '\t' && character <= '\r') || (character >= 0x2000 && character <= 0x200A) ||
           others.find(character) != others.npos;
}

std::string trim(std::string_view text)
{
    // Starting from the end makes an all-blank text come out empty. For "  a b " begin becomes 2
    // and end 5.
    std::size_t begin = text.size();
    std::size_t end = text.size();
    for (std::size_t offset = 0; offset < text.size();) {
        const std::size_t start = offset;
        if (!isSpace(next(text, offset))) {
            begin = std::min(begin, start);
            end = offset;
        }
    }
    return std::string(text.substr(begin, end - begin));
}

} // namespace fc::inline runtime::Utf8
