#include "platform/extensions/standins/RatingPromptStandIn.h"

#include "platform/runtime/Window.h"

#include <array>

namespace fc::extensions {

void RatingPromptStandIn::show(const Texts& texts, Callback<void(Answer)> answered)
{
    if (outcome != Outcome::natural)
        return answer(outcome, {.succeed = [answered] { answered(Answer::rate); },
                                .fail = [answered] { answered(Answer::noNetwork); },
                                .cancel = [answered] { answered(Answer::later); }});

    const auto text = [&](std::string Texts::*field) {
        return (texts.*field).empty() ? fallbacks_.*field : texts.*field;
    };
    const auto pressed = [this, answered](std::size_t button) {
        constexpr std::array answers{Answer::rate, Answer::later, Answer::never};
        // The Back key puts the question off, as it would on a phone.
        const Answer chosen = button < answers.size() ? answers.at(button) : Answer::later;
        if (chosen == Answer::rate)
            Window::current().openUrl(hostUrl() + storePagePath);
        answered(chosen);
    };
    presenter().showSheet({text(&Texts::title),
                           plain(text(&Texts::message)) + "<br><br>" +
                               say("lib.rating.sheet.note", "This prompt is a stand-in:<br>no rating is sent."),
                           {text(&Texts::rate), text(&Texts::later), text(&Texts::never)}},
                          {this, pressed});
}

} // namespace fc::extensions
