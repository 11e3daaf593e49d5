#pragma once

#include "foundation/promise/Promise.h"
#include "minigames/MiniGameController.h"

namespace fc::inline foundation {
class LocalData;
}

namespace fc::minigames {

class VMiniGameDialog;

/// Turns failures into what the player sees and what the server learns. The first uncaught error is reported and
/// shown, and closing its box reboots the game.
class MiniGameErrors : public MiniGameController {
public:
    /// For `otherwise`: it shows the failure and passes it on.
    using Handler = std::function<void(const Err& error)>;

    explicit MiniGameErrors(MiniGame& game);

    /// Sends the report that an earlier run could not.
    void init();

    /// Shows an error box, or a warning, or nothing for an ignored error. Never throws.
    void handleError(const Err& error, const std::string& text = {}, bool rebootOnError = false);
    std::shared_ptr<VMiniGameDialog> handleWarning(const Err& error, const std::string& text = {},
                                                   const std::string& title = {});
    Handler getHandleError(std::string text = {}, bool rebootOnError = false);
    Handler getHandleWarning(std::string text = {}, std::string title = {});

    /// Empty when the error has none.
    static std::string getErrorType(const Err& error);
    /// The game's text for the error's type, else the framework's, else the type itself.
    std::string formatErrorMessage(const Err& error) const;
    virtual bool isIgnored(const Err& error) const { return Err::isIgnored(error); }
    virtual bool isWarning(const Err& error) const { return Err::isWarning(error); }

    /// Sends the whole log. Reports bypass the request queue and are not retried.
    Promise<> reportLog();
    Promise<> reportError(const std::string& message, const std::optional<std::string>& title = {});
    /// The head and the tail of a log that is too long to send, cut at line ends where there are some.
    static std::string shorten(const std::string& log);

private:
    void onUncaughtError(const Err& error);

    bool reported_ = false;
    /// Null on a device without large stores.
    std::shared_ptr<LocalData> unreportedError_;
};

} // namespace fc::minigames
