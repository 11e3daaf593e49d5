#pragma once

#include "multiplatform/ExternalBaseAPI.h"
#include "multiplatform/device/id/DeviceIDProvider.h"
#include "platform/runtime/Signal.h"

namespace fc::scene {
class Stage;
}
namespace fc::ui {
struct Spacing;
}

namespace fc::multiplatform {

struct DeepLink {
    std::string scheme;
    std::string path;
    Record params;
};

/// What the framework knows of the device: its type, screen, stores and identifier, and the overlays on its stage.
class DeviceAPI : public ExternalBaseAPI {
public:
    enum Quality { QUALITY_LOW, QUALITY_MEDIUM, QUALITY_HIGH };

    explicit DeviceAPI(scene::Stage& stage, std::string type = {}, std::string subType = {});

    /// Both select per-device entries of the configuration. They are empty in the facade's default device.
    const std::string type;
    const std::string subType;
    scene::Stage& stage;
    DeepLink deeplinking;

    /// The two alternate, starting with a deactivation.
    Signal<> signalActivated;
    Signal<> signalDeactivated;
    Signal<> signalOrientationChanged;

    /// Linking a device logs what it is.
    void setExternal(ExternalAPI* external) override;
    void dispose() override;

    /// False while the application is in the background.
    bool active() const { return active_; }
    virtual bool isNative() const { return false; }
    virtual bool isTactile() const { return false; }
    virtual bool handlesHTTPS() const { return true; }
    virtual bool isUnlimitedSharedObject() const { return false; }
    virtual bool canLoseContext() const { return true; }
    virtual bool canLoseContextOnOrientationChange() const { return false; }
    virtual bool canExit() const { return false; }
    virtual Quality qualityLevel() const { return QUALITY_HIGH; }
    /// 96 when the screen does not tell.
    double screenDpi() const;
    double screenInches() const;
    bool isTabletScreen() const;

    /// The stage's size in pixels, and the safe area inside it.
    double getWidth() const;
    double getHeight() const;
    ui::Spacing getSpacing() const;

    /// Empty when the device has no identifier.
    Promise<std::string> getDeviceId() { return idProvider_->id(); }
    /// Call load() on the store before reading it.
    virtual std::shared_ptr<LocalData> getLocalData(const std::string& name);

    virtual void lockInPortraitOrientation() {}
    virtual void lockInLandscapeOrientation() {}
    virtual void preventSystemIdle() {}
    virtual void exit() {}
    virtual void goToStore();
    /// Opens the address in a new browser window.
    void openUrl(const std::string& url);

    /// Resolves when the view is closed. It sizes itself unless both sides are given.
    virtual Promise<> showWebView(const std::string& url, int width = 0, int height = 0);
    /// An empty button text stands for the platform's own.
    virtual Promise<> showAlert(const std::string& text, const std::string& title = {}, const std::string& button = {},
                                bool isModal = true);
    Promise<bool> showConfirm(const std::string& text, const std::string& title = {}, const std::string& accept = "Yes",
                              const std::string& reject = "No");
    /// Resolves with the text of the chosen option.
    Promise<std::string> showSelect(const std::vector<std::string>& options, const std::string& text,
                                    const std::string& title = {});
    /// Resolves when the banner has gone.
    Promise<> showBanner(const std::string& text, double seconds = 2, bool clickToHide = true);
    /// While held, what the device shows over the game of its own accord (a reminder that falls due, an achievement)
    /// waits, and comes once the hold ends. Where the system draws these, it decides.
    virtual void holdNotices(bool /*held*/) {}

protected:
    void setIdProvider(std::unique_ptr<DeviceIDProvider> provider) { idProvider_ = std::move(provider); }

private:
    void setActive(bool active);

    std::unique_ptr<DeviceIDProvider> idProvider_;
    bool active_ = true;
};

} // namespace fc::multiplatform
