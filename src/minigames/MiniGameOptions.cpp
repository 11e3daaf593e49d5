/*
 * Unpacks the country codes, the default for the countries option, from one string into a vector.
 */
#include "minigames/MiniGameOptions.h"

namespace fc::minigames {

std::vector<std::string> MiniGameOptions::allCountries()
{
    // ISO 3166-1, with AN still standing for BQ, CW and SX.
    constexpr std::string_view codes =
        "AD AE AF AG AI AL AM AN AO AQ AR AS AT AU AW AX AZ BA BB BD BE BF BG BH BI BJ BL BM BN BO BR BS BT BV BW BY "
        "BZ CA CC CD CF CG CH CI CK CL CM CN CO CR CU CV CX CY CZ DE DJ DK DM DO DZ EC EE EG EH ER ES ET FI FJ FK FM "
        "FO FR GA GB GD GE GF GG GH GI GL GM GN GP GQ GR GS GT GU GW GY HK HM HN HR HT HU ID IE IL IM IN IO IQ IR IS "
        "IT JE JM JO JP KE KG KH KI KM KN KP KR KW KY KZ LA LB LC LI LK LR LS LT LU LV LY MA MC MD ME MF MG MH MK ML "
        "MM MN MO MP MQ MR MS MT MU MV MW MX MY MZ NA NC NE NF NG NI NL NO NP NR NU NZ OM PA PE PF PG PH PK PL PM PN "
        "PR PS PT PW PY QA RE RO RS RU RW SA SB SC SD SE SG SH SI SJ SK SL SM SN SO SR SS ST SV SY SZ TC TD TF TG TH "
        "TJ TK TL TM TN TO TR TT TV TW TZ UA UG UM US UY UZ VA VC VE VG VI VN VU WF WS YE YT ZA ZM ZW ";

    std::vector<std::string> countries;
    // An entry takes three characters, two letters and a space, so start runs through 0, 3, 6 and
    // yields "AD", "AE", "AF". The literals are joined without a separator, so the space at the
    // end of a row is needed: dropping it would shift the codes after it.
    for (std::size_t start = 0; start < codes.size(); start += 3)
        countries.emplace_back(codes.substr(start, 2));
    return countries;
}

} // namespace fc::minigames
