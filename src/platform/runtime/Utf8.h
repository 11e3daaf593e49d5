#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// Text measured in characters (code points) rather than bytes. A byte that is not part of a valid sequence counts as
/// one character and decodes as U+FFFD. Nothing here depends on the process's locale.
namespace fc::inline runtime::Utf8 {

inline constexpr char32_t replacement = 0xFFFD;

/// Decodes the character at byte `offset`, which must lie inside the text, and moves `offset` past it.
char32_t next(std::string_view text, std::size_t& offset);
void append(std::string& text, char32_t character);

std::u32string decode(std::string_view text);
std::string encode(std::u32string_view characters);
bool isValid(std::string_view text);

std::size_t length(std::string_view text);
/// The byte at which character `index` starts, or the size of the text when it has no such character.
std::size_t byteOffset(std::string_view text, std::size_t index);
/// Up to `count` characters from character `first` on. Out-of-range arguments give a shorter text, never an error.
std::string substr(std::string_view text, std::size_t first, std::size_t count = std::string::npos);

std::string toUpper(std::string_view text);
std::string toLower(std::string_view text);
/// Comparing these puts texts in alphabetical order, whatever their case and accents.
std::string sortKey(std::string_view text);

/// True for blanks, tabs, line breaks and the Unicode spaces, the no-break space included.
bool isSpace(char32_t character);
/// The text without the white space at both ends.
std::string trim(std::string_view text);

} // namespace fc::inline runtime::Utf8
