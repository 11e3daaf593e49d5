#pragma once

#include "platform/runtime/Value.h"

#include <filesystem>

/// Records kept by name in the storage folder, one JSON file each. What fails throws FileError.
namespace fc::inline runtime::NamedStore {

/// Empty for a store that was never written. A damaged one is moved aside, to "<name>.json.corrupt", and DecodeError
/// is thrown.
Record read(const std::string& name);
/// A failed write leaves the old contents whole.
void write(const std::string& name, const Value& contents);
void remove(const std::string& name);

/// The same in a given storage folder. A store that keeps to the folder it was opened in stays with its program when
/// several share the process.
Record read(const std::filesystem::path& folder, const std::string& name);
void write(const std::filesystem::path& folder, const std::string& name, const Value& contents);
void remove(const std::filesystem::path& folder, const std::string& name);

} // namespace fc::inline runtime::NamedStore
