#pragma once

#include "foundation/promise/Promise.h"
#include "multiplatform/ExternalBaseAPI.h"

namespace fc::multiplatform {

/// Asks the player to rate the game, and remembers the answer to decide whether it may ask again.
class RatingAPI : public ExternalBaseAPI {
public:
    enum class Choice { rate, later, never };

    struct Texts {
        std::string title;
        std::string message;
        std::string rate;
        std::string later;
        std::string never;
    };

    explicit RatingAPI(std::string appId);
    ~RatingAPI() override;

    const std::string appId;

    bool canRate() const;
    /// Shows the prompt whatever canRate() says, and records the answer.
    virtual Promise<Choice> show(const Texts& texts);

protected:
    Choice saveSelectedOption(Choice choice);

private:
    std::unique_ptr<LocalData> store_;
};

} // namespace fc::multiplatform
