#include "platform/runtime/Crypto.h"
#include "platform/runtime/Json.h"
#include "server/core/Pushes.h"
#include "server/core/Refusals.h"
#include "server/core/SigningKey.h"
#include "server/features/Features.h"
#include "server/model/Economy.h"

// Both ends of a purchase: the stand-in store, which signs orders, and the game's endpoint, which credits them.
namespace fc::server {

namespace {

/// What is left of a price after taxes and the store's share.
constexpr double netShare = 0.5;

const Value& productOf(const World& world, const Value& productId)
{
    for (const Value& product : world.config["items"]["prices"]["playstore"].list())
        if (product["id"] == productId)
            return product;
    throw Err(Err::NOT_FOUND);
}

Page signOrder(Request& request)
{
    const Value& product = productOf(request.world, request.text("productId"));
    const std::string orderId = "SI." + Crypto::randomHex(12);
    const std::string order = Json::stringify(
        Record{{"orderId", orderId}, {"productId", product["id"]}, {"purchaseTime", request.world.now}});
    return Page::json(Record{
        {"orderId", orderId}, {"signedData", order}, {"signature", SigningKey(request.world.database).sign(order)}});
}

Member& buyerOf(const Request& request)
{
    const std::string& key = request.text("key");
    return request.world.get<Member>(Request::checkedId(key.substr(key.rfind('-') + 1)));
}

Page creditOrder(Request& request)
{
    World& world = request.world;
    Member& member = buyerOf(request);
    require(SigningKey(world.database).verify(request.text("signedData", 1024), request.text("signature", 1024)),
            Err::PAYMENT_INVALID_RECEIPT);
    const Value order = request.json("signedData");
    const Value& product = productOf(world, order["productId"]);
    require(!world.database.entry("order", order["orderId"].text()), refusals::ORDER_ALREADY_CREDITED);
    world.database.putEntry("order", order["orderId"].text(), std::to_string(member.id));

    const double quantity = product["quantity"].toNumber() + product["bonus"].toNumber();
    const std::string pack = request.has("option") ? request.text("option") : "";
    Economy::catchUp(world, member);
    Economy::credit(member, {.premium = quantity});
    member.isPayer = true;
    Value message = Record{{"quantity", quantity}};
    for (const auto& deliver : allRoutes().purchases)
        deliver(world, member, product["id"].text(), pack, message);
    // The products that bring no premium only buy packs. One whose pack was bought meanwhile, on another device of the
    // club, would bring nothing and still be told as arrived: it is refused, and the refusal undoes the booking.
    require(quantity > 0 || message.has("pack"), Err::PAYMENT_PACK_ALREADY_BOUGHT);
    message.set("premium", member.premium);
    push(world, member.id, "payment", message);

    const double price = parseFloat(product["price"].text().substr(1));
    return Page::json(Record{{"memberId", std::to_string(member.id)},
                             {"serverId", world.config["serverId"]},
                             {"date", world.now},
                             {"amount", quantity},
                             {"eurosNET", price * netShare},
                             {"eurosTTC", price},
                             {"type", "mobile_play"},
                             {"txn", order["orderId"]},
                             {"pack", pack},
                             {"abtest", ""}});
}

} // namespace

void addStore(Routes& routes)
{
    routes.pages["/store/sign"] = signOrder;
    routes.pages["/rest/action/payment"] = creditOrder;
    routes.pages["/payment/verify"] = creditOrder;
}

} // namespace fc::server
