#pragma once

#include "platform/scene/DisplayContainer.h"
#include "platform/scene/text/TextFormat.h"
#include "platform/scene/texture/Texture.h"

namespace fc::scene {
class TextField;
}

namespace fc::minigames {

/// What covers the screen while the game starts. It stands in the overlay, in device pixels, and needs no loaded asset.
class VMiniGameSplashScreen : public scene::DisplayContainer {
public:
    VMiniGameSplashScreen() { name = "splash"; }

    void addBackgroundQuad(scene::Color color = scene::black);
    void addBackgroundImage(scene::Texture texture);
    void addLogo(scene::Texture texture);
    void addBrandLogo(scene::Texture texture);
    void addLabel(scene::TextFormat format, scene::Color glowColor, double glowSize);
    void addLoadingBar(scene::Texture bar, scene::Texture barBackground);
    void addTextField(scene::TextFormat format);

    void resize(double width, double height);

    /// The bar and the message share one place.
    void showLoading();
    void showText(const std::string& text);
    void showProgress(double progress);
    void showLabel(const std::string& text);

    /// The fraction of the height at which the bar stands.
    double loadingRatio = 0.75;
    double paddingBrand = 30;
    double paddingLabel = 5;

    std::shared_ptr<DisplayObject> background;
    std::shared_ptr<DisplayObject> logo;
    std::shared_ptr<DisplayObject> brand;
    std::shared_ptr<DisplayContainer> loading;
    std::shared_ptr<DisplayObject> loadingMask;
    std::shared_ptr<scene::TextField> textField;
    std::shared_ptr<scene::TextField> label;

private:
    /// Gives the scale for the other parts.
    double coverWithBackground(double width, double height);

    bool hasPicture_ = false;
};

} // namespace fc::minigames
