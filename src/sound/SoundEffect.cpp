/*
 * Builds a list of sound variations through chained calls and hands out a copy of one drawn at
 * random.
 */
#include "sound/SoundEffect.h"

#include "platform/runtime/Loop.h"

namespace fc::sound {

SoundEffectList& SoundEffectList::add(SoundEffect effect)
{
    list.push_back(std::move(effect));
    return *this;
}

SoundEffectList& SoundEffectList::addByName(std::string name, double volume, bool once, double startAt, int loops)
{
    return add({std::move(name), volume, once, startAt, loops});
}

std::optional<SoundEffect> SoundEffectList::pick() const
{
    if (list.empty())
        return std::nullopt;
    // The index is cut down to a whole number, so random() has to stay below 1: with 3 entries,
    // 0.5 gives index 1.
    return list[static_cast<std::size_t>(Loop::current().random() * static_cast<double>(list.size()))];
}

} // namespace fc::sound
