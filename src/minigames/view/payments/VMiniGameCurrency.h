#pragma once

#include "ui/controls/Button.h"

namespace fc::minigames {

class Member;

/// A button that shows one of the member's balances, from setup() until cleanup().
class VMiniGameCurrency : public ui::Button {
public:
    struct Setup {
        std::shared_ptr<Member> member;
        Callback<> clickFn;
    };

    void setup(const Setup& setup);
    void cleanup() override;

protected:
    virtual void update() {}

    std::shared_ptr<Member> member_;

private:
    Subscription memberChanges_;
};

class VMiniGamePremium : public VMiniGameCurrency {
protected:
    void update() override;
};

} // namespace fc::minigames
