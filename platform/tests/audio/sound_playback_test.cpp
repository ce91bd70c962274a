// Sounds through SDL's disk audio driver: what lands in the device output, and when.
#include "disk_output.h"
#include "files.h"
#include "raylib.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

namespace {

using Samples = std::vector<float>;  // interleaved stereo

// A float32 wave at 44.1 kHz; every sample nonzero, so a sound is seen from its first frame.
Wave MakeWave(unsigned frames, unsigned channels, float amplitude, float step) {
    Wave w{frames, 44100, 32, channels, malloc(sizeof(float) * frames * channels)};
    float *s = static_cast<float *>(w.data);
    for (unsigned i = 0; i < frames; i++)
        for (unsigned c = 0; c < channels; c++)
            s[i * channels + c] = amplitude * (0.6f + 0.4f * std::sin(i * step + c)) * (c ? -1.0f : 1.0f);
    return w;
}

// What the mixer should emit for a wave at the default volume and pan.
Samples Expected(const Wave &w) {
    Samples e(size_t(w.frameCount) * 2);
    const float *s = static_cast<const float *>(w.data);
    for (size_t i = 0; i < w.frameCount; i++)
        for (unsigned c = 0; c < 2; c++)
            e[2 * i + c] = s[i * w.channels + std::min(c, w.channels - 1)] * kDefaultPanGain;
    return e;
}

bool Near(float a, float b) { return std::fabs(a - b) <= 1e-6f; }

// The first frame in [from, to] at which `sound` lines up with `out` over its first frames.
long FindStart(const Samples &out, const Samples &sound, long from, long to) {
    const size_t probe = std::min<size_t>(sound.size(), 2 * 1024);
    for (long o = std::max(0L, from); o <= to; o++) {
        if (size_t(o) * 2 + probe > out.size()) break;
        bool match = true;
        for (size_t i = 0; i < probe && match; i++) match = Near(out[2 * o + i], sound[i]);
        if (match) return o;
    }
    return -1;
}

// Removes a sound placed at `start` from the output (clipped to the output's end).
void Subtract(Samples &out, const Samples &sound, long start, size_t frames) {
    for (size_t i = 0; i < std::min(frames * 2, sound.size()) && 2 * start + i < out.size(); i++)
        out[2 * start + i] -= sound[i];
}

// Number of samples in [fromFrame, toFrame) that are not (near) zero.
size_t NonZero(const Samples &out, long fromFrame, long toFrame) {
    size_t n = 0;
    for (size_t i = 2 * size_t(fromFrame); i < std::min(out.size(), 2 * size_t(toFrame)); i++) n += !Near(out[i], 0.0f);
    return n;
}

// The output position (in frames) just before and just after a PlaySound call.
struct Call {
    long before, after;
};

class Playback : public testing::Test {
protected:
    void SetUp() override {
        InitAudioDevice();
        ASSERT_TRUE(IsAudioDeviceReady());
        ASSERT_TRUE(disk.WaitForFrames(4 * kPeriod)) << "the disk device does not run";
    }
    void TearDown() override {
        if (IsAudioDeviceReady()) CloseAudioDevice();
    }
    // Closes the device once the output holds a few silent periods after the last sound.
    Samples Finish() {
        const long end = disk.FramesWritten();
        EXPECT_TRUE(disk.WaitForFrames(end + 4 * kPeriod));
        CloseAudioDevice();
        return disk.Read();
    }
    bool WaitEnd(Sound s) {
        return DiskOutput::WaitUntil([&] { return !IsSoundPlaying(s); });
    }
    Call Play(Sound s) {
        const long before = disk.FramesWritten();
        PlaySound(s);
        return {before, disk.FramesWritten()};
    }
    // Where a sound played by `call` may begin: not before the call, and within the period
    // being mixed plus the one being written when the call returned.
    static long Latest(const Call &call) { return call.after + 3 * kPeriod; }

    DiskOutput disk;
};

class PlaybackChannels : public Playback, public testing::WithParamInterface<unsigned> {};

TEST_P(PlaybackChannels, SoundLandsInTheOutputWithinAPeriodOfTheCall) {
    Wave w = MakeWave(4410, GetParam(), 0.5f, 0.05f);
    const Samples expected = Expected(w);
    Sound s = LoadSoundFromWave(w);
    UnloadWave(w);  // the sound keeps its own copy
    ASSERT_NE(s.stream.buffer, nullptr);
    EXPECT_EQ(s.frameCount, 4410u);
    EXPECT_EQ(s.stream.sampleRate, 44100u);
    EXPECT_EQ(s.stream.sampleSize, 32u);
    EXPECT_EQ(s.stream.channels, 2u);
    EXPECT_EQ(s.stream.processor, nullptr);
    EXPECT_FALSE(IsSoundPlaying(s));

    const Call call = Play(s);
    EXPECT_TRUE(IsSoundPlaying(s));
    ASSERT_TRUE(WaitEnd(s)) << "the sound never ended by itself";
    const long atEnd = disk.FramesWritten();
    UnloadSound(s);
    Samples out = Finish();

    // Not before the call; within the device's short buffering after it.
    const long start = FindStart(out, expected, 0, long(out.size() / 2));
    ASSERT_GE(start, call.before) << "sound not found in the output at or after the call";
    EXPECT_LE(start, Latest(call));
    EXPECT_LE(start + 4410, atEnd + 2 * kPeriod);
    EXPECT_EQ(NonZero(out, 0, start), 0u);
    size_t wrong = 0;
    for (size_t i = 0; i < expected.size(); i++) wrong += out[2 * start + i] != expected[i];
    EXPECT_EQ(wrong, 0u) << "samples differ from the wave × 0.6875";
    EXPECT_EQ(NonZero(out, start + 4410, long(out.size() / 2)), 0u);
}

INSTANTIATE_TEST_SUITE_P(StereoAndMono, PlaybackChannels, testing::Values(2u, 1u),
                         [](const auto &info) { return info.param == 2 ? "stereo" : "mono"; });

// Float32 stereo at 44.1 kHz is copied as it stands (the stereo case above). A wave that differs
// in sample size, channels or rate is converted: integers scaled, mono doubled, other rates
// resampled linearly.
struct Format {
    const char *name;
    unsigned sampleSize, channels, rate;
};

class PlaybackFormats : public Playback, public testing::WithParamInterface<Format> {};

TEST_P(PlaybackFormats, ConvertedToFloatStereoAtTheDeviceRate) {
    const Format f = GetParam();
    const unsigned frames = f.rate / 10;
    Wave src = MakeWave(frames, f.channels, 0.5f, 0.05f);
    std::vector<float> value(size_t(frames) * f.channels);  // each sample as the device will see it
    Wave w{frames, f.rate, f.sampleSize, f.channels, malloc(size_t(frames) * f.channels * f.sampleSize / 8)};
    for (size_t i = 0; i < value.size(); i++) {
        const float x = static_cast<const float *>(src.data)[i];
        if (f.sampleSize == 8) {
            const auto b = static_cast<unsigned char>(128 + std::lround(x * 127));
            static_cast<unsigned char *>(w.data)[i] = b;
            value[i] = (b - 128) / 128.0f;
        } else if (f.sampleSize == 16) {
            const auto v = static_cast<short>(std::lround(x * 32767));
            static_cast<short *>(w.data)[i] = v;
            value[i] = v / 32768.0f;
        } else {
            static_cast<float *>(w.data)[i] = value[i] = x;
        }
    }
    UnloadWave(src);
    const size_t outFrames = size_t(frames) * 44100 / f.rate;
    Samples expected(outFrames * 2);
    for (size_t i = 0; i < outFrames; i++)
        for (unsigned c = 0; c < 2; c++) {
            auto at = [&](size_t frame) { return value[frame * f.channels + std::min(c, f.channels - 1)]; };
            const double pos = i * double(f.rate) / 44100;
            const size_t i0 = std::min<size_t>(size_t(pos), frames - 1), i1 = std::min<size_t>(i0 + 1, frames - 1);
            const float t = float(pos - double(i0));
            expected[2 * i + c] = (at(i0) * (1.0f - t) + at(i1) * t) * kDefaultPanGain;
        }

    Sound s = LoadSoundFromWave(w);
    UnloadWave(w);
    ASSERT_NE(s.stream.buffer, nullptr);
    EXPECT_EQ(s.frameCount, outFrames);
    const Call call = Play(s);
    ASSERT_TRUE(WaitEnd(s));
    UnloadSound(s);
    Samples out = Finish();
    const long start = FindStart(out, expected, call.before, Latest(call));
    ASSERT_GE(start, call.before) << "sound not found in the output";
    size_t wrong = 0;
    for (size_t i = 0; i < expected.size(); i++) wrong += !Near(out[2 * start + i], expected[i]);
    EXPECT_EQ(wrong, 0u);
    EXPECT_EQ(NonZero(out, start + long(outFrames), long(out.size() / 2)), 0u);
}

INSTANTIATE_TEST_SUITE_P(NotTheDeviceFormat, PlaybackFormats,
                         testing::Values(Format{"s16_stereo", 16, 2, 44100}, Format{"u8_stereo", 8, 2, 44100},
                                         Format{"f32_stereo_22050", 32, 2, 22050},
                                         Format{"f32_stereo_48000", 32, 2, 48000}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(Playback, TwoSoundsOverlapAsASum) {
    Wave wa = MakeWave(8820, 2, 0.4f, 0.03f), wb = MakeWave(4410, 1, 0.3f, 0.11f);
    const Samples a = Expected(wa), b = Expected(wb);
    Sound sa = LoadSoundFromWave(wa), sb = LoadSoundFromWave(wb);
    UnloadWave(wa);
    UnloadWave(wb);

    const Call a1 = Play(sa);
    ASSERT_TRUE(disk.WaitForFrames(a1.after + 6 * kPeriod));
    const Call b1 = Play(sb);
    EXPECT_TRUE(IsSoundPlaying(sa));
    EXPECT_TRUE(IsSoundPlaying(sb));
    ASSERT_TRUE(WaitEnd(sa) && WaitEnd(sb));
    UnloadSound(sa);
    UnloadSound(sb);
    Samples out = Finish();

    const long startA = FindStart(out, a, a1.before, Latest(a1));
    ASSERT_GE(startA, 0);
    Subtract(out, a, startA, 8820);
    const long startB = FindStart(out, b, b1.before, Latest(b1));
    ASSERT_GE(startB, 0) << "the second sound is not the rest of the sum";
    ASSERT_LT(startB, startA + 8820) << "the sounds did not overlap";
    Subtract(out, b, startB, 4410);
    EXPECT_EQ(NonZero(out, 0, long(out.size() / 2)), 0u) << "the output is more than the sum of the two";
}

TEST_F(Playback, PlayingAPlayingSoundRestartsItWithoutOverlap) {
    Wave w = MakeWave(22050, 2, 0.5f, 0.02f);
    const Samples e = Expected(w);
    Sound s = LoadSoundFromWave(w);
    UnloadWave(w);

    const Call first = Play(s);
    ASSERT_TRUE(disk.WaitForFrames(first.after + 8 * kPeriod));
    const Call again = Play(s);
    EXPECT_TRUE(IsSoundPlaying(s));
    ASSERT_TRUE(WaitEnd(s));
    UnloadSound(s);
    Samples out = Finish();

    const long start1 = FindStart(out, e, first.before, Latest(first));
    const long start2 = FindStart(out, e, again.before, Latest(again));
    ASSERT_GE(start1, 0);
    ASSERT_GT(start2, start1);
    // Up to the restart the first run alone; from it one fresh run, not a sum of two.
    Subtract(out, e, start1, size_t(start2 - start1));
    Subtract(out, e, start2, 22050);
    EXPECT_EQ(NonZero(out, 0, long(out.size() / 2)), 0u);
}

TEST_F(Playback, StopSoundSilencesItAndPlayCanFollow) {
    Wave w = MakeWave(44100, 2, 0.5f, 0.02f);
    const Samples e = Expected(w);
    Sound s = LoadSoundFromWave(w);
    UnloadWave(w);

    const Call play = Play(s);
    ASSERT_TRUE(disk.WaitForFrames(play.after + 6 * kPeriod));
    StopSound(s);
    EXPECT_FALSE(IsSoundPlaying(s));
    const long atStop = disk.FramesWritten();
    ASSERT_TRUE(disk.WaitForFrames(atStop + 4 * kPeriod));
    const Call replay = Play(s);  // starts again from the first frame
    ASSERT_TRUE(disk.WaitForFrames(replay.after + 8 * kPeriod));
    StopSound(s);
    UnloadSound(s);
    Samples out = Finish();

    ASSERT_GE(FindStart(out, e, play.before, Latest(play)), 0);
    EXPECT_EQ(NonZero(out, atStop + 3 * kPeriod, replay.before), 0u) << "still sounding after StopSound";
    EXPECT_GE(FindStart(out, e, replay.before, Latest(replay)), replay.before);
}

TEST_F(Playback, LoudOverlapStaysInRangeWithoutFlatTops) {
    // Three full-scale tones at once peak at about 2.06 × full scale; more than half of their
    // samples are beyond full scale, so a clipped sum would sit flat at ±1 most of the time.
    Sound s[3];
    for (Sound &x : s) {
        Wave w = MakeWave(22050, 2, 1.0f, 2 * 3.14159265f * 441 / 44100);
        x = LoadSoundFromWave(w);
        UnloadWave(w);
    }
    for (Sound &x : s) PlaySound(x);
    for (Sound &x : s) ASSERT_TRUE(WaitEnd(x));
    for (Sound &x : s) UnloadSound(x);
    const Samples out = Finish();

    float peak = 0;
    size_t loud = 0, atFullScale = 0;
    int run = 0, longestRun = 0;  // consecutive left-channel samples at full scale
    for (size_t i = 0; i < out.size(); i++) {
        const float v = std::fabs(out[i]);
        ASSERT_TRUE(std::isfinite(v));
        peak = std::max(peak, v);
        loud += v > 0.2f;
        atFullScale += v >= 0.9999f;
        if (i % 2 == 0) {
            run = v >= 0.9999f ? run + 1 : 0;
            longestRun = std::max(longestRun, run);
        }
    }
    EXPECT_LE(peak, 1.0f);
    EXPECT_GT(peak, 0.95f) << "the overlap should still reach full scale";
    ASSERT_GT(loud, 40000u);  // both channels of the 22050 frames
    // Only the crest of each wave touches full scale, never a stretch of samples.
    EXPECT_LT(atFullScale, loud / 50) << atFullScale << " samples at full scale: the sum was clipped";
    EXPECT_LE(longestRun, 2) << "flat tops: the sum was clipped";
}

// The decoder's fixtures (wave_decode_test.cpp): a long stereo tone, a short mono sweep, a short stereo buzz.
Wave LoadFixture(const char *file) {
    const std::vector<unsigned char> bytes = ktest::ReadFile(std::string(KIZE_AUDIO_TEST_DATA) + "/" + file);
    return LoadWaveFromMemory(".mp3", bytes.data(), int(bytes.size()));
}

TEST_F(Playback, ThreeDecodedSoundsPlayAndOverlap) {
    const char *files[3] = {"tones_stereo.mp3", "sweep_mono.mp3", "buzz_stereo.mp3"};
    Samples expected[3];
    Sound sounds[3];
    for (int i = 0; i < 3; i++) {
        Wave w = LoadFixture(files[i]);
        ASSERT_NE(w.data, nullptr) << files[i];
        expected[i] = Expected(w);
        sounds[i] = LoadSoundFromWave(w);
        UnloadWave(w);
        ASSERT_EQ(sounds[i].frameCount, expected[i].size() / 2);
    }

    // The long one, then the stereo buzz over it, then the mono sweep over both; the long one is
    // stopped once the others end.
    Call at[3];
    const int order[3] = {0, 2, 1};
    for (int k = 0; k < 3; k++) {
        at[order[k]] = Play(sounds[order[k]]);
        ASSERT_TRUE(disk.WaitForFrames(at[order[k]].after + 8 * kPeriod));
    }
    ASSERT_TRUE(WaitEnd(sounds[1]) && WaitEnd(sounds[2]));
    EXPECT_TRUE(IsSoundPlaying(sounds[0]));
    const long atStop = disk.FramesWritten();
    StopSound(sounds[0]);
    for (Sound &s : sounds) UnloadSound(s);
    Samples out = Finish();

    // Each sound is found where it was started; the plain sum holds up to the first
    // frame where it would leave full scale (from there the limiter may lower it).
    long start[3];
    Samples sum(out.size(), 0.0f);
    for (int k = 0; k < 3; k++) {
        const int i = order[k];
        Samples residual = out;
        for (size_t j = 0; j < sum.size(); j++) residual[j] -= sum[j];
        start[i] = FindStart(residual, expected[i], at[i].before, Latest(at[i]));
        ASSERT_GE(start[i], 0) << files[i] << " not found where it was played";
        const size_t frames = i == 0 ? size_t(atStop - start[i]) : expected[i].size() / 2;
        for (size_t j = 0; j < 2 * frames && 2 * start[i] + j < sum.size(); j++)
            sum[2 * start[i] + j] += expected[i][j];
    }
    size_t checked = 0, wrong = 0;
    for (size_t j = 0; j < 2 * size_t(atStop) && std::fabs(sum[j]) <= 1.0f; j++, checked++)
        wrong += !Near(out[j], sum[j]);
    EXPECT_EQ(wrong, 0u);
    EXPECT_GT(checked, 2 * size_t(start[1])) << "the sum left full scale before the overlap began";
    EXPECT_LE(*std::max_element(out.begin(), out.end()), 1.0f);
    EXPECT_GE(*std::min_element(out.begin(), out.end()), -1.0f);
    EXPECT_EQ(NonZero(out, atStop + 4 * kPeriod, long(out.size() / 2)), 0u);
}

}  // namespace
