// LoadWaveFromMemory on MP3 data: whole sounds, the start-up delay trim, bad input.
#include "files.h"
#include "mp3_frames.h"
#include "raylib.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace {

// mpg123 hands out 1105 frames of start-up silence for our untagged LAME streams; they are dropped.
constexpr unsigned kTrimmedFrames = 1105;

// One of the files in data/.
std::vector<unsigned char> Fixture(const std::string &file) {
    std::vector<unsigned char> bytes;
    EXPECT_TRUE(ktest::ReadFile(std::string(KIZE_AUDIO_TEST_DATA) + "/" + file, bytes));
    return bytes;
}

// "click_stereo.mp3" → "clickstereo", a valid test name.
std::string Stem(const char *file) {
    std::string name;
    for (const char *c = file; *c && *c != '.'; c++)
        if (isalnum(static_cast<unsigned char>(*c))) name += *c;
    return name;
}

Wave Load(const char *type, const std::vector<unsigned char> &bytes) {
    return LoadWaveFromMemory(type, bytes.data(), static_cast<int>(bytes.size()));
}

void ExpectEmpty(const Wave &w) {
    EXPECT_EQ(w.data, nullptr);
    EXPECT_EQ(w.frameCount, 0u);
    EXPECT_EQ(w.sampleRate, 0u);
    EXPECT_EQ(w.channels, 0u);
    EXPECT_EQ(w.sampleSize, 32u);  // raylib leaves the sample size set even on failure
}

// Short sounds made for these tests (sox, then `lame -t --cbr -b 256`, as the clicks; make-fixtures.sh):
// tones_stereo.mp3  1.2 s, 440 Hz left and 660 Hz right at 0.3
// sweep_mono.mp3    0.4 s, a 300-1200 Hz sweep at 0.4
// buzz_stereo.mp3   0.3 s, an 880 Hz square left and a 220 Hz sine right at 0.4
// (together they stay below full scale, so the mixer's sum is exact)
struct Mp3Fixture {
    const char *file;
    unsigned channels;
};

class FixtureMp3 : public testing::TestWithParam<Mp3Fixture> {};

TEST_P(FixtureMp3, DecodesToTheLengthAndFormatOfItsFrameHeaders) {
    const auto bytes = Fixture(GetParam().file);
    std::vector<ktest::Mp3Frame> frames;
    ASSERT_TRUE(ktest::SplitMp3Frames(bytes.data(), bytes.size(), frames)) << "not a bare stream of MP3 frames";
    ASSERT_GT(frames.size(), 1u);

    Wave w = Load(".mp3", bytes);
    ASSERT_NE(w.data, nullptr);
    EXPECT_EQ(w.sampleRate, 44100u);
    EXPECT_EQ(w.channels, GetParam().channels);
    EXPECT_EQ(w.channels, static_cast<unsigned>(frames.back().Channels()));
    EXPECT_EQ(w.sampleSize, 32u);
    EXPECT_EQ(w.frameCount, frames.size() * 1152u - kTrimmedFrames);

    // Real samples: finite, in range, and not all silence.
    const float *s = static_cast<const float *>(w.data);
    float peak = 0;
    for (size_t i = 0; i < size_t(w.frameCount) * w.channels; i++) {
        ASSERT_TRUE(std::isfinite(s[i]));
        peak = std::max(peak, std::fabs(s[i]));
    }
    EXPECT_GT(peak, 0.2f);
    EXPECT_LE(peak, 1.0f);
    UnloadWave(w);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, FixtureMp3,
                         testing::Values(Mp3Fixture{"tones_stereo.mp3", 2}, Mp3Fixture{"sweep_mono.mp3", 1},
                                         Mp3Fixture{"buzz_stereo.mp3", 2}),
                         [](const auto &info) { return Stem(info.param.file); });

// A single-sample click at the very start of the source, encoded with `lame -t --cbr -b 256`.
class ClickMp3 : public testing::TestWithParam<const char *> {};

TEST_P(ClickMp3, StartsWithItsFirstRealSample) {
    const auto bytes = Fixture(GetParam());
    std::vector<ktest::Mp3Frame> frames;  // every whole frame, as the decoder reads them
    (void)ktest::SplitMp3Frames(bytes.data(), bytes.size(), frames);
    Wave w = Load(".mp3", bytes);
    ASSERT_NE(w.data, nullptr);
    EXPECT_EQ(w.frameCount, frames.size() * 1152u - kTrimmedFrames);
    const float *s = static_cast<const float *>(w.data);
    for (unsigned c = 0; c < w.channels; c++) {
        unsigned loudest = 0;
        for (unsigned i = 0; i < w.frameCount; i++)
            if (std::fabs(s[i * w.channels + c]) > std::fabs(s[loudest * w.channels + c])) loudest = i;
        EXPECT_EQ(loudest, 0u) << "channel " << c;
        EXPECT_GT(s[c], 0.5f);  // the click is positive, 30000/32768 before encoding
    }
    UnloadWave(w);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, ClickMp3, testing::Values("click_stereo.mp3", "click_mono.mp3"),
                         [](const auto &info) { return Stem(info.param); });

TEST(WaveDecode, FileTypeMatchIsExactAndCaseSensitive) {
    const auto bytes = Fixture("click_mono.mp3");
    for (const char *type : {".mp3", ".MP3"}) {
        Wave w = Load(type, bytes);
        EXPECT_NE(w.data, nullptr) << type;
        EXPECT_EQ(w.channels, 1u) << type;
        UnloadWave(w);
    }
    for (const char *type : {".Mp3", "mp3", ".wav", "", ".mp3 "}) {
        testing::internal::CaptureStdout();
        Wave w = Load(type, bytes);
        const std::string log = testing::internal::GetCapturedStdout();
        SCOPED_TRACE(type);
        ExpectEmpty(w);
        EXPECT_NE(log.find("WARNING: WAVE: Data format not supported\n"), std::string::npos) << log;
        EXPECT_NE(log.find("INFO: WAVE: Data loaded successfully (0 Hz, 32 bit, 0 channels)\n"), std::string::npos);
    }
    ExpectEmpty(LoadWaveFromMemory(nullptr, bytes.data(), static_cast<int>(bytes.size())));
}

std::vector<unsigned char> RandomBytes(size_t n, unsigned seed) {
    std::mt19937 rng(seed);
    std::vector<unsigned char> v(n);
    for (auto &b : v) b = static_cast<unsigned char>(rng());
    return v;
}

TEST(WaveDecode, BadDataGivesAnEmptyWave) {
    const auto click = Fixture("click_stereo.mp3");
    const std::string text = "This is not an MP3 file at all, just some text repeated. ";
    struct Case {
        const char *name;
        std::vector<unsigned char> bytes;
    } cases[] = {
        {"empty", {}},
        {"one byte", {0xFF}},
        {"header only", {click.begin(), click.begin() + 4}},
        {"less than one frame", {click.begin(), click.begin() + 500}},
        {"zeros", std::vector<unsigned char>(8192, 0)},
        {"text", {text.begin(), text.end()}},
        {"random 4 KiB", RandomBytes(4096, 1)},
        {"random 64 KiB", RandomBytes(65536, 2)},
        {"random 64 KiB, other seed", RandomBytes(65536, 3)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        testing::internal::CaptureStdout();
        Wave w =
            LoadWaveFromMemory(".mp3", c.bytes.empty() ? nullptr : c.bytes.data(), static_cast<int>(c.bytes.size()));
        const std::string log = testing::internal::GetCapturedStdout();
        ExpectEmpty(w);
        EXPECT_NE(log.find("WARNING: WAVE: Failed to load MP3 data\n"), std::string::npos) << log;
        UnloadWave(w);  // NULL data is fine
    }
    ExpectEmpty(LoadWaveFromMemory(".mp3", click.data(), 0));
    ExpectEmpty(LoadWaveFromMemory(".mp3", click.data(), -5));
}

TEST(WaveDecode, StreamCutMidFrameKeepsTheWholeFrames) {
    const auto click = Fixture("click_stereo.mp3");
    const size_t frameBytes = 144 * 256000 / 44100;  // 835 or 836 with the padding byte
    std::vector<unsigned char> cut(click.begin(), click.begin() + 3 * frameBytes + frameBytes / 2);
    Wave w = Load(".mp3", cut);
    ASSERT_NE(w.data, nullptr);
    EXPECT_EQ(w.channels, 2u);
    EXPECT_GE(w.frameCount, 2 * 1152u - kTrimmedFrames);
    EXPECT_LE(w.frameCount, 3 * 1152u - kTrimmedFrames);
    UnloadWave(w);
}

}  // namespace
