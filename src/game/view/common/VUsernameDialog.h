/*
 * Declares a dialog that passes a chosen name and country to a callback and holds on to the
 * promise it returns.
 */
#pragma once

#include "game/view/utils/VDialog.h"
#include "ui/animations/OnceAnimationShake.h"

namespace fc::ui {
class Input;
class Select;
} // namespace fc::ui

namespace fc::game {

class GXMember;

/// Where the player chooses the club's name and country. It does not close by itself.
class VUsernameDialog : public VDialog {
public:
    using SubmitFn = Callback<Promise<>(const std::string& name, const std::string& country)>;
    struct Setup {
        // Only a reference, so the member must outlive the call to setup(), which copies what it
        // needs.
        const GXMember& member;
        SubmitFn submitFn;
    };

    VUsernameDialog() { classNames.emplace_back("username"); }

    void init() override;
    void setup(const Setup& setup);
    void resize(double width, double height) override;
    void focus();

private:
    void addCountrySelect();
    std::string countryName(const std::string& code) const;
    void showFlag();
    Promise<> submit();

    SubmitFn submitFn_;
    std::shared_ptr<ui::Text> label_;
    std::shared_ptr<ui::Input> input_;
    std::shared_ptr<ui::Select> country_;
    std::shared_ptr<ui::Button> ok_;
    // Empty until init() has made the input field that it shakes.
    std::optional<ui::OnceAnimationShake> shake_;
    // The latest submission; a new one starts only when this is completed.
    Promise<> submission_;
};

} // namespace fc::game
