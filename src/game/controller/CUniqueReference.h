#pragma once

#include "foundation/meta/JSONUtils.h"
#include "foundation/meta/UniqueReference.h"

namespace fc::game {

/// The game's identity map: one city, team or auction for each id. Bots, whose ids are negative, are never shared.
class CUniqueReference : public UniqueReference {
public:
    CUniqueReference();
    ~CUniqueReference();

    /// Fills a model, or a list of models, from a reply.
    template <class T>
    void fromJSON(T& instance, const Value& json)
    {
        JSONUtils::fromJSON(instance, json, this);
    }

    template <class T>
    T read(const Value& json)
    {
        return JSONUtils::read<T>(json, this);
    }
};

} // namespace fc::game
