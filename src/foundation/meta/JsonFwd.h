#pragma once

// All that a model's header needs of the JSON mapping.
namespace fc::inline runtime {
class Value;
}

namespace fc::inline foundation {
template <class T>
class JsonTable;
class UniqueReference;
} // namespace fc::inline foundation
