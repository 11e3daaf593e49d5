/*
 * Keeps each store as the JSON text of one file, stores/<name>.json, under a storage folder. The
 * overloads without a folder look the storage folder up on every call and forward to those that
 * take one. These get their path from fileOf, so a name that leads out of the folder throws
 * FileError before a store is read, written or removed.
 */
#include "platform/runtime/NamedStore.h"

#include "platform/runtime/Files.h"
#include "platform/runtime/Json.h"

namespace fc::inline runtime::NamedStore {

namespace {

Files::Path fileOf(const Files::Path& folder, const std::string& name)
{
    const std::string relative = "stores/" + name + ".json";
    if (auto file = Files::inside(folder, relative))
        return *file;
    throw FileError(relative + " lies outside " + folder.string());
}

} // namespace

Record read(const std::string& name)
{
    return read(Files::storageFolder(), name);
}

void write(const std::string& name, const Value& contents)
{
    write(Files::storageFolder(), name, contents);
}

void remove(const std::string& name)
{
    remove(Files::storageFolder(), name);
}

Record read(const Files::Path& folder, const std::string& name)
{
    const Files::Path file = fileOf(folder, name);
    if (!Files::exists(file))
        return {};
    // JSON that parses but is no record, such as a bare number, counts as damage too.
    if (auto contents = Json::tryParse(Files::read(file)); contents && contents->isRecord())
        return std::move(contents->editRecord());

    std::error_code ignored;
    // With the error code, a failed rename cannot throw in place of the DecodeError below.
    std::filesystem::rename(file, file.string() + ".corrupt", ignored);
    throw DecodeError("The store is damaged");
}

void write(const Files::Path& folder, const std::string& name, const Value& contents)
{
    Files::write(fileOf(folder, name), Json::stringify(contents));
}

void remove(const Files::Path& folder, const std::string& name)
{
    Files::remove(fileOf(folder, name));
}

} // namespace fc::inline runtime::NamedStore
