#pragma once

#include "platform/scene/Quad.h"
#include "support/scene/TestStage.h"
#include "ui/containers/Container.h"

#include <gtest/gtest.h>

namespace fc::ui {

using Names = std::vector<std::string>;

struct UiTest : testing::Test, test::TestStage {
    UiTest() { test::registerBlockFont(); }

    /// A callback that writes its name into `heard`.
    std::function<void()> note(std::string name)
    {
        return [this, name] { heard.push_back(name); };
    }

    /// A solid container, which can be touched.
    static std::shared_ptr<Container> box(double width, double height)
    {
        auto container = std::make_shared<Container>();
        container->add<scene::Quad>(width, height);
        container->resize(width, height);
        return container;
    }

    Names heard;
};

} // namespace fc::ui
