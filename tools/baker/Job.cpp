/*
 * Gives a baking program its main routine and whole-file reading and writing. Failures travel as
 * exceptions up to run, which prints them and turns them into exit code 1.
 */
#include "baker/Job.h"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace baker {

int run(int argc, char** argv, const std::function<void(const Job&)>& bake)
{
    try {
        // The program's own name counts as the first of the three.
        if (argc != 3)
            throw std::runtime_error("expected the assets folder and the bundle folder");
        bake({argv[1], argv[2]});
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: error: %s\n", argv[0], error.what());
        return 1;
    }
}

std::string readFile(const std::filesystem::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        throw std::runtime_error("cannot read " + file.string());
    std::ostringstream bytes;
    // An empty file puts this stream in a failed state, yet the string it returns is still
    // correctly empty.
    bytes << stream.rdbuf();
    return bytes.str();
}

void writeFile(const std::filesystem::path& file, std::string_view bytes)
{
    std::filesystem::create_directories(file.parent_path());
    // Flushing in the same expression lets one test catch a failed open, a failed write and a full
    // disk.
    if (!std::ofstream(file, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size())).flush())
        throw std::runtime_error("cannot write " + file.string());
}

} // namespace baker
