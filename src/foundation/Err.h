#pragma once

#include "platform/runtime/Value.h"

#include <exception>

namespace fc::inline foundation {

/// The reason of every rejection: an error type such as "network.notConnected", and sometimes data to go with it.
/// Throwing one inside a promise handler rejects the chain with it.
class Err {
public:
    enum class Kind {
        /// The bare type, which is how most failures travel.
        type,
        /// A type with data.
        detailed,
        /// Promise::cancel().
        cancellation,
        /// A failure of the program itself: the message is a sentence, not a type.
        exception,
    };

    Err() = default;
    Err(const char* type) : message(type) {}
    Err(std::string type) : message(std::move(type)) {}
    Err(std::string type, Value details, Kind kind = Kind::detailed)
        : message(std::move(type)), data(std::move(details)), kind(kind)
    {}

    /// Whatever was thrown, as an Err.
    static Err fromException(const std::exception_ptr& thrown);

    /// The error type.
    std::string message;
    /// The file that failed, the underlying error, or the placeholder values of the text shown to the player.
    Value data;
    Kind kind = Kind::type;

    const Value& params() const { return data; }
    bool is(std::string_view type) const { return message == type; }
    std::string toString() const;

    /// Whether the failure must never be shown to the player. Reject with the bare CANCELLED to stay silent.
    static bool isIgnored(const Err& error);
    /// Whether a server's refusal says only that it cannot take requests now, and kept nothing of this one: it may
    /// take it when it is sent again.
    static bool isPassingRefusal(std::string_view type)
    {
        return type == SERVER_REBOOTING || type == SERVER_CANNOT_SAVE;
    }
    /// The framework shows no failure as a mere warning; the game's error controller widens this.
    static bool isWarning(const Err&) { return false; }

    static constexpr const char* REBOOTING = "rebooting";
    static constexpr const char* ABSTRACT = "abstract";
    static constexpr const char* CANCELLED = "cancelled";
    /// The plain "no" of an operation whose refusal is an answer rather than a fault: the value false.
    static constexpr const char* NO = "false";
    static constexpr const char* TIMEOUT = "timeout";
    static constexpr const char* HTTP_STATUS = "httpStatus";
    static constexpr const char* UNKNOWN_ERROR = "unknownError";
    static constexpr const char* NOT_READY = "notReady";
    static constexpr const char* NOT_FOUND = "notFound";
    static constexpr const char* INVALID_DATA = "invalidData";
    static constexpr const char* NETWORK_NOT_CONNECTED = "network.notConnected";
    static constexpr const char* REQUEST_FAILED = "request.failed";
    static constexpr const char* REQUEST_NODATA_NOERROR = "request.nodata.noerror";
    static constexpr const char* REQUEST_INVALID_DATA = "request.invalidData";
    static constexpr const char* REQUEST_EXPIRED = "request.expired";
    static constexpr const char* SESSION_EXPIRED = "session_expired";
    static constexpr const char* SERVER_REBOOTING = "serverIsLoading";
    /// The server's disk is full: it saved nothing of the request, and may take it once room is made.
    static constexpr const char* SERVER_CANNOT_SAVE = "serverCannotSave";
    static constexpr const char* BAD_LOGIN = "connect.badLogin";
    static constexpr const char* PAYMENT_ITEMS_TIMEOUT = "payment.itemsTimeout";
    static constexpr const char* PAYMENT_ITEM_NOT_LOADED = "payment.itemNotLoaded";
    static constexpr const char* PAYMENT_ALREADY_OWNED = "payment.alreadyOwned";
    static constexpr const char* PAYMENT_INVALID_RECEIPT = "payment.invalidReceipt";
    static constexpr const char* PAYMENT_PACK_ALREADY_BOUGHT = "payment.packAlreadyBought";
    /// The store took the purchase, and the host could not be heard from about it yet.
    static constexpr const char* PAYMENT_UNCONFIRMED = "payment.unconfirmed";
    static constexpr const char* PAYMENT_FAILED = "payment.failed";
    static constexpr const char* FACEBOOK_LOGIN_READ_FAILED = "facebook.loginReadFailed";
    static constexpr const char* FACEBOOK_LOGIN_PUBLISH_FAILED = "facebook.loginPublishFailed";
    static constexpr const char* FACEBOOK_SESSION_REQUIRED = "facebook.required";
    static constexpr const char* FACEBOOK_SESSION_EXPIRED = "facebook.sessionExpired";
    static constexpr const char* FACEBOOK_APPLICATION_DISABLED = "facebook.applicationDisabled";
    static constexpr const char* FACEBOOK_INVALID_APPID = "facebook.invalidAppId";
    static constexpr const char* FACEBOOK_OPENGRAPH_DISABLED = "facebook.openGraphDisabled";
    static constexpr const char* FACEBOOK_PICTURE_FAILED = "facebook.pictureFailed";
    static constexpr const char* GAMECENTER_NOTSUPPORTED = "gamecenter.notSupported";
    static constexpr const char* GAMECENTER_NOTCONNECTED = "gamecenter.notConnected";
    static constexpr const char* GAMECENTER_ACHIEVEMENT_UNKNOWN = "gamecenter.achievementUnknown";
    static constexpr const char* GAMECENTER_LEADERBOARD_UNKNOWN = "gamecenter.leaderboardUnknown";
    static constexpr const char* GAMECENTER_REJECTED = "gamecenter.rejected";
    static constexpr const char* PUSH_UNSUPPORTED = "push.unsupported";
    static constexpr const char* PUSH_REGISTRATION_ERROR = "push.registration.error";
    static constexpr const char* PUSH_REGISTRATION_REJECTED = "push.registration.rejected";
    static constexpr const char* PUSH_REGISTRATION_NOTOKEN = "push.registration.notoken";
    static constexpr const char* PUSH_REGISTRATION_DISABLED = "push.disabled";
    static constexpr const char* LOAD_DISPLAY_FAILED = "load.displayFailed";
    static constexpr const char* LOAD_CONFIG_LOCAL_FAILED = "load.configLocalFailed";
    static constexpr const char* LOAD_CONFIG_FAILED = "load.configFailed";
    static constexpr const char* LOAD_CONFIG_INIT_FAILED = "load.configInitFailed";
    static constexpr const char* LOAD_LANG_FAILED = "load.langFailed";
    static constexpr const char* LOAD_LOGIN_FAILED = "load.loginFailed";
};

} // namespace fc::inline foundation
