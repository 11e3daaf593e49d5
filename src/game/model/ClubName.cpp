#include "game/model/ClubName.h"

#include "foundation/utils/StringUtils.h"

namespace fc::game::ClubName {

std::optional<std::string> kept(std::string_view typed)
{
    return StringUtils::keptName(typed, shortest, longest);
}

} // namespace fc::game::ClubName
