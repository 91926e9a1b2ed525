/*
 * Pins the engine's basic services to known values: random ranges, calendar arithmetic, the clock,
 * the device language, folders, opened links and the screen's safe area. Tests that need a running
 * engine make a headless TestHost, whose clock and state belong to that host, so they depend
 * neither on the real date nor on each other. Environment variables are shared by the whole
 * process, so they are changed through ScopedEnv, which puts the old values back when its scope
 * ends.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <set>

#include "engine/backend/headless/TestHost.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"

using engine::Application;
using engine::Clock;
using engine::DateTime;
using engine::DayOfWeek;
using engine::Random;
using engine::SystemLanguage;

namespace {

/// Sets an environment variable for one scope and restores it afterwards.
class ScopedEnv {
public:
    // A null value removes the variable for the scope. The name is kept as a pointer and must
    // outlive the object, as the literals used here do. The old value is copied because setenv may
    // invalidate the text that getenv returned.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }

private:
    const char* name_;
    // Empty means that the variable did not exist, which differs from existing with an empty
    // value; the destructor removes it in the first case and sets it in the second.
    std::optional<std::string> old_;
};

}  // namespace

TEST(Random, SeededRangesKeepTheirBounds) {
    std::vector<int> first;
    {
        // This host is gone before the next one is made, so equal sequences show that the numbers
        // follow from the seed and not from what a host did before.
        engine::TestHost host;
        Random::InitState(42);
        for (int i = 0; i < 20; ++i) first.push_back(Random::Range(0, 1000));
    }
    engine::TestHost host;
    Random::InitState(42);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Random::Range(0, 1000), first[static_cast<std::size_t>(i)]);

    struct Case {
        int min, max;
        std::set<int> all;
    };
    // The upper bound is left out, so 0 to 3 gives 0, 1 and 2. An empty range (5, 5) or a reversed
    // one (5, 4) gives the lower bound.
    const Case cases[] = {{0, 3, {0, 1, 2}}, {-2, 1, {-2, -1, 0}}, {5, 5, {5}}, {5, 4, {5}}};
    for (const Case& c : cases) {
        std::set<int> seen;
        // With 300 draws over at most three values, a value that never turns up points to a wrong
        // range rather than bad luck.
        for (int i = 0; i < 300; ++i) seen.insert(Random::Range(c.min, c.max));
        EXPECT_EQ(seen, c.all) << c.min << ".." << c.max;
    }
    for (int i = 0; i < 1000; ++i) {
        // Unlike the integer form, the float form may return its upper bound.
        const float f = Random::Range(2.0f, 3.0f);
        EXPECT_GE(f, 2.0f);
        EXPECT_LE(f, 3.0f);
        EXPECT_LE(Random::insideUnitCircle().sqrMagnitude(), 1.0f);
    }
    // The width of this range, 4294967295, doesn't fit a signed 32-bit integer, so a plain int
    // subtraction inside Range would overflow.
    EXPECT_EQ(Random::Range(INT32_MIN, INT32_MAX) < INT32_MAX, true);
}

TEST(DateTime, CalendarArithmetic) {
    struct Case {
        int y, m, d;
        std::int64_t ticks;
        DayOfWeek weekday;
    };
    // Ticks are 100 nanoseconds counted from 1 January of year 1, a Monday, so a day has
    // 864000000000. For 29 February 2024, 638447616000000000 ticks are 738944 days; divided by 7
    // that leaves 3, and Monday plus 3 is Thursday.
    const Case cases[] = {
        {1, 1, 1, 0, DayOfWeek::Monday},
        {1600, 3, 1, 504646848000000000, DayOfWeek::Wednesday},
        {1970, 1, 1, DateTime::UnixEpochTicks, DayOfWeek::Thursday},
        {2024, 2, 29, 638447616000000000, DayOfWeek::Thursday},
        {2026, 3, 2, 639080064000000000, DayOfWeek::Monday},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y);
        DateTime t = DateTime::FromParts(c.y, c.m, c.d);
        EXPECT_EQ(t.ticks, c.ticks);
        EXPECT_EQ(t.DayOfWeek(), c.weekday);
        EXPECT_EQ(t.Year(), c.y);
        EXPECT_EQ(t.Month(), c.m);
        EXPECT_EQ(t.Day(), c.d);
    }
    DateTime late = DateTime::FromParts(2023, 12, 31, 23, 59, 30);
    EXPECT_EQ(late.DayOfYear(), 365);
    // 23:59:30 plus 45 seconds is 00:00:15 on New Year's Day, so the carry runs through to the
    // year. Date() then drops the 15 seconds.
    EXPECT_EQ(late.AddSeconds(45).Year(), 2024);
    EXPECT_EQ(late.AddSeconds(45).Date(), DateTime::FromParts(2024, 1, 1));
    // February has no 31st, so the day is cut to the month's last, the 29th in a leap year. In the
    // next check December plus two months carries into the new year.
    EXPECT_EQ(DateTime::FromParts(2024, 1, 31).AddMonths(1), DateTime::FromParts(2024, 2, 29));
    EXPECT_EQ(DateTime::FromParts(2023, 12, 15).AddMonths(2), DateTime::FromParts(2024, 2, 15));
    EXPECT_EQ(DateTime::FromParts(2024, 3, 1) - DateTime::FromParts(2024, 2, 1),
              engine::TimeSpan::FromDays(29));
}

TEST(Clock, FixedInTestsRunsWithFramesAndHonoursTheLocalOffset) {
    engine::TestHostSettings settings;
    // With the 60-minute offset, 23:30 UTC is 00:30 on the next local day. Local and UTC dates and
    // weekdays therefore differ, and mixing them up would fail the checks.
    settings.startUtc = DateTime::FromParts(2026, 3, 1, 23, 30);  // a Sunday
    settings.localOffsetMinutes = 60;
    engine::TestHost host(settings);
    EXPECT_EQ(Clock::UtcNow(), settings.startUtc);
    EXPECT_EQ(Clock::Now(), DateTime::FromParts(2026, 3, 2, 0, 30));
    EXPECT_EQ(Clock::Today(), DateTime::FromParts(2026, 3, 2));
    EXPECT_EQ(Clock::LocalWeekday(), DayOfWeek::Monday);
    EXPECT_EQ(Clock::UtcWeekday(), DayOfWeek::Sunday);
    EXPECT_EQ(Clock::NowTicks(), Clock::Now().ticks);

    engine::Time::SetTimeScale(0.0f);  // the clock follows real time, not game time
    // 90 seconds in steps of half a second take the local time from 00:30:00 to 00:31:30, although
    // game time stands still.
    host.RunFor(90.0f, 0.5f);
    EXPECT_EQ(Clock::Now(), DateTime::FromParts(2026, 3, 2, 0, 31, 30));
    Clock::Advance(engine::TimeSpan::FromDays(1));
    EXPECT_EQ(Clock::Today(), DateTime::FromParts(2026, 3, 3));
    // SetNow takes local time, so 08:00 reads back as 07:00 UTC.
    Clock::SetNow(DateTime::FromParts(2030, 6, 1, 8));
    EXPECT_EQ(Clock::UtcNow(), DateTime::FromParts(2030, 6, 1, 7));

    Clock::UseSystemClock();
    // The real clock can't be compared with a fixed date, so any plausible year will do.
    EXPECT_GT(Clock::UtcNow().Year(), 2000);
}

TEST(Application, DeviceLanguageFromTheLocale) {
    struct Case {
        const char* locale;
        SystemLanguage language;
    };
    // The encoding after the dot is ignored, and the region matters for Chinese: TW is
    // traditional, CN simplified, and a bare zh stays general. The C and POSIX locales name no
    // language.
    const Case cases[] = {
        {"en_US.UTF-8", SystemLanguage::English},
        {"pt_BR", SystemLanguage::Portuguese},
        {"de", SystemLanguage::German},
        {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
        {"zh_CN", SystemLanguage::ChineseSimplified},
        {"zh", SystemLanguage::Chinese},
        {"nb_NO", SystemLanguage::Norwegian},
        {"uk_UA", SystemLanguage::Ukrainian},
        {"C", SystemLanguage::Unknown},
        {"POSIX", SystemLanguage::Unknown},
        {"", SystemLanguage::Unknown},
    };
    for (const Case& c : cases) EXPECT_EQ(Application::LanguageFromLocale(c.locale), c.language) << c.locale;

    ScopedEnv all("LC_ALL", "fr_FR.UTF-8");
    // German here, so that a French result can only come from LC_ALL.
    ScopedEnv lang("LANG", "de_DE.UTF-8");
    engine::TestHost host;
    EXPECT_EQ(Application::systemLanguage(), SystemLanguage::French) << "LC_ALL wins over LANG";
}

TEST(Application, DataAndAssetsFolders) {
    ScopedEnv xdg("XDG_DATA_HOME", "/xdg");
    ScopedEnv home("HOME", "/home/player");
    ScopedEnv assets("SOME_APP_ASSETS", "/opt/some-app/assets");
    engine::EngineSettings product;
    product.productFolder = "some-app";
    product.assetsEnvVar = "SOME_APP_ASSETS";
    struct Case {
        std::string explicitDir;
        std::string expected;
    };
    const Case cases[] = {
        {"", "/xdg/some-app"},
        {"/given", "/given"},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case, so that no explicit folder carries over. An explicit folder
        // is used as given, without the product's name added.
        engine::EngineSettings s = product;
        s.dataDir = c.explicitDir;
        EXPECT_EQ(engine::Engine::ResolveDataDir(s), c.expected);
    }
    {
        // Removes the variable for this block only, which leaves HOME to decide. At the end of the
        // block the outer "/xdg" is back.
        ScopedEnv noXdg("XDG_DATA_HOME", nullptr);
        EXPECT_EQ(engine::Engine::ResolveDataDir(product), "/home/player/.local/share/some-app");
    }
    EXPECT_EQ(engine::Engine::ResolveAssetsDir(product), "/opt/some-app/assets");
    EXPECT_NE(engine::Engine::ResolveAssetsDir({}), "/opt/some-app/assets") << "no variable named: none read";

    engine::TestHost host;
    EXPECT_EQ(Application::persistentDataPath(), host.dataDir());
}

TEST(Application, OpenUrlLogsAndRefusesOptionLikeText) {
    engine::TestHost host;
    engine::LogCapture log;
    Application::OpenURL("market://details?id=" + Application::identifier());
    Application::OpenURL("--help");
    Application::OpenURL("");
    Application::OpenURL("https://example.org/\nrm");
    // Of the four calls only the first is recorded; the option-like text, the empty string and the
    // one with a line break are refused. Stopping on a wrong count protects the index below.
    ASSERT_EQ(Application::openedUrls().size(), 1u);
    EXPECT_EQ(Application::openedUrls()[0], "market://details?id=com.glyphor.game");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Open URL: market://"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "--help"));

    // Quit only records the request, so the test runs on and can read it.
    Application::Quit();
    EXPECT_TRUE(Application::isQuitRequested());
}

TEST(Screen, SafeAreaFollowsTheSizeUntilSet) {
    engine::TestHost host;
    engine::Screen::SetSize(720, 1280);
    EXPECT_EQ(engine::Screen::safeArea(), engine::Rect(0, 0, 720, 1280));
    engine::Screen::SetSafeArea({0, 40, 720, 1180});
    engine::Screen::SetSize(1080, 1920);
    // Once set, the safe area is neither reset nor scaled: it keeps its width of 720 on a screen
    // now 1080 wide.
    EXPECT_EQ(engine::Screen::safeArea(), engine::Rect(0, 40, 720, 1180));
    EXPECT_EQ(engine::Screen::width(), 1080);
}
