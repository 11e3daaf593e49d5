#pragma once

#include "game/view/utils/ViewContext.h"
#include "minigames/view/payments/VMiniGamePaymentItemRenderer.h"

namespace fc::game {

/// The card of a store item: its amount above its picture, and its price on a button. Its list takes the taps.
class VPaymentItemRenderer : public minigames::VMiniGamePaymentItemRenderer, public ViewContext {
public:
    explicit VPaymentItemRenderer(CMain& cmain);

protected:
    void placeTexts() override;

    /// The picture is never drawn larger than this.
    double pictureScale_ = 1;
};

} // namespace fc::game
