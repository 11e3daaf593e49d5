#pragma once

#include "platform/runtime/DecodeError.h"
#include "platform/runtime/Value.h"

#include <string>
#include <string_view>

/// Action Message Format 3, the binary form of replies and of the game's data file. Safe to call from any thread.
namespace fc::inline runtime::Amf {

/// Reads the first value of `bytes`. A date becomes its milliseconds, XML and byte arrays become text, vectors become
/// lists, and typed objects, dictionaries and arrays with named entries become records. A reference yields a copy, so
/// a value that contains itself is refused. Throws DecodeError.
Value decode(std::string_view bytes);

std::string encode(const Value& value);

} // namespace fc::inline runtime::Amf
