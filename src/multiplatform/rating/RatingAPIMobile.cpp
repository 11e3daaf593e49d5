/*
 * Replaces the select dialog with the prompt of the rating extension, while the answers are still
 * recorded by the base class. The constructor prepares the prompt and reports launches to it.
 */
#include "multiplatform/rating/RatingAPIMobile.h"

#include "platform/extensions/Application.h"
#include "platform/extensions/RatingPrompt.h"

namespace fc::multiplatform {

RatingAPIMobile::RatingAPIMobile(extensions::RatingPrompt& prompt, extensions::Application& application,
                                 std::string appId, const std::string& ratePromptId)
    : RatingAPI(std::move(appId)), prompt_(prompt)
{
    // If the prompt cannot be created, it is neither set up nor told of launches.
    if (!prompt.create())
        return;
    prompt.setUp(ratePromptId, {"Rate us", "Please rate the game", "Rate Now", "Not now", "Never"});
    prompt.disableAutomaticPrompt();
    // The listener is registered under the prompt and captures nothing else, so it does not depend
    // on this object.
    application.signalInvoked.add(&prompt, [&prompt] { prompt.noteLaunch(); });
}

Promise<RatingAPI::Choice> RatingAPIMobile::show(const Texts& texts)
{
    using Answer = extensions::RatingPrompt::Answer;
    const Deferred<Choice> choice;
    const auto answered = [this, choice](Answer answer) {
        // Unlike in the base class, an unrecognised answer counts as "later". It is saved before
        // the promise resolves.
        choice.resolve(saveSelectedOption(answer == Answer::rate    ? Choice::rate
                                          : answer == Answer::never ? Choice::never
                                                                    : Choice::later));
    };
    prompt_.show({texts.title, texts.message, texts.rate, texts.later, texts.never}, {this, answered});
    return choice.promise();
}

} // namespace fc::multiplatform
