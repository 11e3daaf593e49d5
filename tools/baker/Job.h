#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace baker {

/// Where a baking program reads and writes.
struct Job {
    std::filesystem::path sources; // The project's assets/ folder.
    std::filesystem::path bundle;

    /// The folder of atlases, fonts and skeletons.
    std::filesystem::path pictures() const { return bundle / "assets/SD"; }
};

/// The whole of a baking program's main(): reads the two folders from the arguments and reports what `bake` throws.
int run(int argc, char** argv, const std::function<void(const Job&)>& bake);

std::string readFile(const std::filesystem::path& file);
/// Makes the file's folder first.
void writeFile(const std::filesystem::path& file, std::string_view bytes);

} // namespace baker
