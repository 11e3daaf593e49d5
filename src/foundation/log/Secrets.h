#pragma once

#include "platform/runtime/Value.h"

/// The log is uploaded with error reports, so it hides login codes, session ids, tokens, device ids and the proofs of
/// purchases. Log does this to every line, and finds them by their names: log a secret only as a record's field or
/// an address's parameter.
namespace fc::inline foundation::Secrets {

/// Hides the secret fields at any depth, and the secrets inside texts.
Value masked(const Value& value);
/// Hides the secrets of addresses, form bodies and JSON inside a text.
std::string maskedText(std::string text);

} // namespace fc::inline foundation::Secrets
