#include "game/model/ClubName.h"

#include "foundation/utils/StringUtils.h"
#include "platform/runtime/Utf8.h"

namespace fc::game::ClubName {

std::optional<std::string> kept(std::string_view typed)
{
    // The least length counts the name as typed, blanks included, as the dialog always has; the rest holds for the
    // name as it is kept, so that it is never blank.
    if (Utf8::length(typed) < shortest)
        return std::nullopt;
    return StringUtils::keptName(typed, 1, longest);
}

} // namespace fc::game::ClubName
