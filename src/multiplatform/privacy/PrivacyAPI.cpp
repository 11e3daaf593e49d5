/*
 * Stores which version of each text the player accepted, and prompts when the configuration asks
 * for a newer one or the data were deleted. checkLegacy() must run before a prompt can appear,
 * because it supplies the stage, the language table and the configuration. From there
 * checkAccepted() picks the prompts by mode, checkAndPrompt() skips those already accepted, and
 * prompt() records consent once its alert is confirmed. Deletion is marked both for the whole
 * store and for each text, and consent() lifts these marks.
 */
#include "multiplatform/privacy/PrivacyAPI.h"

#include "display/Alert.h"
#include "foundation/localization/Lang.h"
#include "foundation/log/Log.h"
#include "foundation/utils/LocalData.h"
#include "foundation/utils/ObjectUtils.h"
#include "foundation/utils/TimeUtils.h"
#include "multiplatform/ExternalCalls.h"
#include "multiplatform/ProductSettings.h"
#include "platform/runtime/Window.h"

namespace fc::multiplatform {

using display::Alert;
using display::UIContainer;

namespace {

Log& logger = Log::named("multiplatform.PrivacyAPI");

constexpr double alertWidth = 400;
constexpr double alertHeight = 180;
constexpr double policyAlertHeight = 280;

// The names stand in the order of the enum, which must stay so, because the value is the index.
// They serve as keys in the store, in the configuration and in the language table.
std::string keyOf(PrivacyAPI::Type type)
{
    return std::array{"tou", "pp", "both"}.at(static_cast<std::size_t>(type));
}

} // namespace

PrivacyAPI::PrivacyAPI(double initialTouVersion, double initialPPVersion)
    : hostUrl(defaultHostUrl), store_(std::make_unique<LocalData>("privacy"))
{
    // Gives each record its fields without touching stored ones, so later reads find a number even
    // on the first run.
    for (const Type type : {Type::both, Type::tou, Type::pp})
        for (const char* field : {"version", "date"})
            if (Value& record = store_->data.slot(keyOf(type)); !record.has(field))
                record.set(field, 0);

    if (initialTouVersion > 0)
        initialConsent(Type::tou, initialTouVersion);
    if (initialPPVersion > 0)
        initialConsent(Type::pp, initialPPVersion);
}

PrivacyAPI::~PrivacyAPI() = default;

const Value& PrivacyAPI::settings() const
{
    return store_->data;
}

std::optional<double> PrivacyAPI::isDeleted() const
{
    const Value& deleted = settings()["deleted"];
    return deleted.truthy() ? std::optional(deleted.toNumber()) : std::nullopt;
}

bool PrivacyAPI::isAccepted(Type type) const
{
    // Judged by the two single records; the record named "both" is not consulted here.
    if (type == Type::both)
        return isAccepted(Type::tou) && isAccepted(Type::pp);
    return !isDeleted() && !settings()[keyOf(type)]["deleted"].truthy() && !isUpdated(type);
}

bool PrivacyAPI::isUpdated(Type type) const
{
    // Strictly less: a stored 1 against a configured 2 is an update, while 2 against 2 is not. A
    // text whose configured version stays at the default 0 is therefore never outdated.
    return settings()[keyOf(type)]["version"].toNumber() < config_[keyOf(type)]["version"].toNumber();
}

void PrivacyAPI::deleteData()
{
    const double now = TimeUtils::now();
    store_->data.set("deleted", now);
    // Each text gets its own mark because consent to one clears the common mark. After the terms
    // are accepted again, the policy's mark still makes its prompt due.
    for (const Type type : {Type::tou, Type::pp})
        store_->data.slot(keyOf(type)).set("deleted", now);
    store_->save();
}

bool PrivacyAPI::initialConsent(Type type, double version)
{
    // Without this test, the constructor would undo a deletion at the next start, since consent()
    // erases the marks.
    if (isDeleted()) {
        logger.info("initialConsent: consent was revoked", keyOf(type));
        return false;
    }
    consent(type, version);
    return true;
}

void PrivacyAPI::consent(Type type, double version)
{
    // Records both single texts, which isAccepted() reads, and then goes on to write the "both"
    // record, which isUpdated(Type::both) reads.
    if (type == Type::both) {
        consent(Type::tou, version);
        consent(Type::pp, version);
    }
    store_->data.erase("deleted");
    Value& record = store_->data.slot(keyOf(type));
    record.erase("deleted");
    // The version never goes down: with 3 stored, the constructor's initial 1 leaves 3 in place.
    // Only the date is renewed.
    record.set("version", std::max(record["version"].numberOr(0), version));
    record.set("date", TimeUtils::now());
    store_->save();
}

Promise<bool> PrivacyAPI::checkLegacy(scene::Stage& stage, const Value& config, Lang& lang, Callback<> goSupport,
                                      std::string gameName, std::string developerName)
{
    if (!config.truthy())
        return resolvedWith(false);

    // Defaults for everything that the prompts read; the given configuration is laid over them
    // afterwards.
    const auto text = [this](const char* page) { return Record{{"version", 0}, {"url", hostUrl + page}}; };
    config_ = Record{
        {"mode", "both"}, {"buttons", false}, {"both", text("terms")}, {"tou", text("terms")}, {"pp", text("privacy")}};
    ObjectUtils::extend(true, config_, config);
    // Only the addresses are kept, so the stage, like the language table, has to outlive the
    // prompts.
    stage_ = &stage;
    lang_ = &lang;
    gameName_ = std::move(gameName);
    developerName_ = std::move(developerName);
    // A failure also ends as false, so the caller cannot tell it from a prompt that was not due.
    return guarded([&] { return checkAccepted(goSupport); }).otherwise(this, [] { return false; });
}

Promise<bool> PrivacyAPI::checkAccepted(Callback<> goSupport)
{
    // The returned promise never settles, so whatever the caller chained to the check does not run
    // while deleted data meet a missing connection. The notice offers only the way to support.
    if (isDeleted() && !isOnline()) {
        showDeletedOffline(std::move(goSupport));
        return Promise<bool>::endless();
    }
    // One after the other, and the result is that of the policy prompt alone: if the terms were
    // shown but the policy was already accepted, it is false. A mode other than "separate" or
    // "both" prompts for nothing.
    if (config_["mode"].text() == "separate")
        return promptTou().then(this, [this] { return promptPp(); });
    return config_["mode"].text() == "both" ? promptBoth() : resolvedWith(false);
}

Promise<bool> PrivacyAPI::checkAndPrompt(Type type)
{
    // Without a language table no check has run yet, so there is neither a stage nor a text to
    // show.
    if (!lang_ || isAccepted(type))
        return resolvedWith(false);
    const std::string key = "lib.privacy." + keyOf(type);
    return prompt(type, lang_->t(key + (isUpdated(type) ? ".titleUpdate" : ".titleFirst")),
                  lang_->t(key + ".message", Record{{"developer", developerName_}, {"game", gameName_}}),
                  lang_->t(key + ".accept"));
}

Promise<bool> PrivacyAPI::prompt(Type type, const std::string& title, const std::string& text,
                                 const std::string& accept)
{
    const auto alert =
        UIContainer::open<Alert>(*stage_, alertWidth, type == Type::pp ? policyAlertHeight : alertHeight);
    // With buttons, Type::both gets one for each text and a single type gets just its own. Without
    // them, a click on the message opens the page of the type itself, which for "both" is the
    // terms page by default.
    if (config_["buttons"].truthy()) {
        for (const Type linked : {Type::tou, Type::pp})
            if (type == linked || type == Type::both)
                alert->addButton(lang_->t("lib.privacy." + keyOf(linked) + ".button"),
                                 {this, [this, linked] { openText(linked); }});
    } else {
        alert->onMessageClick({this, [this, type] { openText(type); }});
    }
    // Consent is recorded here and nowhere earlier; opening a text does not count as accepting it.
    return alert->show(text, title, accept).then(this, [this, type] {
        consent(type, config_[keyOf(type)]["version"].numberOr(0));
        return true;
    });
}

void PrivacyAPI::openText(Type type)
{
    stage_->window().openUrl(config_[keyOf(type)]["url"].text());
}

Promise<> PrivacyAPI::showDeletedOffline(Callback<> goSupport)
{
    return showNotice(*UIContainer::open<Alert>(*stage_, alertWidth, alertHeight),
                      lang_->t("lib.privacy.deleted.textOffline"), std::move(goSupport));
}

Promise<> PrivacyAPI::showDeleted(const std::string& /*sid*/, double time, Callback<> restore, Callback<> goSupport)
{
    if (!lang_)
        return resolved();
    Alert& alert = *UIContainer::open<Alert>(*stage_, alertWidth, alertHeight);
    // Written as a negation so that a NaN time also counts as permanent, like zero and negative
    // ones.
    if (!restore || !(time > 0))
        return showNotice(alert, lang_->t("lib.privacy.deleted.textPermanent"), std::move(goSupport));

    // The restore callback runs only after the alert has been hidden. The confirm button set up by
    // showNotice() leads to support instead.
    alert.addButton(lang_->t("lib.privacy.deleted.restore"),
                    {this, [this, &alert, restore = std::move(restore)] { alert.hide().then(this, restore); }});
    const Record params{{"time", TimeUtils::time(time, "{d}d {h}:{m}:{s}")}};
    return showNotice(alert, lang_->t("lib.privacy.deleted.textRestorable", params), std::move(goSupport));
}

Promise<> PrivacyAPI::showNotice(Alert& alert, const std::string& text, Callback<> goSupport)
{
    return alert.show(text, lang_->t("lib.privacy.deleted.title"), lang_->st("Support", "lib.general.support"))
        .then(this, std::move(goSupport));
}

} // namespace fc::multiplatform
