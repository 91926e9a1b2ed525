/*
 * Loads translation tables from CSV text or folders, switches languages and checks the strings,
 * the warnings and the notifications that follow. A language change reaches two kinds of receiver:
 * handlers added to the OnLocalize event under an owner's address, and registered Localizable
 * objects. The later tests check that both kinds may be added, removed or destroyed while a pass
 * is running, and that a Localizable may outlive the library it was registered with. LogCapture
 * objects are opened before the calls whose warnings they check.
 */
#include "engine/loc/Localization.h"

#include "engine/core/Log.h"
#include "engine/data/AtomicFile.h"
#include "engine/loc/Localizable.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

using engine::Localization;

namespace {

const std::filesystem::path kFixtures = std::filesystem::path(GLYPHOR_FIXTURES_DIR) / "loc";

// Counts its notifications and can run a hook from inside one, which lets a test change
// registrations in the middle of a pass.
class CountingLabel : public engine::Localizable {
public:
    int calls = 0;
    std::function<void()> onCall;

protected:
    void OnLocalize() override {
        ++calls;
        if (onCall) onCall();
    }
};

}  // namespace

TEST(Localization, LoadsTheCsvFolderAndTranslatesInEachLanguage) {
    Localization loc;
    engine::LogCapture log;
    ASSERT_TRUE(loc.LoadFolder(kFixtures));
    // The fixtures must load without a single log line, so a fixture edit that causes a warning
    // fails here.
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(loc.Terms().Languages(), (std::vector<std::string>{"en", "de", "ru"}));

    struct Case {
        const char* language;
        const char* term;
        std::string text;
    };
    const std::vector<Case> cases = {
        {"en", "Main/Claim", "Claim"},
        {"de", "Main/Claim", "Abholen"},
        {"ru", "Main/Claim", "Забрать"},
        {"en", "Main/CoinsToAll", "{0} stars, class {1}"},
        {"en", "Main/Quote", "Say \"hi\""},
        {"ru", "Main/Quote", "Скажи \"привет\""},
        {"en", "Main/TwoLines", "First line\nSecond line"},
        {"de", "Main/TwoLines", "Erste Zeile\r\nZweite Zeile"},
        {"ru", "Main/TwoLines", "Первая строка\nВторая строка"},
        {"EN", "Main/Claim", "Claim"},  // language ids ignore ASCII case
    };
    for (const Case& c : cases) {
        loc.SetCurrentLanguage(c.language);
        EXPECT_EQ(loc.Translate(c.term), c.text) << c.language << " " << c.term;
        EXPECT_TRUE(loc.HasTerm(c.term));
    }
}

TEST(Localization, TranslatesWithArguments) {
    Localization loc;
    ASSERT_TRUE(loc.LoadFolder(kFixtures));
    loc.SetCurrentLanguage("ru");
    EXPECT_EQ(loc.Translate("Main/LevelX", 12), "Уровень 12");
    EXPECT_EQ(loc.Translate("Main/CoinsToAll", 3, "II"), "3 звёзд, класс II");
    loc.SetCurrentLanguage("en");
    EXPECT_EQ(loc.Translate("Main/CoinsToAll", std::int64_t{-5}, 2), "-5 stars, class 2");

    struct Case {
        const char* pattern;
        std::vector<std::string> arguments;
        std::string text;
        bool warns;
    };
    // Placeholders may repeat and come in any order, and doubled braces produce literal ones. Text
    // after ':' or ',' is ignored, so {0:00} with "7" gives 7, not 07. Surplus arguments are
    // silent. An index past the arguments, a name instead of a number, an unclosed brace or an
    // empty pair stays in the text as written and logs a warning.
    const std::vector<Case> cases = {
        {"{0} - {1} / {2}", {"Group 3", "4", "45"}, "Group 3 - 4 / 45", false},
        {"{1}{0}{1}", {"a", "b"}, "bab", false},
        {"{{0}} is {0}", {"x"}, "{0} is x", false},
        {"{0:00}:{1,2}", {"7", "5"}, "7:5", false},
        {"no placeholders", {"unused"}, "no placeholders", false},
        {"{1} missing", {"only"}, "{1} missing", true},
        {"{x} {0", {"a"}, "{x} {0", true},
        {"{}", {"a"}, "{}", true},
    };
    for (const Case& c : cases) {
        // A new capture for each case keeps a warning from an earlier pattern from satisfying this
        // check.
        engine::LogCapture log;
        EXPECT_EQ(engine::FormatText(c.pattern, c.arguments), c.text) << c.pattern;
        EXPECT_EQ(log.Contains(engine::LogLevel::Warning, c.pattern), c.warns) << c.pattern;
    }
}

TEST(Localization, MissingTermsReadAsTheirKeyAndLogOnce) {
    Localization loc;
    ASSERT_TRUE(loc.LoadFolder(kFixtures));
    loc.SetCurrentLanguage("de");
    engine::LogCapture log;
    EXPECT_EQ(loc.Translate("Main/Nope"), "Main/Nope");
    EXPECT_EQ(loc.Translate("Main/Nope"), "Main/Nope");
    EXPECT_EQ(loc.Translate("Main/OnlyEnglish"), "Main/OnlyEnglish");  // empty cell = no translation
    EXPECT_EQ(loc.Translate("Main/Nope", 1), "Main/Nope");
    // Four failed lookups name only two different terms, so two lines are logged; the overload
    // with arguments shares the same once-per-term record.
    EXPECT_EQ(log.Lines().size(), 2u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Main/Nope"));

    std::string text = "unchanged";
    // HasTerm answers for the current language: the term is absent in "de" although "en" has it. A
    // failed TryTranslate leaves the output string untouched.
    EXPECT_FALSE(loc.HasTerm("Main/OnlyEnglish"));
    EXPECT_FALSE(loc.TryTranslate("Main/OnlyEnglish", text));
    EXPECT_EQ(text, "unchanged");
    loc.SetCurrentLanguage("en");
    EXPECT_TRUE(loc.TryTranslate("Main/OnlyEnglish", text));
    EXPECT_EQ(text, "Only English");

    log.Clear();
    loc.SetCurrentLanguage("xx");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "xx"));
    // There is no fallback to another language: "en" has this term, yet under an unknown language
    // it reads as its key.
    EXPECT_EQ(loc.Translate("Main/Claim"), "Main/Claim");
}

TEST(Localization, LaterSourcesOverrideAndBadHeadersAreRejected) {
    Localization loc;
    ASSERT_TRUE(loc.LoadCsv("Key,en,de\nMain/A,one,eins\nMain/B,two,zwei\n", "base.csv"));
    // Sources merge cell by cell: a filled cell replaces the earlier text, an empty one leaves it,
    // and a new language is appended after those already known.
    ASSERT_TRUE(loc.LoadCsv("Key,de,ja\nMain/A,EINS,一\nMain/B,,二\n", "patch.csv"));
    EXPECT_EQ(loc.Terms().Languages(), (std::vector<std::string>{"en", "de", "ja"}));
    loc.SetCurrentLanguage("de");
    EXPECT_EQ(loc.Translate("Main/A"), "EINS");
    EXPECT_EQ(loc.Translate("Main/B"), "zwei");  // an empty cell keeps the earlier translation
    loc.SetCurrentLanguage("ja");
    EXPECT_EQ(loc.Translate("Main/B"), "二");

    engine::LogCapture log;
    EXPECT_FALSE(loc.LoadCsv("Term;en\nMain/A;x\n", "semicolons.csv"));
    EXPECT_FALSE(loc.LoadCsv("", "empty.csv"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "semicolons.csv"));
    // A rejected source must leave the terms loaded earlier as they were.
    EXPECT_EQ(loc.Translate("Main/B"), "二");
    EXPECT_FALSE(Localization().LoadFolder(kFixtures / "absent"));
}

namespace {

struct Listener {
    Localization* loc = nullptr;
    std::vector<std::string> seen;
    // Records the language and a translation at the moment of the call, which shows that the
    // switch is complete before handlers run.
    void OnLocalize() { seen.push_back(loc->CurrentLanguage() + ":" + loc->Translate("Main/Claim")); }
};

}  // namespace

TEST(Localization, LanguageChangeRaisesTheLocaliseEvent) {
    Localization loc;
    ASSERT_TRUE(loc.LoadFolder(kFixtures));
    Listener listener{&loc, {}};
    int lambdaCalls = 0;
    // Only the address matters: it is the key under which the handler is added and later removed.
    const int owner = 0;
    for (int i = 0; i < 2; ++i) {  // subscribing twice keeps one entry
        loc.OnLocalize.Add(&listener, &Listener::OnLocalize);
        loc.OnLocalize.Add(&owner, [&] { ++lambdaCalls; });
    }
    CountingLabel label;
    loc.Register(label);
    loc.Register(label);

    // The first selection counts as a change too, so together with "ru" there are two events.
    loc.SetCurrentLanguage("en");
    loc.SetCurrentLanguage("en");  // no change, no event
    loc.SetCurrentLanguage("ru");
    EXPECT_EQ(listener.seen, (std::vector<std::string>{"en:Claim", "ru:Забрать"}));
    // Two events with one entry each; if the second Add had created another entry, this would be
    // 4.
    EXPECT_EQ(lambdaCalls, 2);
    EXPECT_EQ(label.calls, 2);

    loc.OnLocalize.RemoveAll(&owner);
    loc.Unregister(label);
    loc.LocalizeAll();  // re-applies without a change: handlers must tolerate it
    EXPECT_EQ(listener.seen.size(), 3u);
    EXPECT_EQ(lambdaCalls, 2);
    // The listener, still subscribed, has now seen a third call, while the removed handler and the
    // unregistered label stay at 2.
    EXPECT_EQ(label.calls, 2);
}

TEST(Localization, LocalisablesAndHandlersMayChangeDuringLocalizeAll) {
    Localization loc;
    // Three separate variables give three distinct owner addresses; their values play no part.
    const int ownerA = 0, ownerB = 0, ownerC = 0;
    int b = 0, c = 0;
    auto doomed = std::make_unique<CountingLabel>();
    CountingLabel killer;
    killer.onCall = [&] { doomed.reset(); };  // destroys a localisable still waiting its turn
    // Registered ahead of doomed, so its hook destroys doomed before that object's turn in the
    // same pass.
    loc.Register(killer);
    loc.Register(*doomed);
    // This handler removes a later entry, adds a new one and finally removes itself while it is
    // still executing, so the event must cope with its list changing during the walk.
    loc.OnLocalize.Add(&ownerA, [&] {
        loc.OnLocalize.RemoveAll(&ownerB);
        loc.OnLocalize.Add(&ownerC, [&] { ++c; });
        loc.OnLocalize.RemoveAll(&ownerA);
    });
    loc.OnLocalize.Add(&ownerB, [&] { ++b; });

    loc.LocalizeAll();
    EXPECT_EQ(killer.calls, 1);
    EXPECT_FALSE(doomed);
    EXPECT_EQ(b, 0);  // removed before its turn
    EXPECT_EQ(c, 0);  // added during the event: from the next one on
    // Of the handlers only the one under ownerC is left now. The killer's hook runs again, but
    // resetting an already empty pointer does nothing.
    loc.LocalizeAll();
    EXPECT_EQ(c, 1);
    EXPECT_EQ(killer.calls, 2);
}

TEST(Localization, LocalisablesOutliveTheLibraryAndReloadRereadsSources) {
    auto label = std::make_unique<CountingLabel>();
    {
        Localization loc;
        // The library goes out of scope with the label still registered, so the label outlives it.
        loc.Register(*label);
    }
    label.reset();  // must not reach back into the destroyed library

    // The process id in the name keeps test processes that run in parallel out of each other's
    // folder.
    const auto folder = std::filesystem::temp_directory_path() / ("glyphor-loc-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(engine::AtomicFile::Write(folder / "terms.csv", "Key,en\nMain/Home,Home\n"));
    Localization loc;
    ASSERT_TRUE(loc.LoadFolder(folder));
    loc.SetCurrentLanguage("en");
    int events = 0;
    // Added after the language was chosen, so the single event counted below comes from the
    // reload.
    loc.OnLocalize.Add(&events, [&] { ++events; });
    ASSERT_TRUE(engine::AtomicFile::Write(folder / "terms.csv", "Key,en\nMain/Home,Start\n"));
    // Reads the folder given to LoadFolder again and keeps the current language, so no new
    // selection is needed before translating.
    loc.ReloadSources();
    EXPECT_EQ(loc.Translate("Main/Home"), "Start");
    EXPECT_EQ(events, 1);
    std::filesystem::remove_all(folder);
}
