#include "platform/runtime/NamedStore.h"

#include "platform/runtime/Files.h"
#include "platform/runtime/Json.h"

namespace fc::inline runtime::NamedStore {

namespace {

Files::Path fileOf(const std::string& name)
{
    return Files::storage("stores/" + name + ".json");
}

} // namespace

Record read(const std::string& name)
{
    const Files::Path file = fileOf(name);
    if (!Files::exists(file))
        return {};
    if (auto contents = Json::tryParse(Files::read(file)); contents && contents->isRecord())
        return std::move(contents->editRecord());

    std::error_code ignored;
    std::filesystem::rename(file, file.string() + ".corrupt", ignored);
    throw DecodeError("The store is damaged");
}

void write(const std::string& name, const Value& contents)
{
    Files::write(fileOf(name), Json::stringify(contents));
}

void remove(const std::string& name)
{
    Files::remove(fileOf(name));
}

} // namespace fc::inline runtime::NamedStore
