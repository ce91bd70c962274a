// Logging, TextFormat, Fade/ColorAlpha and the random generator (no window needed).
#include "raylib.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Pins exact values and strings for calls whose state lives in the process: the generator's seed,
// the text buffers and the log level. That state outlives a test, so every random test but the
// first seeds before it draws, and the log test that changes the level puts it back. Draw and
// Captured turn a run of calls into one value, so that a whole sequence or a whole printed text is
// compared at once.
std::vector<int> Draw(int count, int min, int max) {
    std::vector<int> out;
    for (int i = 0; i < count; i++) out.push_back(GetRandomValue(min, max));
    return out;
}

// Runs f with stdout captured and returns what it printed.
template <typename F> std::string Captured(F f) {
    // googletest allows one stdout capture at a time, so f must not call Captured itself.
    testing::internal::CaptureStdout();
    f();
    return testing::internal::GetCapturedStdout();
}

}  // namespace

// Declared first: the generator is process state, and this must see it before any seeding.
TEST(Random, BeforeSeedingEveryDrawIsTheLowerBound) {
    EXPECT_EQ(Draw(3, 0, 9), (std::vector<int>{0, 0, 0}));
    // The bounds come in reverse here, so -4 shows that the lower bound is returned and not simply
    // the first argument.
    EXPECT_EQ(Draw(3, 9, -4), (std::vector<int>{-4, -4, -4}));
}

TEST(Random, KnownSequences) {
    struct Case {
        unsigned seed;
        int min, max;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {0, 0, 9, {0, 7, 6, 6, 6, 8, 7, 8, 5, 3}},
        {42, 1, 6, {1, 1, 3, 5, 1, 3, 1, 6, 4, 6}},
        {42, 6, 1, {1, 1, 3, 5, 1, 3, 1, 6, 4, 6}},  // bounds given the wrong way round are swapped
        {1, -1000000, 1000000, {23328, -648374, -25617, -94768, 561766}},
    };
    for (const Case &c : cases) {
        // Seeding per case makes the rows independent of each other and of their order in the
        // table.
        SetRandomSeed(c.seed);
        // The number of draws comes from the expected list, so rows may differ in length: ten
        // draws for the first, five for the last.
        EXPECT_EQ(Draw(static_cast<int>(c.expected.size()), c.min, c.max), c.expected)
            << "seed " << c.seed << " range " << c.min << ".." << c.max;
    }
}

TEST(Random, BothBoundsAreReachedAndNeverExceeded) {
    SetRandomSeed(7);
    bool sawMin = false, sawMax = false;
    // Seven values are possible and 2000 are drawn, about 285 of each, and the fixed seed makes
    // the outcome the same in every run.
    for (int v : Draw(2000, -3, 3)) {
        ASSERT_GE(v, -3);
        ASSERT_LE(v, 3);
        sawMin |= v == -3;
        sawMax |= v == 3;
    }
    EXPECT_TRUE(sawMin);
    EXPECT_TRUE(sawMax);
}

TEST(Random, SingleValueRangeStillAdvancesTheState) {
    SetRandomSeed(0);
    // KnownSequences has seed 0 giving 0, 7, 6... for 0..9; this draw uses up the 0 although its
    // result could not have been anything but 5.
    EXPECT_EQ(GetRandomValue(5, 5), 5);
    // The first draw of seed 0 was consumed, so the sequence continues at its second value.
    EXPECT_EQ(GetRandomValue(0, 9), 7);
}

TEST(Random, FullIntRangeDoesNotDivideByZero) {
    SetRandomSeed(3);
    // The range holds 2^32 values, a count that wraps to 0 in 32 unsigned bits, so a remainder
    // taken by it would divide by zero.
    const std::vector<int> v = Draw(50, INT_MIN, INT_MAX);
    bool negative = false, positive = false;
    for (int x : v) {
        negative |= x < 0;
        positive |= x > 0;
    }
    EXPECT_TRUE(negative && positive);
}

TEST(TextFormat, FourRoundRobinBuffers) {
    const char *a = TextFormat("A%d", 1);
    const char *b = TextFormat("B%d", 2);
    const char *c = TextFormat("C%d", 3);
    const char *d = TextFormat("D%d", 4);
    EXPECT_STREQ(a, "A1");
    EXPECT_STREQ(d, "D4");
    // Six comparisons cover every pair of the four pointers.
    EXPECT_TRUE(a != b && a != c && a != d && b != c && b != d && c != d);
    const char *e = TextFormat("E%d", 5);
    // The fifth call comes round to the first buffer, so a now reads "E5" while b is untouched. A
    // caller must copy a result it needs for longer than three further calls.
    EXPECT_EQ(e, a);
    EXPECT_STREQ(a, "E5");
    EXPECT_STREQ(b, "B2");
}

TEST(TextFormat, LongResultsAreCutWithEllipsis) {
    struct Case {
        size_t length;
        size_t expectedLength;
        bool cut;
    };
    // A result holds at most 1023 characters: 1023 still fits whole, and 1024 is the first length
    // to be cut.
    const Case cases[] = {{1022, 1022, false}, {1023, 1023, false}, {1024, 1023, true}, {5000, 1023, true}};
    for (const Case &c : cases) {
        const std::string input(c.length, 'x');
        const char *out = TextFormat("%s", input.c_str());
        ASSERT_EQ(std::strlen(out), c.expectedLength) << "input length " << c.length;
        if (c.cut) {
            // The strlen check above must pass first, or this offset could lie past the end. From
            // 1017 six characters remain of 1023: the last three of the 1020 kept, then the dots.
            EXPECT_EQ(std::string(out + 1017), "xxx...") << "input length " << c.length;
        } else {
            EXPECT_EQ(std::string(out), input);
        }
    }
}

TEST(TextFormat, ShortTextAfterLongLeavesNoLeftovers) {
    // Each buffer is cleared before use, so a short result never shows the tail of an older long one.
    for (int i = 0; i < 4; i++) TextFormat("%s", std::string(900, 'y').c_str());
    // The four long results went through all four buffers, so whichever one this call gets held
    // 900 characters before.
    EXPECT_STREQ(TextFormat("%d", 42), "42");
}

TEST(Fade, ReplacesAlphaClampedAndTruncated) {
    struct Case {
        float alpha;
        unsigned char expected;
    };
    // The fraction is dropped, not rounded: 0.5 * 255 = 127.5 gives 127, and 0.999 * 255 = 254.745
    // gives 254. Values outside 0..1 end at 0 or 255.
    const Case cases[] = {{0.5f, 127}, {0.999f, 254}, {1.0f, 255}, {0.0f, 0}, {-0.3f, 0}, {1.7f, 255}, {0.25f, 63}};
    // An alpha of 77 tells replacing from scaling: at 1.0 the result must be 255, not 77.
    const Color base{10, 20, 30, 77};
    for (const Case &c : cases) {
        const Color f = Fade(base, c.alpha);
        const Color a = ColorAlpha(base, c.alpha);
        EXPECT_EQ(f.a, c.expected) << "alpha " << c.alpha;
        EXPECT_EQ(a.a, c.expected) << "alpha " << c.alpha;
        EXPECT_EQ(f.r, 10);
        EXPECT_EQ(f.g, 20);
        EXPECT_EQ(f.b, 30);
    }
}

TEST(TraceLog, PrefixesAndThreshold) {
    const std::string out = Captured([] {
        TraceLog(LOG_INFO, "hello %d", 3);
        TraceLog(LOG_WARNING, "careful");
        TraceLog(LOG_ERROR, "broken");
        TraceLog(LOG_DEBUG, "hidden by default");
        TraceLog(LOG_TRACE, "hidden too");
    });
    // This relies on the level still being LOG_INFO, so the debug and trace lines must be missing.
    EXPECT_EQ(out, "INFO: hello 3\nWARNING: careful\nERROR: broken\n");

    SetTraceLogLevel(LOG_WARNING);
    const std::string filtered = Captured([] {
        TraceLog(LOG_INFO, "not shown");
        TraceLog(LOG_WARNING, "shown");
    });
    SetTraceLogLevel(LOG_ALL);
    const std::string all = Captured([] { TraceLog(LOG_DEBUG, "now shown"); });
    // Back to LOG_INFO before leaving, because the next log test expects its info lines to be
    // printed.
    SetTraceLogLevel(LOG_INFO);
    EXPECT_EQ(filtered, "WARNING: shown\n");
    EXPECT_EQ(all, "DEBUG: now shown\n");
}

TEST(TraceLog, FormatStringIsCutButFormattedOutputIsNot) {
    const std::string longFormat(300, 'f');
    const std::string longArg(600, 'a');
    const std::string out = Captured([&] {
        TraceLog(LOG_INFO, longFormat.c_str());
        TraceLog(LOG_INFO, "%s", longArg.c_str());
    });
    // Of the 300 format characters 244 remain, 250 with the six of the prefix, and the newline
    // still follows. The 600 characters that came in as an argument are all printed.
    EXPECT_EQ(out, "INFO: " + std::string(244, 'f') + "\nINFO: " + longArg + "\n");
}

TEST(TraceLogDeathTest, FatalEndsTheProcess) {
    // The call runs in a child process, so its exit does not end the test run. The DeathTest
    // suffix makes googletest run this suite ahead of the others, and the child leaves the
    // generator and log level here as they were.
    EXPECT_EXIT(TraceLog(LOG_FATAL, "cannot go on"), testing::ExitedWithCode(1), "");
}
