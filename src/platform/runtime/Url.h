#pragma once

#include "platform/runtime/DecodeError.h"
#include "platform/runtime/Files.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace fc::inline runtime::Url {

using Fields = std::vector<std::pair<std::string, std::string>>;

/// Percent-escapes every byte but letters, digits and "-_.!~*'()".
std::string encodeComponent(std::string_view text);
/// Throws DecodeError for a malformed escape, and for escapes that do not spell UTF-8.
std::string decodeComponent(std::string_view text);

/// "a=1&b=x%20y": the query of a GET, or the body of a form POST.
std::string encodeForm(const Fields& fields);
/// The address with a query joined on by "?", or by "&" when it has one already.
std::string withQuery(std::string_view address, std::string_view query);

/// True for http and https addresses, the only ones that the game fetches or opens in a browser.
bool isWeb(std::string_view address);

/// Whether nobody on the network can read what is sent to the address: it is https, or http to this machine.
bool isConfidential(std::string_view address);

// Local files have addresses too, so that one download queue serves every source. A relative path with no scheme
// names a file of the bundle, and "storage:" before it one of the storage folder. Neither is percent-escaped.

std::string ofStorage(std::string_view relative);
/// The file behind a local address. Throws FileError when it lies outside the two folders.
Files::Path toFile(std::string_view address);

} // namespace fc::inline runtime::Url
