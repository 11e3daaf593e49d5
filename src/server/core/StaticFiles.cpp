/*
 * Maps a request path onto one of two bundle folders and returns the file's bytes, trying the name
 * as asked before the name without its version.
 */
#include "server/core/StaticFiles.h"

#include "platform/runtime/Files.h"

namespace fc::server {

namespace {

std::string withoutVersion(std::string name)
{
    // For "ui_12.png" the mark is at 2 and the dot at 5 with only digits between, so "_12" goes
    // and "ui.png" remains; "ui_b2.png" stays whole.
    const std::size_t dot = name.rfind('.');
    const std::size_t mark = name.rfind('_', dot);
    if (dot != name.npos && mark != name.npos && mark + 1 < dot &&
        name.find_first_not_of("0123456789", mark + 1) == dot)
        name.erase(mark, dot - mark);
    return name;
}

} // namespace

Page staticFile(const std::filesystem::path& bundle, const std::string& path)
{
    for (const std::string folder : {"config", "assets"}) {
        if (!path.starts_with("/" + folder + "/") || path.find('\0') != path.npos)
            continue;
        const std::string name = path.substr(folder.size() + 2);
        // With an error code the file test answers false instead of throwing.
        std::error_code ignored;
        for (const std::string& candidate : {name, withoutVersion(name)})
            if (const auto file = Files::inside(bundle / folder, candidate);
                file && std::filesystem::is_regular_file(*file, ignored))
                return {Files::read(*file), "application/octet-stream"};
    }
    return Page::notFound();
}

} // namespace fc::server
