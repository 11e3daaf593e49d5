#pragma once

#include "platform/runtime/Value.h"

#include <functional>
#include <optional>

/// Lengths count characters, not bytes.
namespace fc::inline foundation::StringUtils {

std::string trim(std::string_view text);
/// A name as it is kept: without the white space around it, which counts towards neither limit. None when that leaves
/// fewer than `shortest` or more than `longest` characters, a control character or line separator, which would break
/// the line that shows it, a character that reorders the text after it, or nothing that is drawn at all.
std::optional<std::string> keptName(std::string_view typed, std::size_t shortest, std::size_t longest);
std::string repeat(std::string_view text, int count);
/// A lead and the text that it introduces, as one message: after a lead that ends its sentence a blank, else a colon
/// and a blank.
std::string joinSentences(std::string_view lead, std::string_view text);
std::string replaceAll(std::string text, std::string_view from, std::string_view to);
std::string replaceFirst(std::string text, std::string_view from, std::string_view to);
/// Keeps empty pieces.
std::vector<std::string> split(std::string_view text, std::string_view separator);
std::vector<std::string> wrap(std::vector<std::string> texts, std::string_view prefix = {},
                              std::string_view suffix = {});
std::string ucfirst(std::string_view text);
/// Puts a backslash before every double quote.
std::string addSlashes(std::string text);
/// Turns every scalar inside a record or list into its text form.
Value& stringifyValues(Value& value);

/// Cuts a text that is too long. A suffix position below 1 puts the suffix that far into the text.
std::string truncate(std::string_view text, int length, std::string_view suffix = "...", double suffixPosition = 1);
/// Cuts or fills the text to the length.
std::string normalize(std::string_view text, int length, std::string_view filler = " ", std::string_view suffix = "...",
                      double suffixPosition = 1);

std::string roundNumber(double number, unsigned decimals = 2);
std::string numberFormat(double number, std::string_view decimal = ".", std::string_view separator = ",");
/// "999", "1.50K", "1M". Decimals are cut, never rounded.
std::string numberFormatShort(double number, std::string_view decimal = ".", std::string_view thousands = "K",
                              std::string_view millions = "M");
/// The sign counts towards the width.
std::string padNumber(double number, int width);

/// Escapes only "<" and ">".
std::string htmlspecialchars(std::string text);
std::string BBCodeToHTML(std::string text);

struct ParsedUrl {
    std::string scheme;
    /// With the host.
    std::string path;
    Record params;
};

/// Keys are never encoded, and values only by the encoder.
std::string addParametersToUrl(std::string url, const Record& parameters,
                               const std::function<std::string(std::string_view)>& encoder = {});
/// These two throw DecodeError for a malformed escape.
Record getParametersFromUrl(std::string_view url);
ParsedUrl parseUrl(std::string_view url);

} // namespace fc::inline foundation::StringUtils
