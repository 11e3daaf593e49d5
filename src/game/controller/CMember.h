#pragma once

#include "minigames/member/MiniGameMember.h"

namespace fc::game {

class CMain;

/// The game's member controller.
class CMember : public minigames::MiniGameMember {
public:
    explicit CMember(CMain& cmain);

    /// Ignored once the club runs: its controllers then keep their own objects up to date.
    void fromJSON(Value memberJSON, bool dispatch = true) override;
    /// The game keeps no journal of actions.
    void addAction(const std::string&, Record = {}, bool = false) override {}
    /// The club on this device, with its first team's points, as the server gives them for the other account.
    minigames::AccountSummary getLocalAccount() const override;

    /// Lets the player choose a name and a country, and charges for the change. Rejects with "cancelled" when the
    /// dialog is closed, and stays pending when the change is not paid or fails. `firstName`: the club is asked for
    /// the name that it lacks, as before its first season, and a name given meanwhile on another device is that name.
    Promise<> changePseudo(bool firstName = false);

protected:
    std::shared_ptr<minigames::Member> createMember() override;

private:
    Promise<> submitPseudo(const std::string& pseudo, const std::string& country, bool firstName);
    /// Tells the player that the club's first name was given on another device.
    void namedElsewhere();

    CMain& cmain_;
};

} // namespace fc::game
