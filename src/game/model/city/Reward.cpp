/*
 * Ties each currency kind to a field of Reward through one array, which the index operators, of()
 * and the JSON table share.
 */
#include "game/model/city/Reward.h"

#include "foundation/meta/JsonTable.h"

namespace fc::game {
namespace {

// Must follow the order of Currency::Kind, as the kind is the index: HEALS is 2 and picks the
// third entry.
constexpr std::array fieldOfKind{&Reward::premium, &Reward::money, &Reward::heals, &Reward::trainingPoints,
                                 &Reward::recruiterPoints};

} // namespace

Reward Reward::of(Currency::Kind kind, double amount)
{
    Reward reward;
    reward[kind] = amount;
    return reward;
}

double& Reward::operator[](Currency::Kind kind)
{
    return this->*fieldOfKind[kind];
}

double Reward::operator[](Currency::Kind kind) const
{
    return this->*fieldOfKind[kind];
}

const JsonTable<Reward>& Reward::jsonTable()
{
    // Built once, at the first call, from Currency::kinds, so the JSON names are those of
    // Currency::name() and each kind is both read and written.
    static const JsonTable<Reward> table = [] {
        std::vector<JsonTable<Reward>::Field> fields;
        std::vector<std::string_view> written;
        for (const Currency::Kind kind : Currency::kinds) {
            fields.emplace_back(Currency::name(kind), fieldOfKind[kind]);
            written.emplace_back(Currency::name(kind));
        }
        return JsonTable<Reward>(fields, written);
    }();
    return table;
}

} // namespace fc::game
