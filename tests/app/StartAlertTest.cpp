/*
 * Opens the start alert on a rendered stage and reads its words back, for world files and for
 * profile folders that cannot be used. show() sets the system's language, loads the matching
 * words, opens the alert and lets frames pass. The tests call quit() before the next show(), so
 * one alert has gone when another comes.
 */
#include "app/StartAlert.h"

#include "app/Profile.h"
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

struct StartAlertTest : testing::Test, test::RenderedStage {
    // The environment belongs to the whole process, so the language would otherwise carry over
    // into later tests.
    ~StartAlertTest() override { unsetenv("LC_ALL"); }

    /// Shows the alert in the language that the system names, and gives the words of its message.
    template <class Error>
    std::string show(const std::string& system, const Error& error)
    {
        // Must come before language(), which goes by this variable.
        setenv("LC_ALL", system.c_str(), 1);
        lang = StartAlert::language(Files::bundleFolder());
        pressed = StartAlert::show(stage, *lang, error);
        frames(60);
        // The field holds markup. Parsing it gives the plain words, in which the path can be found
        // with its ampersand as written.
        return scene::parseHtml(get<scene::TextField>("message").text()).text;
    }
    void quit()
    {
        // The button is found by its label, so this needs the language of the alert that is open.
        tap(get(lang->t("error.start.quit")));
        frames(60);
    }

    // The space and the ampersand show whether a path comes through the markup whole.
    const Files::Path file = "/home/Tom & Jerry/.local/share/football-club/built-in/world.db";
    std::unique_ptr<Lang> lang;
    Promise<> pressed;
};

TEST_F(StartAlertTest, ItSaysInThePlayersLanguageWhatIsWrongWhereTheFileIsAndWhatToDo)
{
    // The region and the encoding play no part. "C" names no language and there are no Japanese
    // words, so both come out in English.
    const std::pair<std::string, std::string> systems[] = {
        {"en_GB.UTF-8", "en"}, {"de_DE.UTF-8", "de"}, {"fa_IR.UTF-8", "fa"}, {"C", "en"}, {"ja_JP.UTF-8", "en"}};
    for (const auto& [system, language] : systems) {
        SCOPED_TRACE(system);
        const std::string message = show(system, server::UnusableWorld(Reason::damaged, file, "why"));
        EXPECT_EQ(lang->language(), language);
        EXPECT_EQ(shownTexts().front(), lang->t("error.world.title")) << "the title comes first";
        for (const char* key :
             {"error.world.damaged", "error.world.file", "error.world.damaged.help", "error.world.untouched"})
            EXPECT_NE(message.find(lang->t(key)), std::string::npos) << key;
        // The two characters are Unicode's left-to-right isolate and its end. They keep the path
        // in order inside a right-to-left Persian sentence.
        EXPECT_NE(message.find("\u2066" + file.string() + "\u2069"), std::string::npos) << message;
        // Leaves out the two systems that fall back to English, whose pictures would take the name
        // of the English one.
        if (system.starts_with(language))
            screenshot("world-damaged-" + language);

        quit();
        EXPECT_TRUE(pressed.resolved());
        EXPECT_FALSE(find("alert"));
    }
}

TEST_F(StartAlertTest, EachReasonHasWordsAndAdviceOfItsOwnInEveryLanguage)
{
    const Files::Path folder = "/home/Tom & Jerry/.local/share/football-club";
    std::vector<std::string> missing;
    // Collects the keys without words, so one run names all the gaps.
    Lang::missingListener = [&](std::string_view key) { missing.emplace_back(key); };
    for (const char* system : {"en", "fr", "de", "es", "fa"}) {
        std::set<std::string> messages;
        for (const Reason reason :
             {Reason::damaged, Reason::emptied, Reason::foreign, Reason::newer, Reason::inUse, Reason::unopenable}) {
            // insert() reports false for a message already in the set, which means that two
            // reasons read alike. The set also takes the profile messages below, so each language
            // needs eight different ones.
            EXPECT_TRUE(messages.insert(show(system, server::UnusableWorld(reason, file, "why"))).second) << system;
            quit();
        }
        for (const auto reason : {UnusableProfile::Reason::inUse, UnusableProfile::Reason::unwritable}) {
            const std::string message = show(system, UnusableProfile(reason, folder, "why"));
            EXPECT_TRUE(messages.insert(message).second) << system;
            EXPECT_NE(message.find(folder.string()), std::string::npos) << message;
            EXPECT_EQ(shownTexts().front(), lang->t("error.profile.title"));
            if (std::string_view(system) == "de" && reason == UnusableProfile::Reason::inUse)
                screenshot("profile-in-use-de");
            quit();
        }
    }
    // The listener refers to a local variable and must not outlive it.
    Lang::missingListener = nullptr;
    EXPECT_EQ(missing, std::vector<std::string>());
}

} // namespace
} // namespace fc::app
