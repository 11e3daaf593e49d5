#pragma once

#include "server/core/Routes.h"

namespace fc::server {

/// A file of the bundle's "config" or "assets" folder, by its plain or its versioned name ("ui_12.png"); else a 404.
Page staticFile(const std::filesystem::path& bundle, const std::string& path);

} // namespace fc::server
