#include "platform/desktop/Desktop.h"

#include "platform/desktop/Pictures.h"
#include "platform/desktop/SdlAudio.h"

namespace fc::desktop {

Desktop::Desktop(const WindowOptions& options) : window_(options)
{
    PictureDecoder::install(std::make_unique<SdlPictureDecoder>());
    Audio::install(SdlAudio::open(&whySilent_));
    stage_.setRenderer(&renderer_);
    stage_.idleWhenStill = true;
}

Desktop::~Desktop()
{
    // A worker may be decoding a sound with the mixer that is about to close.
    Loop::current().stopBackgroundWork();
    Audio::install(nullptr);
}

} // namespace fc::desktop
