#pragma once

#include "foundation/meta/JsonFwd.h"
#include "platform/runtime/Value.h"

namespace fc::multiplatform {

/// One friend at the social network.
struct FacebookFriend {
    FacebookFriend() = default;
    /// From an element of the list that FacebookAPI::getFriends() gives.
    explicit FacebookFriend(const Value& listed);
    static const JsonTable<FacebookFriend>& jsonTable();

    std::string id;
    std::string name;
    /// The address of a profile picture, or empty.
    std::string picture;
    /// The friend plays the game.
    bool isAppUser = true;
    /// Whatever the game attaches.
    Value data;
    /// Ticked in the friends picker; not saved.
    bool selected = false;

    std::string firstName() const { return name.substr(0, name.find(' ')); }
    std::string toString() const;
};

} // namespace fc::multiplatform
