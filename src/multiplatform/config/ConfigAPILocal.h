#pragma once

#include "multiplatform/config/ConfigAPI.h"

namespace fc::multiplatform {

/// Reads a fixed set of files under their plain names, typically from the bundle.
class ConfigAPILocal : public ConfigAPI {
public:
    ConfigAPILocal(std::string url, const Value& versions);
    Promise<Value> load() override;
};

} // namespace fc::multiplatform
