#pragma once

#include <string>
#include <string_view>

namespace fc::inline runtime::Crypto {

/// Unguessable bytes, as two lower-case hexadecimal digits each. Throws std::runtime_error when the system has none.
std::string randomHex(std::size_t bytes);
std::string sha256Hex(std::string_view data);

} // namespace fc::inline runtime::Crypto
