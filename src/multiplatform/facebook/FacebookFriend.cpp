/*
 * Builds a friend from an entry of the social network's list, maps it to and from the game's own
 * JSON, and prints it for logs.
 */
#include "multiplatform/facebook/FacebookFriend.h"

#include "foundation/meta/JsonTable.h"

#include <fmt/format.h>

namespace fc::multiplatform {

// The network's key is is_app_user, while jsonTable() uses isAppUser, so the two formats can't
// stand in for each other. The flag is set from the entry here, and the default of true holds only
// for a default-constructed friend.
FacebookFriend::FacebookFriend(const Value& listed)
    : id(listed["uid"].textOr()),
      name(listed["name"].textOr()),
      picture(listed["picture"].textOr()),
      isAppUser(listed["is_app_user"].truthy())
{}

// Built on the first call and shared afterwards. The field `selected` isn't listed, which is what
// keeps it out of the JSON.
const JsonTable<FacebookFriend>& FacebookFriend::jsonTable()
{
    static const JsonTable<FacebookFriend> table({{"id", &FacebookFriend::id},
                                                  {"name", &FacebookFriend::name},
                                                  {"picture", &FacebookFriend::picture},
                                                  {"isAppUser", &FacebookFriend::isAppUser},
                                                  {"data", &FacebookFriend::data}},
                                                 {"id", "name", "picture", "isAppUser", "data"});
    return table;
}

std::string FacebookFriend::toString() const
{
    return fmt::format("[FacebookFriend id={}, name={}, isAppUser={}]", id, name, isAppUser);
}

} // namespace fc::multiplatform
