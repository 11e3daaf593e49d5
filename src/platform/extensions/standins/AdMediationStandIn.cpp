/*
 * Plays out ad requests without an ad network, reporting each step as a notice on the signal for
 * that kind of ad. Both show methods only build a placard and pass it to show(), which either
 * follows the scripted outcome or puts the placard up. The notices themselves are sent by
 * callbacks that sending() builds.
 */
#include "platform/extensions/standins/AdMediationStandIn.h"

namespace fc::extensions {

namespace {

const Failure noAd{"There is no ad to show.", 1};

} // namespace

void AdMediationStandIn::loadInterstitial(Reply<> reply)
{
    answer(loadOutcome, {.succeed = reply.succeeded, .fail = [reply] { reply.failed(noAd); }});
}

void AdMediationStandIn::showInterstitial(const std::string&)
{
    show(signalInterstitial, Notice::clicked,
         {.title = say("lib.ads.sheet.adTitle", "Stand-in advertisement"),
          .text =
              say("lib.ads.sheet.adText", "On a phone, an advertisement would show here.\nClose it whenever you like."),
          .endText = say("lib.ads.sheet.adEnd", "That was all. Close it to get back to your club."),
          .seconds = interstitialSeconds});
}

void AdMediationStandIn::showRewardedVideo(const std::string&)
{
    // The reward hangs on the countdown, not on closing: a player who closes the video early gets
    // the closed notice but no rewarded one.
    show(signalRewardedVideo, Notice::rewarded,
         {.title = say("lib.ads.sheet.videoTitle", "Stand-in video"),
          .text = say("lib.ads.sheet.videoText",
                      "On a phone, a video would play here.\nStay to the end to earn your reward."),
          .endText =
              say("lib.ads.sheet.videoEnd", "You have earned your reward. Close the video to get back to your club."),
          .seconds = videoSeconds,
          .elapsed = sending(signalRewardedVideo, {Notice::rewarded})});
}

void AdMediationStandIn::show(Notices& notices, Notice success, Presenter::Placard placard)
{
    // A scripted outcome puts up no placard and sends its whole run of notices in one answer, for
    // example opened, rewarded, closed for a video that succeeds.
    if (showOutcome != Outcome::natural)
        return answer(showOutcome, {.succeed = sending(notices, {Notice::opened, success, Notice::closed}),
                                    .fail = sending(notices, {Notice::showFailed}),
                                    .cancel = sending(notices, {Notice::opened, Notice::closed})});

    placard.closed = sending(notices, {Notice::closed});
    presenter().showPlacard(placard);
    answer(Outcome::succeed, {.succeed = sending(notices, {Notice::opened, Notice::showSucceeded})});
}

Callback<> AdMediationStandIn::sending(Notices& notices, std::vector<Notice> sent)
{
    // The signal is captured by reference, which holds because callers pass only this object's own
    // signals. Every notice except showFailed carries an empty failure.
    return {this, [&notices, sent = std::move(sent)] {
                for (const Notice notice : sent)
                    notices.dispatch(notice, notice == Notice::showFailed ? noAd : Failure());
            }};
}

} // namespace fc::extensions
