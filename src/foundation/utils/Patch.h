#pragma once

#include <optional>

namespace fc::inline foundation {

/// Applies one field of a setup record: what was left out leaves the view's field as it is.
template <class Field, class T>
void patch(Field& field, const std::optional<T>& given)
{
    if (given)
        field = *given;
}

/// A pointer or a callback is left out by being empty. One that a record can also clear is wrapped in an optional.
template <class Field, class Handle>
void patch(Field& field, const Handle& given)
{
    if (given)
        field = given;
}

} // namespace fc::inline foundation
