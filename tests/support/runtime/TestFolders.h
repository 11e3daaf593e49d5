#pragma once

#include "platform/runtime/Files.h"

namespace fc::test {

/// Points the game at an empty storage folder and an empty bundle for as long as it lives, then deletes them. A test
/// that needs the baked bundle passes it in.
class TestFolders {
public:
    explicit TestFolders(const std::optional<Files::Path>& bundle = std::nullopt);
    TestFolders(const TestFolders&) = delete;
    TestFolders& operator=(const TestFolders&) = delete;
    ~TestFolders();

    /// The temporary folder that holds the other two.
    const Files::Path& root() const { return root_; }
    Files::Path storage() const { return root_ / "storage"; }

private:
    Files::Path root_;
    Files::Path previousBundle_ = Files::bundleFolder();
    Files::Path previousStorage_ = Files::storageFolder();
};

} // namespace fc::test
