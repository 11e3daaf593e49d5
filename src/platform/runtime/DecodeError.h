#pragma once

#include <stdexcept>

namespace fc::inline runtime {

/// Thrown by every reader of outside data (JSON, AMF, XML, pictures, addresses) for input that it cannot accept.
class DecodeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The readers refuse deeper documents, so that code which walks a decoded tree may recurse.
inline constexpr int maxNestingDepth = 128;

} // namespace fc::inline runtime
