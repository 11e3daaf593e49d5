#pragma once

#include "platform/scene/Host.h"
#include "support/runtime/TestLoop.h"
#include "support/scene/FakeWindow.h"

namespace fc::test {

/// A stage without a window, on the manual clock: `struct ButtonTest : testing::Test, test::TestStage {};`.
///
/// Frames run whenever the clock advances, so a test crosses hours with jump(). Input goes through the real hit test,
/// at stage positions; each operation runs the frames that deliver it.
class TestStage : public TestLoop {
public:
    explicit TestStage(int width = 1280, int height = 720);
    ~TestStage();

    FakeWindow window;
    scene::Stage stage{window};

    /// The game's root. The first call makes a running host with an empty one, unless the stage has a host.
    scene::DisplayContainer& root();
    scene::Juggler& juggler();

    void frames(int count = 1);

    /// `id` is the mouse or a finger.
    void press(Point position, int id = PointerInput::mouse);
    void moveTo(Point position, int id = PointerInput::mouse);
    void release(Point position, int id = PointerInput::mouse);
    void tap(Point position);
    /// Taps the middle of the object, whatever lies on top of it.
    void tap(const scene::DisplayObject& object);
    /// Presses, moves in equal steps of a frame each, and releases in the frame after the last.
    void drag(Point from, Point to, int steps = 10);
    void wheel(Point position, double notches);

    void keyDown(int keyCode);
    void keyUp(int keyCode);
    void pressKey(int keyCode, bool shift = false, bool control = false);
    void type(const std::string& text);
    /// Queues input for the next frame.
    void send(const WindowInput& input) { window.signalInput.dispatch(input); }

    /// On the stage.
    static Point centerOf(const scene::DisplayObject& object);

    /// Every object that is visible with all its ancestors, in drawing order.
    std::vector<scene::DisplayObject*> shown(scene::DisplayObject* within = nullptr);
    /// The strings of the text fields among them.
    std::vector<std::string> shownTexts(scene::DisplayObject* within = nullptr);

    /// The topmost shown object of this type and name, or null. An empty name matches any.
    template <class T = scene::DisplayObject>
    T* find(std::string_view name = {}, scene::DisplayObject* within = nullptr)
    {
        T* found = nullptr;
        for (auto* object : shown(within))
            if (auto* typed = dynamic_cast<T*>(object); typed && (name.empty() || object->name == name))
                found = typed;
        return found;
    }

    /// Like find(), but throws when there is none.
    template <class T = scene::DisplayObject>
    T& get(std::string_view name = {}, scene::DisplayObject* within = nullptr)
    {
        if (auto* found = find<T>(name, within))
            return *found;
        throw std::runtime_error("Nothing of that type shows under the name \"" + std::string(name) + '"');
    }

private:
    scene::Host& host();

    std::unique_ptr<scene::Host> ownHost_;
};

/// Registers a bitmap font of printable ASCII in which every glyph is a solid block. At its size of 20, a character
/// advances by 10 and a line is 20 high.
void registerBlockFont(const std::string& name = "blocks");

} // namespace fc::test
