/*
 * Decides whether the player may be asked for a rating, asks through a select dialog, and stores
 * the answer. canRate() only reads the store, and saveSelectedOption() writes what it will read
 * next time. show() does not consult canRate(), so the caller has to.
 */
#include "multiplatform/rating/RatingAPI.h"

#include "foundation/utils/LocalData.h"
#include "foundation/utils/TimeUtils.h"
#include "multiplatform/ExternalAPI.h"
#include "multiplatform/device/DeviceAPI.h"

namespace fc::multiplatform {

namespace {

constexpr double waitAfterLater = 3 * TimeUtils::DAY;
constexpr int mostLaters = 3;

} // namespace

RatingAPI::RatingAPI(std::string appId) : appId(std::move(appId)), store_(std::make_unique<LocalData>("rating"))
{
    // Fills in missing fields in memory; nothing is saved until an answer is recorded.
    for (const auto& [key, fallback] : Record{{"lastRejectDate", 0}, {"rejects", 0}, {"rejectPermanent", false}})
        if (!store_->data[key].truthy())
            store_->data.set(key, fallback);
}

RatingAPI::~RatingAPI() = default;

bool RatingAPI::canRate() const
{
    const auto& data = store_->data;
    // Two answers of "later" still allow another prompt; the third brings the count to 3 and ends
    // the asking for good. With no rejection yet the date is 0, so the wait has long passed.
    return !data["rejectPermanent"].truthy() && !data["rated"].truthy() && data["rejects"].toInt() < mostLaters &&
           TimeUtils::now() - data["lastRejectDate"].toNumber() > waitAfterLater;
}

Promise<RatingAPI::Choice> RatingAPI::show(const Texts& texts)
{
    const auto chosen =
        external()->device()->showSelect({texts.rate, texts.later, texts.never}, texts.message, texts.title);
    return chosen.then(this, [this, texts](const std::string& text) {
        // The dialog answers with the text of the chosen button, so the three texts must differ.
        // Anything that matches neither of the first two counts as "never".
        return saveSelectedOption(text == texts.rate    ? Choice::rate
                                  : text == texts.later ? Choice::later
                                                        : Choice::never);
    });
}

RatingAPI::Choice RatingAPI::saveSelectedOption(Choice choice)
{
    auto& data = store_->data;
    switch (choice) {
    case Choice::rate:
        event("rating", "rate");
        data.set("rated", true);
        break;
    case Choice::later:
        event("rating", "later");
        data.set("rejects", data["rejects"].toInt() + 1);
        // Restarts the wait of three days from this answer.
        data.set("lastRejectDate", TimeUtils::now());
        break;
    case Choice::never:
        event("rating", "never");
        data.set("rejectPermanent", true);
        break;
    }
    store_->save();
    return choice;
}

} // namespace fc::multiplatform
