#pragma once

#include "platform/runtime/Value.h"

/// Records kept by name in the storage folder, one JSON file each. What fails throws FileError.
namespace fc::inline runtime::NamedStore {

/// Empty for a store that was never written. A damaged one is moved aside, to "<name>.json.corrupt", and DecodeError
/// is thrown.
Record read(const std::string& name);
/// A failed write leaves the old contents whole.
void write(const std::string& name, const Value& contents);
void remove(const std::string& name);

} // namespace fc::inline runtime::NamedStore
