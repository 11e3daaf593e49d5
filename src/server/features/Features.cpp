/*
 * Gathers the routes of the features into one table and makes the shared reply for requests that
 * come too late.
 */
#include "server/features/Features.h"

namespace fc::server {

namespace {

Routes gatherRoutes()
{
    Routes routes;
    addAccounts(routes);
    addCity(routes);
    addTeams(routes);
    addLeagues(routes);
    addCups(routes);
    addLadder(routes);
    addAuctions(routes);
    addIdentities(routes);
    addStore(routes);
    addPages(routes);
    addOffers(routes);
    addGuilds(routes);
    addChats(routes);
    addMessages(routes);
    return routes;
}

} // namespace

Value tooLate(Record state)
{
    state.set("late", true);
    return state;
}

const Routes& allRoutes()
{
    // Built at the first call and then kept, so later callers share one table.
    static const Routes routes = gatherRoutes();
    return routes;
}

} // namespace fc::server
