/*
 * Builds the rule tables from a configuration and decides which set a thread reads. Two
 * thread-local slots hold the state: tables the thread owns, filled by init, and a pointer to
 * tables lent by a Scope. While a loan is open it hides the thread's own tables, and current
 * throws if neither exists.
 */
#include "game/data/Data.h"

#include "foundation/Err.h"

namespace fc::game {
namespace {

thread_local std::optional<Data> own;
thread_local const Data* borrowed = nullptr;

const Value& required(const Value& parent, std::string_view key)
{
    if (!parent[key].isRecord())
        throw Err(Err::INVALID_DATA, Record{{"missing", key}});
    return parent[key];
}

PriceCurve priceCurve(const Value& config, std::string_view name)
{
    const Value& curve = required(config["prices"], name);
    return {curve["base"].toNumber(), curve["rate"].toNumber(), curve["pow"].toNumber()};
}

} // namespace

// Keeps the previous loan, so scopes nest and must end in reverse order. The lent tables must
// outlive the scope.
Data::Scope::Scope(const Data& data) : former_(std::exchange(borrowed, &data)) {}

Data::Scope::~Scope()
{
    borrowed = former_;
}

// `team` is the first member, so its check of "data" runs before the unchecked reads of that
// record below.
Data::Data(const Value& config)
    : team(required(config, "data")),
      match{.matchDuration = config["data"]["matchDuration"].toNumber() / 1000},
      buildings(config["buildings"]),
      timeSelling(priceCurve(config, "time"), priceCurve(config, "matchTime"), config["data"]["timeSpeed"].toNumber()),
      moneySelling(priceCurve(config, "money"), priceCurve(config, "heals"), priceCurve(config, "trainingPoints"),
                   priceCurve(config, "recruiterPoints")),
      timeSpeed(config["data"]["timeSpeed"].toNumber()),
      guildCreationPrice(config["data"]["guildCreationPrice"].toInt())
{}

void Data::init(const Value& config)
{
    own = Data(config);
}

const Data& Data::current()
{
    if (borrowed)
        return *borrowed;
    if (!own)
        throw std::logic_error("This thread has no game tables: call Data::init or open a Data::Scope");
    return *own;
}

void Data::setTrainingCostBase(double base)
{
    if (own && !borrowed)
        own->team.trainingCostBase = base;
}

} // namespace fc::game
