#pragma once

#include "game/view/guild/VGuildItem.h"

namespace fc::game {

/// A member of a guild, or the header of their list.
class VGuildMemberItem : public VListItem<std::shared_ptr<MiniGameGuildMember>, VGuildRow> {
public:
    explicit VGuildMemberItem(CMain& cmain);

    void setData(const Item& member) override;

private:
    void showHeader();

    std::shared_ptr<ui::Text> rights_;
    std::shared_ptr<ui::Text> donations_;
    std::shared_ptr<ui::Text> points_;
};

} // namespace fc::game
