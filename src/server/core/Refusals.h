/*
 * Gives each reason for refusing a request one fixed text, and gathers these texts at compile
 * time, with those borrowed from Err, in a single array. Code that refuses hands a constant to
 * Err, directly or as the second argument of require(), and the text travels as the type of the
 * error. The array is filled by hand and nothing ties it to the constants: one that is declared
 * but not listed still compiles, and whoever walks the array never sees it.
 */
#pragma once

#include "foundation/Err.h"

#include <array>
#include <string_view>

namespace fc::server::refusals {

// The types with which the server refuses a request, each the game's word for why. The game classes every one of
// them, as a change made on another device of the member, the player's own mistake or a fault, so a type added here
// is a type that the game must learn.

inline constexpr const char* BUILDING_NOT_FOUND = "building.notFound";
// A constant is a plain const char*, so == between two of them compares addresses. The array holds
// string_view, which compares the characters, so a text built at run time can be looked up there.
inline constexpr const char* BUILDING_NO_BUILDER = "building.noBuilder";
inline constexpr const char* BUILDING_ALREADY_UPGRADING = "building.alreadyUpgrading";
inline constexpr const char* BUILDING_LEVEL_MAX = "building.levelMax";
inline constexpr const char* BUILDING_LEVEL_CHANGED = "building.levelChanged";
inline constexpr const char* BUILDING_SLOT_TAKEN = "building.slotTaken";
inline constexpr const char* BUILDING_MAX_REACHED = "building.maxReached";
// The prefix of these two is "cities.", which their names do not show. The text is what an Err
// carries: renaming a constant leaves the type as it is, editing the text makes another type.
inline constexpr const char* LACK_PREMIUM = "cities.lackPremium";
inline constexpr const char* LACK_FUNDS = "cities.lackFunds";

inline constexpr const char* INVALID_PLAYER = "players.invalidPlayer";
inline constexpr const char* NOT_SUBSTITUTE = "players.notSubstitute";
inline constexpr const char* TOO_FEW_PLAYERS = "players.tooFew";
// Singular "player.", unlike the three above: a test for the prefix "players." misses it.
inline constexpr const char* BAD_PLAYER_ID = "player.badId";
// A type need not have a dot, so code that cuts at the first one must cope with finding none.
inline constexpr const char* JUNIOR_TEAM = "juniorTeam";
inline constexpr const char* RECRUIT_WAIT = "junior.recruit.wait";
// The text shares no word but "required" with the name, so a search for one does not lead to the
// other.
inline constexpr const char* STRATEGY_REQUIRED = "error.proTeamRequired";
inline constexpr const char* TRAINING_MAX = "training.max";

inline constexpr const char* MATCH_NOT_STARTED = "match.notStarted";
inline constexpr const char* MATCH_NOT_FOUND = "match.notFound";
inline constexpr const char* NO_ATTEMPT = "match.noAttempt";
inline constexpr const char* LEAGUE_NOT_FINISHED = "league.notFinished";
// The prefix is "hcup.", not "cup.".
inline constexpr const char* CUP_NOT_FINISHED = "hcup.notFinished";
inline constexpr const char* CHALLENGE_MOVED = "challenge.moved";
inline constexpr const char* NO_CHALLENGE_LEFT = "challenge.noneLeft";

inline constexpr const char* OFFER_TAKEN = "offer.taken";
inline constexpr const char* RENAME_PRICE_CHANGED = "member.priceChanged";
// Written with an underscore and without a prefix, unlike its neighbours.
inline constexpr const char* ORDER_ALREADY_CREDITED = "already_validated";

inline constexpr const char* NO_GUILD = "guild.noGuild";
inline constexpr const char* GUILD_INVALID = "guild.invalid";
inline constexpr const char* GUILD_NOT_FOUND = "guild.notFound";
inline constexpr const char* ALREADY_MEMBER = "guild.alreadyMember";
inline constexpr const char* GUILD_FULL = "guild.full";
inline constexpr const char* GUILD_RIGHTS = "guild.rights";
inline constexpr const char* GUILD_LACK_MONEY = "guild.lackMoney";
inline constexpr const char* INVITATION_REQUIRED = "guild.invitationRequired";
inline constexpr const char* POINTS_REQUIRED = "guild.pointsRequired";
inline constexpr const char* NO_REQUESTS = "guild.noRequests";
// Distinct from INVALID_PLAYER, whose text begins with "players.": the two are classed separately.
inline constexpr const char* UNKNOWN_PLAYER = "guild.unknownPlayer";
inline constexpr const char* LAST_CHIEF = "guild.lastChief";
inline constexpr const char* ASK_TOO_SOON = "guild.askTooSoon";
inline constexpr const char* ASK_CLOSED = "guild.askClosed";
inline constexpr const char* GIVE_TOO_SOON = "guild.giveTooSoon";

/// Every type that the server refuses with, those that the transport shares with any host included.
inline constexpr auto all = std::to_array<std::string_view>({
    BUILDING_NOT_FOUND,
    BUILDING_NO_BUILDER,
    BUILDING_ALREADY_UPGRADING,
    BUILDING_LEVEL_MAX,
    BUILDING_LEVEL_CHANGED,
    BUILDING_SLOT_TAKEN,
    BUILDING_MAX_REACHED,
    LACK_PREMIUM,
    LACK_FUNDS,
    INVALID_PLAYER,
    NOT_SUBSTITUTE,
    TOO_FEW_PLAYERS,
    BAD_PLAYER_ID,
    JUNIOR_TEAM,
    RECRUIT_WAIT,
    STRATEGY_REQUIRED,
    TRAINING_MAX,
    MATCH_NOT_STARTED,
    MATCH_NOT_FOUND,
    NO_ATTEMPT,
    LEAGUE_NOT_FINISHED,
    CUP_NOT_FINISHED,
    CHALLENGE_MOVED,
    NO_CHALLENGE_LEFT,
    OFFER_TAKEN,
    RENAME_PRICE_CHANGED,
    ORDER_ALREADY_CREDITED,
    NO_GUILD,
    GUILD_INVALID,
    GUILD_NOT_FOUND,
    ALREADY_MEMBER,
    GUILD_FULL,
    GUILD_RIGHTS,
    GUILD_LACK_MONEY,
    INVITATION_REQUIRED,
    POINTS_REQUIRED,
    NO_REQUESTS,
    UNKNOWN_PLAYER,
    LAST_CHIEF,
    ASK_TOO_SOON,
    ASK_CLOSED,
    GIVE_TOO_SOON,
    Err::INVALID_DATA,
    Err::NOT_FOUND,
    Err::UNKNOWN_ERROR,
    Err::SESSION_EXPIRED,
    Err::REQUEST_EXPIRED,
    Err::SERVER_REBOOTING,
    Err::SERVER_CANNOT_SAVE,
    Err::BAD_LOGIN,
    Err::PAYMENT_INVALID_RECEIPT,
    Err::PAYMENT_PACK_ALREADY_BOUGHT,
});

} // namespace fc::server::refusals
