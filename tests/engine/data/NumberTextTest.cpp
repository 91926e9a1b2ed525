/*
 * Checks that numbers turn into text and back without loss, whatever the locale of the process.
 * The round-trip tests format a value, parse the text and compare, with floating-point values
 * compared by bit pattern, while a table of odd inputs fixes which integer text is accepted. The
 * last test makes similar calls while a helper object holds the process in a locale with a decimal
 * comma, and is skipped if no such locale can be set.
 */
#include "engine/data/NumberText.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <bit>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <locale>
#include <random>
#include <string>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

using engine::NumberText;

TEST(NumberText, IntegersRoundTripAtTheExtremes) {
    const std::vector<std::int64_t> values = {0, -5, 7, std::numeric_limits<std::int32_t>::min(),
                                              std::numeric_limits<std::int32_t>::max(),
                                              std::numeric_limits<std::int64_t>::min(),
                                              std::numeric_limits<std::int64_t>::max()};
    for (std::int64_t v : values) {
        // 1 is not among the tested values, so a parse that returned true without storing a result
        // would be noticed.
        std::int64_t back = 1;
        ASSERT_TRUE(NumberText::TryParse(NumberText::Format(v), back)) << v;
        EXPECT_EQ(back, v);
    }
    EXPECT_EQ(NumberText::Format(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
    EXPECT_EQ(NumberText::Format(-5), "-5");
    // This value is above the signed 64-bit maximum and would come out as -1 if it passed through
    // a signed type.
    EXPECT_EQ(NumberText::Format(std::uint64_t{18446744073709551615u}), "18446744073709551615");
}

TEST(NumberText, TolerantIntegerParsing) {
    struct Case {
        const char* text;
        bool ok32;
        std::int32_t v32;
        bool ok64;
        std::int64_t v64;
    };
    // Blanks around the number and one leading plus are accepted; whatever remains must be a plain
    // decimal integer to its last character. The rows just past a limit show that each width has
    // its own range check: 2147483648 fails for 32 bits but parses for 64.
    const std::vector<Case> cases = {
        {" 42 ", true, 42, true, 42},
        {"\t+7\r\n", true, 7, true, 7},
        {"-0", true, 0, true, 0},
        {"2147483648", false, 0, true, 2147483648LL},
        {"-2147483649", false, 0, true, -2147483649LL},
        {"9223372036854775808", false, 0, false, 0},
        {"", false, 0, false, 0},
        {"  ", false, 0, false, 0},
        {"+", false, 0, false, 0},
        {"+-5", false, 0, false, 0},
        {"--5", false, 0, false, 0},
        {"4 2", false, 0, false, 0},
        {"42x", false, 0, false, 0},
        {"1,5", false, 0, false, 0},
        {"1.0", false, 0, false, 0},
        {"0x10", false, 0, false, 0},
        {"١٢", false, 0, false, 0},  // non-ASCII digits are not decimal text here
    };
    for (const Case& c : cases) {
        // No row expects -99, so the checks can tell an output left alone from one set to 0 on
        // failure.
        std::int32_t v32 = -99;
        std::int64_t v64 = -99;
        EXPECT_EQ(NumberText::TryParse(c.text, v32), c.ok32) << '"' << c.text << '"';
        EXPECT_EQ(NumberText::TryParse(c.text, v64), c.ok64) << '"' << c.text << '"';
        EXPECT_EQ(v32, c.ok32 ? c.v32 : -99) << c.text;  // untouched on failure
        EXPECT_EQ(v64, c.ok64 ? c.v64 : -99) << c.text;
    }
}

TEST(NumberText, FloatsRoundTripBitExact) {
    // The list includes the smallest subnormal (5e-324), the smallest normal value and the
    // neighbour of 1.0, where a missing digit or a flush to zero would change the bits.
    std::vector<double> doubles = {0.0, -0.0, 0.1, 1.0 / 3.0, 5e-324, 2.2250738585072014e-308,
                                   std::numeric_limits<double>::max(), std::nextafter(1.0, 2.0), 1e21, -123456.789,
                                   std::numeric_limits<double>::infinity()};
    std::vector<float> floats = {0.0f, -0.0f, 0.1f, 1.0f / 3.0f, 1e-45f, std::numeric_limits<float>::max(),
                                 std::nextafter(1.0f, 2.0f), 16777217.0f, -3.4028235e38f};
    // The fixed seed gives the same values on each run, so a failure can be repeated.
    std::mt19937_64 random(12345);
    for (int i = 0; i < 2000; ++i) {
        // Raw bits reach widely different magnitudes, which random decimal values would not. NaN
        // patterns are left out because text need not preserve their payload bits; NaN has its own
        // check below.
        const double d = std::bit_cast<double>(random());
        const float f = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
        if (!std::isnan(d)) doubles.push_back(d);
        if (!std::isnan(f)) floats.push_back(f);
    }
    for (double d : doubles) {
        double back = 0;
        ASSERT_TRUE(NumberText::TryParse(NumberText::Format(d), back)) << NumberText::Format(d);
        // Comparing with == would accept 0.0 for -0.0; the bit patterns differ.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(back), std::bit_cast<std::uint64_t>(d)) << NumberText::Format(d);
    }
    for (float f : floats) {
        float back = 0;
        ASSERT_TRUE(NumberText::TryParse(NumberText::Format(f), back)) << NumberText::Format(f);
        EXPECT_EQ(std::bit_cast<std::uint32_t>(back), std::bit_cast<std::uint32_t>(f)) << NumberText::Format(f);
    }
    EXPECT_EQ(NumberText::Format(0.1), "0.1");
    // The float needs its own shortest text: widened to double first, 0.1f would print as
    // 0.10000000149011612.
    EXPECT_EQ(NumberText::Format(0.1f), "0.1");
    EXPECT_EQ(NumberText::Format(2.5), "2.5");

    double nan = 0;
    ASSERT_TRUE(NumberText::TryParse(NumberText::Format(std::nan("")), nan));
    EXPECT_TRUE(std::isnan(nan));
    double d = 0;
    EXPECT_TRUE(NumberText::TryParse(" +1.5e3 ", d));
    EXPECT_EQ(d, 1500.0);
    float tooBig = 1;
    // The largest float is about 3.4e38, so 1e39 is refused and not turned into infinity, and the
    // output keeps its 1.
    EXPECT_FALSE(NumberText::TryParse("1e39", tooBig));
    EXPECT_EQ(tooBig, 1.0f);
}

namespace {

// Switches the C and C++ locales to one with a decimal comma; makes one with localedef when the system
// has none installed.
class CommaLocale {
public:
    // Tries installed locales first and stops at the first that works. The object can end up
    // inactive, so callers must check Active.
    CommaLocale() {
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "ru_RU.UTF-8"})
            if (Use(name)) return;
        folder_ = std::filesystem::temp_directory_path() / ("glyphor-locale-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
        const std::string command =
            "localedef -i de_DE -f UTF-8 '" + (folder_ / "de_DE.UTF-8").string() + "' >/dev/null 2>&1";
        // LOCPATH has to be set before Use, because that is where glibc's setlocale then looks for
        // the new locale.
        if (std::system(command.c_str()) == 0) {
            ::setenv("LOCPATH", folder_.c_str(), 1);
#if defined(__SANITIZE_ADDRESS__)
            // glibc keeps a locale loaded through LOCPATH for good; that is not a leak of ours.
            __lsan_disable();
#endif
            Use("de_DE.UTF-8");
#if defined(__SANITIZE_ADDRESS__)
            // Leak tracking is paused only around the locale load, so later allocations are
            // tracked again.
            __lsan_enable();
#endif
        }
    }
    // Locales are process-wide, so both the C and the C++ one go back to the classic locale, or
    // later tests would run with a decimal comma. The folder is removed only after the switch.
    ~CommaLocale() {
        std::setlocale(LC_ALL, "C");
        std::locale::global(std::locale::classic());
        ::unsetenv("LOCPATH");
        if (!folder_.empty()) std::filesystem::remove_all(folder_);
    }
    bool Active() const { return active_; }

private:
    // The C locale decides the result: if setlocale refuses the name, nothing has changed and
    // false is returned.
    bool Use(const char* name) {
        if (std::setlocale(LC_ALL, name) == nullptr) return false;
        try {
            // std::locale throws when the C++ library cannot provide the name. The C locale is
            // already switched by then, so the object still counts as active.
            std::locale::global(std::locale(name));
        } catch (const std::exception&) {
        }
        active_ = true;
        return true;
    }

    // Empty when an installed locale was used; the destructor then has no folder to delete.
    std::filesystem::path folder_;
    bool active_ = false;
};

}  // namespace

TEST(NumberText, NoDecimalCommaUnderACommaLocale) {
    // Must live until the end of the test, since its destructor restores the locales.
    CommaLocale locale;
    if (!locale.Active()) GTEST_SKIP() << "no locale with a decimal comma could be made";
    char printed[32];
    // printf follows the C locale, so "1234,5" proves that the comma is in effect; otherwise the
    // checks below would pass without testing anything.
    std::snprintf(printed, sizeof printed, "%.1f", 1234.5);
    ASSERT_STREQ(printed, "1234,5") << "the comma locale is not in effect";

    EXPECT_EQ(NumberText::Format(1234.5), "1234.5");
    EXPECT_EQ(NumberText::Format(-0.25f), "-0.25");
    EXPECT_EQ(NumberText::Format(1234567), "1234567");
    double d = 0;
    EXPECT_TRUE(NumberText::TryParse("1234.5", d));
    EXPECT_EQ(d, 1234.5);
    // The text is refused as a whole and not read as 1234 up to the comma.
    EXPECT_FALSE(NumberText::TryParse("1234,5", d));
    std::int64_t ticks = 0;
    // German text groups thousands with a dot, yet "1.234" must not be read as 1234.
    EXPECT_FALSE(NumberText::TryParse("1.234", ticks));
    EXPECT_TRUE(NumberText::TryParse("638000000000000000", ticks));
    EXPECT_EQ(ticks, 638000000000000000LL);
}
