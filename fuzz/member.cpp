// Member JSON read into the models, through their field tables and the game's identity map, as a login's reply and
// then a later one update the same objects. What the models write out reads back in.

#include "foundation/meta/JsonTable.h"
#include "foundation/utils/ObjectUtils.h"
#include "game/controller/CUniqueReference.h"
#include "game/controller/GXMember.h"
#include "game/data/Data.h"
#include "game/model/city/City.h"
#include "game/model/team/Team.h"
#include "platform/runtime/Amf.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Json.h"

#include <cstdint>

/// The game's tables, from the bundle beside the program, as the game reads them.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    using namespace fc;
    const Files::Path folder = Files::bundleFolder() / "config";
    game::Data::init(ObjectUtils::merged(
        {Json::parse(Files::read(folder / "config.json")), Amf::decode(Files::read(folder / "data.amf"))}));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace fc;
    const auto json = Json::tryParse({reinterpret_cast<const char*>(data), size});
    if (!json)
        return 0;
    game::CUniqueReference ids;
    game::GXMember member;
    member.fromJSON(*json, &ids);
    member.fromJSON(*json, &ids);
    if (member.city && member.team && member.juniorTeam)
        member.linkClub();

    Value written = member.toJSON();
    if (member.city)
        written.set("city", JSONUtils::toJSON(*member.city));
    for (const auto& [key, team] : {std::pair{"team", member.team}, std::pair{"juniorTeam", member.juniorTeam}})
        if (team)
            written.set(key, JSONUtils::toJSON(*team));
    game::CUniqueReference otherIds;
    game::GXMember again;
    again.fromJSON(Json::parse(Json::stringify(written)), &otherIds);
    return 0;
}
