/*
 * Ties the JSON names of a pack's fields to its members in one table, which is built on the first
 * call and shared by later ones.
 */
#include "minigames/payments/Pack.h"

#include "foundation/meta/JsonTable.h"

namespace fc::minigames {

const JsonTable<Pack>& Pack::jsonTable()
{
    // The two times go through a getter and a setter because they live in TimeListeners, not in
    // plain fields.
    static const JsonTable<Pack> table({{"productId", &Pack::productId},
                                        {"name", &Pack::name},
                                        {"title", &Pack::title},
                                        {"theme", &Pack::theme},
                                        {"price", &Pack::price},
                                        {"content", &Pack::content},
                                        {"isNew", &Pack::isNew},
                                        {"startTime", &Pack::startTime, &Pack::setStartTime},
                                        {"endTime", &Pack::endTime, &Pack::setEndTime}});
    return table;
}

} // namespace fc::minigames
