#pragma once

#include "multiplatform/ExternalBaseAPI.h"

namespace fc::multiplatform {

/// Banner ads. The game installs no such service.
class BannersAPI : public ExternalBaseAPI {
public:
    virtual void insert() {}
    virtual void remove() {}
};

} // namespace fc::multiplatform
