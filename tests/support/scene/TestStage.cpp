/*
 * Drives a scene from a test. Input methods dispatch an event through the fake window's signal and
 * then advance the manual clock until the stage has counted the frames that deliver it, so the
 * effects can be checked as soon as the call returns. Queries walk the display tree from the stage
 * or from a given object. A host is made on first need, and the destructor takes the scene down in
 * a fixed order while the stage still exists.
 */
#include "support/scene/TestStage.h"

#include "platform/runtime/Xml.h"
#include "platform/scene/text/BitmapFont.h"
#include "platform/scene/text/Fonts.h"
#include "platform/scene/text/TextField.h"

#include <fmt/format.h>

namespace fc::test {

using Action = PointerInput::Action;

TestStage::TestStage(int width, int height) : window(width, height) {}

TestStage::~TestStage()
{
    // The members of a derived fixture are gone by now, and the last turn must not call back into them.
    dropCallbacks();
    ownHost_.reset();
    stage.overlay().removeChildren();
    // What was removed is freed now, while the stage that its destructors may use is still there.
    loop.turn();
    scene::Fonts::reset();
}

scene::Host& TestStage::host()
{
    // A host that the test has started itself is used as it is, and ownHost_ then stays null.
    if (!stage.host()) {
        ownHost_ = std::make_unique<scene::Host>(stage, std::make_shared<scene::DisplayContainer>());
        ownHost_->start();
    }
    return *stage.host();
}

scene::DisplayContainer& TestStage::root()
{
    return *host().root();
}

scene::Juggler& TestStage::juggler()
{
    return host().juggler();
}

void TestStage::frames(int count)
{
    // The target counts from the present frame. The time limit has room for one frame more than
    // asked: at 50 frames a second, one frame gets 2 * 1000 / 50 = 40 ms.
    const auto target = stage.frameCount() + count;
    advanceUntil([&] { return stage.frameCount() >= target; }, (count + 1) * 1000 / stage.frameRate());
}

void TestStage::press(Point position, int id)
{
    send(PointerInput{Action::press, position, id});
    frames();
}

void TestStage::moveTo(Point position, int id)
{
    send(PointerInput{Action::move, position, id});
    frames();
}

void TestStage::release(Point position, int id)
{
    send(PointerInput{Action::release, position, id});
    frames();
}

void TestStage::tap(Point position)
{
    press(position);
    release(position);
}

void TestStage::tap(const scene::DisplayObject& object)
{
    tap(centerOf(object));
}

void TestStage::drag(Point from, Point to, int steps)
{
    press(from);
    // From x 0 to 100 in 10 steps, the moves land on 10, 20 and so on to 100, so the release
    // happens where the last move ended. Without the cast, integer division would give 0 for each
    // step but the last.
    for (int step = 1; step <= steps; ++step)
        moveTo(from + (to - from) * (static_cast<double>(step) / steps));
    release(to);
}

void TestStage::wheel(Point position, double notches)
{
    send(WheelInput{position, notches});
    frames();
}

void TestStage::keyDown(int keyCode)
{
    send(KeyInput{keyCode, true});
    frames();
}

void TestStage::keyUp(int keyCode)
{
    send(KeyInput{keyCode, false});
    frames();
}

void TestStage::pressKey(int keyCode, bool shift, bool control)
{
    send(KeyInput{keyCode, true, shift, control});
    send(KeyInput{keyCode, false, shift, control});
    frames(2);
}

void TestStage::type(const std::string& text)
{
    send(TextInput{text});
    frames();
}

Point TestStage::centerOf(const scene::DisplayObject& object)
{
    // A masked object, such as a list, shows only that much of itself.
    return (object.mask() ? *object.mask() : object).getBounds(nullptr).center();
}

std::vector<scene::DisplayObject*> TestStage::shown(scene::DisplayObject* within)
{
    scene::DisplayObject& top = within ? *within : stage;
    // A hidden object ends the walk for its whole branch, so its children need not look upwards.
    if (!top.visible())
        return {};
    // The parent comes before its children, and siblings keep their order. find() relies on this
    // when it takes the last match for the topmost.
    std::vector objects{&top};
    if (const auto* container = dynamic_cast<scene::DisplayContainer*>(&top))
        for (const auto& child : container->children())
            std::ranges::copy(shown(child.get()), std::back_inserter(objects));
    return objects;
}

std::vector<std::string> TestStage::shownTexts(scene::DisplayObject* within)
{
    std::vector<std::string> texts;
    for (auto* object : shown(within))
        if (const auto* field = dynamic_cast<scene::TextField*>(object); field && !field->text().empty())
            texts.push_back(field->text());
    return texts;
}

void registerBlockFont(const std::string& name)
{
    // The space advances but has no size. The loop adds the 94 characters from 33 to 126, each 8
    // wide and set in by 1, which leaves a gap of 2 between neighbouring blocks.
    std::string characters = R"(<char id="32" xadvance="10"/>)";
    for (int id = '!'; id <= '~'; ++id)
        characters += fmt::format(R"(<char id="{}" width="8" height="16" xoffset="1" yoffset="2" xadvance="10"/>)", id);
    const auto description =
        Xml::parse(R"(<font><info size="20"/><common lineHeight="20"/><chars>)" + characters + "</chars></font>");
    scene::Fonts::registerBitmapFont(
        name, std::make_shared<scene::BitmapFont>(scene::Texture::fromColor(8, 16), description));
}

} // namespace fc::test
