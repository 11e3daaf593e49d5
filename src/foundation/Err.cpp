#include "foundation/Err.h"

namespace fc::inline foundation {

Err Err::fromException(const std::exception_ptr& thrown)
{
    try {
        std::rethrow_exception(thrown);
    } catch (const Err& error) {
        return error;
    } catch (const std::exception& exception) {
        return {exception.what(), {}, Kind::exception};
    } catch (...) {
        return {UNKNOWN_ERROR, {}, Kind::exception};
    }
}

std::string Err::toString() const
{
    switch (kind) {
    case Kind::type: return message;
    case Kind::cancellation: return "CancellationError: " + message;
    case Kind::exception: return "Error: " + message;
    case Kind::detailed: break;
    }
    return "Err: " + message + (data.truthy() ? "\n" + data.toText() : "");
}

bool Err::isIgnored(const Err& error)
{
    // The second is how a native network call of the operating system reports that it was interrupted.
    const std::string text = error.toString();
    return text == CANCELLED || text.find("NSURLErrorDomain") != std::string::npos;
}

} // namespace fc::inline foundation
