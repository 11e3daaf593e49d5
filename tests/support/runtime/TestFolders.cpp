/*
 * Creates a uniquely named temporary folder and points the bundle and storage paths into it,
 * unless a bundle is given. The paths saved by the field initialisers come back at destruction.
 */
#include "support/runtime/TestFolders.h"

#include <cstdlib>

namespace fc::test {

TestFolders::TestFolders(const std::optional<Files::Path>& bundle)
{
    std::string pattern = std::filesystem::temp_directory_path() / "football-club-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw FileError("Cannot create " + pattern);
    root_ = pattern;
    Files::setBundleFolder(bundle.value_or(root_ / "bundle"));
    Files::setStorageFolder(storage());
}

TestFolders::~TestFolders()
{
    Files::setBundleFolder(previousBundle_);
    Files::setStorageFolder(previousStorage_);
    // Taking an error code keeps remove_all() from reporting a failed deletion by an exception,
    // which would end the program here.
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
}

} // namespace fc::test
