#pragma once

#include "minigames/MiniGameController.h"
#include "minigames/model/TutorialOptions.h"

namespace fc::minigames {

/// Shows tutorial steps and remembers, in the member's saved data, which have been shown. A step's promise fulfils when
/// its trigger fires and rejects with "cancelled" when it is skipped; one that another step replaces stays pending.
class MiniGameTutorial : public MiniGameController {
public:
    explicit MiniGameTutorial(MiniGame& game);

    void complete(const std::string& id);
    void uncomplete(const std::string& id);
    bool isComplete(const std::string& id) const;
    bool isValid(const std::string& id, const TutorialOptions& options = {}) const;
    void trackEvent(const std::string& id);

    /// Shows the step unless it is complete ("cancelled") or one that it requires is not ("notReady").
    Promise<> trigger(const std::string& id, TutorialOptions options = {});
    virtual Promise<> show(const std::string& id, TutorialOptions options = {});
    virtual Promise<> hide();

    /// The same as stages of a promise chain.
    std::function<Promise<>()> triggerFn(std::string id, TutorialOptions options = {});
    std::function<Promise<>()> showFn(std::string id, TutorialOptions options = {});

protected:
    TutorialOptions defaults_;

private:
    TutorialOptions withDefaults(TutorialOptions options) const;
};

} // namespace fc::minigames
