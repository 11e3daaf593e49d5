#pragma once

#include "multiplatform/rating/RatingAPI.h"

namespace fc::extensions {
class Application;
class RatingPrompt;
} // namespace fc::extensions

namespace fc::multiplatform {

/// Asks through the store's own prompt.
class RatingAPIMobile : public RatingAPI {
public:
    /// `ratePromptId` is for a store that cannot tell the application by itself.
    RatingAPIMobile(extensions::RatingPrompt& prompt, extensions::Application& application, std::string appId,
                    const std::string& ratePromptId = {});

    Promise<Choice> show(const Texts& texts) override;

private:
    extensions::RatingPrompt& prompt_;
};

class RatingAPIPlayStore : public RatingAPIMobile {
public:
    using RatingAPIMobile::RatingAPIMobile;
};

} // namespace fc::multiplatform
