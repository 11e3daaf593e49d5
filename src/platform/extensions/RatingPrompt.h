#pragma once

#include "platform/extensions/Extension.h"

namespace fc::extensions {

/// The store's prompt to rate the application.
class RatingPrompt : public Extension {
public:
    enum class Answer { rate, later, never, noNetwork };

    struct Texts {
        std::string title;
        std::string message;
        std::string rate;
        std::string later;
        std::string never;
    };

    /// The fallbacks stand in for the texts that a prompt leaves empty.
    virtual void setUp(const std::string& storeId, const Texts& fallbacks) = 0;
    virtual void disableAutomaticPrompt() = 0;
    virtual void noteLaunch() = 0;
    virtual void show(const Texts& texts, Callback<void(Answer)> answered) = 0;
};

} // namespace fc::extensions
