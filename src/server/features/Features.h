#pragma once

#include "server/core/Routes.h"

namespace fc::server {

void addAccounts(Routes& routes);
void addCity(Routes& routes);
void addTeams(Routes& routes);
void addLeagues(Routes& routes);
void addCups(Routes& routes);
void addLadder(Routes& routes);
void addAuctions(Routes& routes);
void addIdentities(Routes& routes);
void addStore(Routes& routes);
void addPages(Routes& routes);
void addOffers(Routes& routes);
void addGuilds(Routes& routes);
void addChats(Routes& routes);
void addMessages(Routes& routes);

/// The answer to a request about what another device of the member has changed meanwhile: it changes nothing, and
/// says so, and the device, which has shown its own change already, reads the club as it is. `state` is what the
/// device needs of it at once, as the answer in time would have brought it.
Value tooLate(Record state = {});

/// Those of all the features above.
const Routes& allRoutes();

} // namespace fc::server
