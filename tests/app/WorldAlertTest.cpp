/*
 * Opens the alert about an unusable world file on a rendered stage and compares its words with the
 * language files. show() turns a system language and a reason into the message as plain text, and
 * leaves the language and the promise in the fixture for the test to look at. Each alert is closed
 * by its quit button before the next one opens.
 */
#include "app/WorldAlert.h"

#include "foundation/localization/Lang.h"
#include "platform/runtime/Files.h"
#include "platform/scene/text/Html.h"
#include "platform/scene/text/TextField.h"
#include "server/core/Database.h"
#include "support/desktop/RenderedStage.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

namespace fc::app {
namespace {

using Reason = server::UnusableWorld::Reason;

struct WorldAlertTest : testing::Test, test::RenderedStage {
    // Keeps the last language of a test from reaching the tests that run after it in the same
    // process.
    ~WorldAlertTest() override { unsetenv("LC_ALL"); }

    /// Shows the alert in the language that the system names, and gives the words that it shows.
    std::string show(const std::string& system, Reason reason)
    {
        setenv("LC_ALL", system.c_str(), 1);
        // Reads the variable set just above, so the two lines cannot change places. The tests look
        // up the expected words in the same object.
        lang = WorldAlert::language(Files::bundleFolder());
        pressed = WorldAlert::show(stage, *lang, server::UnusableWorld(reason, file, "why"));
        // Gives the alert time to appear before its text is read.
        frames(60);
        // Takes the markup away, so that the message can be compared with plain words and a plain
        // path.
        return scene::parseHtml(get<scene::TextField>("message").text()).text;
    }

    // An ampersand has a meaning in markup, so this path arrives whole only if it is escaped on
    // the way in.
    const Files::Path file = "/home/Tom & Jerry/.local/share/football-club/built-in/world.db";
    std::unique_ptr<Lang> lang;
    Promise<> pressed;
};

TEST_F(WorldAlertTest, ItSaysInThePlayersLanguageWhatIsWrongWhereTheFileIsAndWhatToDo)
{
    // The last two systems have no words of their own and are expected to fall back to English.
    const std::pair<std::string, std::string> systems[] = {
        {"en_GB.UTF-8", "en"}, {"de_DE.UTF-8", "de"}, {"fa_IR.UTF-8", "fa"}, {"C", "en"}, {"ja_JP.UTF-8", "en"}};
    for (const auto& [system, language] : systems) {
        SCOPED_TRACE(system);
        const std::string message = show(system, Reason::damaged);
        EXPECT_EQ(lang->language(), language);
        EXPECT_EQ(shownTexts().front(), lang->t("error.world.title")) << "the title comes first";
        for (const char* key :
             {"error.world.damaged", "error.world.file", "error.world.damaged.help", "error.world.untouched"})
            EXPECT_NE(message.find(lang->t(key)), std::string::npos) << key;
        // The path stands between a left-to-right isolate and its closing mark, without which its
        // parts could change order in Persian.
        EXPECT_NE(message.find("\u2066" + file.string() + "\u2069"), std::string::npos) << message;
        // True for "en_GB.UTF-8" with "en" but not for "C" or Japanese, so the English picture is
        // taken once.
        if (system.starts_with(language))
            screenshot("world-damaged-" + language);

        tap(get(lang->t("error.world.quit")));
        frames(60);
        // The tap must both resolve the promise and take the alert off the stage.
        EXPECT_TRUE(pressed.resolved());
        EXPECT_FALSE(find("alert"));
    }
}

TEST_F(WorldAlertTest, EachReasonHasWordsAndAdviceOfItsOwnInEveryLanguage)
{
    std::vector<std::string> missing;
    Lang::missingListener = [&](std::string_view key) { missing.emplace_back(key); };
    for (const char* system : {"en", "fr", "de", "es", "fa"}) {
        std::set<std::string> messages;
        for (const Reason reason :
             {Reason::damaged, Reason::emptied, Reason::foreign, Reason::newer, Reason::inUse, Reason::unopenable}) {
            // A second reason with the same message would not be inserted, and the check would
            // fail. The set starts empty for each language, so only messages within one language
            // are compared.
            EXPECT_TRUE(messages.insert(show(system, reason)).second) << system;
            tap(get(lang->t("error.world.quit")));
            frames(60);
        }
    }
    // Taken off before the list that it writes to goes out of scope.
    Lang::missingListener = nullptr;
    EXPECT_EQ(missing, std::vector<std::string>());
}

} // namespace
} // namespace fc::app
