#pragma once

#include "foundation/meta/JsonFwd.h"
#include "platform/runtime/Value.h"

#include <memory>

namespace fc::inline foundation {
class Lang;
}

namespace fc::minigames {

/// One line of the guild's chat. The short names are those of the protocol.
class MiniGameChatItem {
public:
    virtual ~MiniGameChatItem() = default;

    /// The item's identity, and the number of its latest change. Both come from one sequence.
    unsigned id = 0;
    unsigned id2 = 0;
    /// The author.
    std::string memberId;
    std::string pseudo;
    /// A message's text, an event's data or the state of a donation request.
    Value m;
    double date = 0;
    /// It came while the chat was hidden, and has not been shown since.
    bool isNew = false;
    bool isUpdate = false;
    bool isDelete = false;

    /// Empty for a message.
    virtual std::string type() const { return type_; }
    double age() const;
    /// The author and the time.
    std::string getTitle() const;
    virtual std::string getText(const Lang&) const { return {}; }

    static const JsonTable<MiniGameChatItem>& jsonTable();

protected:
    std::string type_;
};

using ChatItemPtr = std::shared_ptr<MiniGameChatItem>;

class MiniGameChatMessage : public MiniGameChatItem {
public:
    static constexpr int MAX_MESSAGE_LENGTH = 255;

    std::string getText(const Lang& lang) const override;
};

class MiniGameChatEvent : public MiniGameChatItem {
public:
    std::string getText(const Lang& lang) const override;
};

/// Somebody joined, left, was given a title or edited the profile.
class MiniGameChatEventGuild : public MiniGameChatEvent {
public:
    static constexpr std::string_view typePrefix = "guild.";

    /// The level that was given; -1 for a kick.
    int rights() const;
    /// A change of rights that is a kick reads "guild.kick".
    std::string type() const override;
    std::string getText(const Lang& lang) const override;
};

} // namespace fc::minigames
