#pragma once

#include "platform/runtime/DecodeError.h"
#include "platform/runtime/Value.h"

#include <optional>
#include <string>
#include <string_view>

/// JSON text to and from Value. Safe to call from any thread.
namespace fc::inline runtime::Json {

/// Records keep the order of their keys. Throws DecodeError.
Value parse(std::string_view text);

/// Like parse(), with nothing in place of the error.
std::optional<Value> tryParse(std::string_view text);

/// Compact text. An absent entry is left out of a record; anywhere else it is written as null, and so is a number
/// that is not finite. Bytes that are not UTF-8 become U+FFFD, so the result always parses.
std::string stringify(const Value& value);

} // namespace fc::inline runtime::Json
