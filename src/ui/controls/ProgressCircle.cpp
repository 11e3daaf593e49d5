/*
 * Shows the progress as the ratio of a radial image, which is also the base's foreground and so
 * follows its size.
 */
#include "ui/controls/ProgressCircle.h"

namespace fc::ui {

void ProgressCircle::addCircle(const scene::Texture& texture, double startAngle)
{
    circle = std::make_shared<RadialImage>(texture, startAngle);
    // Needs `circle` to be set already, as adding the foreground calls update().
    addForeground(circle);
}

void ProgressCircle::update()
{
    if (circle)
        circle->setRatio(progress());
}

} // namespace fc::ui
