#pragma once

#include "foundation/promise/Promise.h"
#include "minigames/chat/MiniGameChat.h"
#include "minigames/view/VMiniGameView.h"
#include "ui/Spacing.h"
#include "ui/animations/OnceAnimationShake.h"
#include "ui/lists/InfiniteDynamicListInverted.h"

#include <map>

namespace fc::ui {
class Button;
class Input;
} // namespace fc::ui

namespace fc::minigames {

/// The conversation, newest at the bottom, above an input and the button that posts it.
class VMiniGameChat : public VMiniGameView {
public:
    struct Setup {
        std::shared_ptr<MiniGameChat> chat;
        Callback<Promise<>(const std::string& text)> postFn;
    };

    explicit VMiniGameChat(MiniGame& game);

    /// Both must be added before the view is sized.
    void addInput(std::shared_ptr<ui::Input> newInput);
    void addSubmit(std::shared_ptr<ui::Button> button);

    void setup(const Setup& setup);
    void cleanup() override;
    void resize(double width, double height) override;

    /// Only the gap counts.
    ui::Spacing spacing;
    std::shared_ptr<MiniGameChat> chat;
    std::shared_ptr<ui::InfiniteDynamicListInverted<ChatItemPtr>> list;
    std::shared_ptr<ui::Input> input;
    std::shared_ptr<ui::Button> submit;

protected:
    virtual void onItemAdded(const ChatItemPtr& item);
    virtual void onItemRemoved(const ChatItemPtr& item);

private:
    std::shared_ptr<ui::RendererPool> poolFor(const MiniGameChatItem& item);
    /// Nothing when no post was started.
    std::optional<Promise<>> post();

    Callback<Promise<>(const std::string&)> postFn_;
    Promise<> lastPost_;
    std::optional<ui::OnceAnimationShake> shake_;
    /// By kind of row.
    std::map<std::string, std::shared_ptr<ui::RendererPool>> pools_;
    /// Owns the listeners on the model.
    Lifetime following_;
};

} // namespace fc::minigames
