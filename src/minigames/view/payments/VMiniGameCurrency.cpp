/*
 * Keeps a button's label equal to the member's balance: update() runs once at setup and again on
 * each change signal, until cleanup() cancels the subscription.
 */
#include "minigames/view/payments/VMiniGameCurrency.h"

#include "minigames/member/Member.h"

namespace fc::minigames {

void VMiniGameCurrency::setup(const Setup& setup)
{
    member_ = setup.member;
    click = setup.clickFn;
    memberChanges_ = member_->signalChanged.add(this, [this] { update(); });
    update();
}

void VMiniGameCurrency::cleanup()
{
    memberChanges_.cancel();
    Button::cleanup();
}

void VMiniGamePremium::update()
{
    setTextLabel(std::to_string(member_->premium()));
}

} // namespace fc::minigames
