// Without a working audio device every sound call returns quietly and the game stays silent.
#include "raylib.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// Counts overlapping matches too, since the search resumes one character on: "aa" occurs twice in
// "aaa". Called with "\n", it gives the number of finished log lines.
size_t Count(const std::string &text, const std::string &what) {
    size_t n = 0;
    for (size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) n++;
    return n;
}

Wave SmallWave() {
    // 441 frames at 44,100 Hz are 10 ms of silence. The samples come from calloc because
    // UnloadWave releases them with free; the caller must unload the wave.
    Wave w{441, 44100, 32, 2, calloc(441 * 2, sizeof(float))};
    return w;
}

// Every sound call on what LoadSoundFromWave gives back without a device.
void ExpectSilentNoOps() {
    // The wave itself is valid, so a failed load can only come from the missing device.
    Wave w = SmallWave();
    testing::internal::CaptureStdout();
    Sound s = LoadSoundFromWave(w);
    const std::string log = testing::internal::GetCapturedStdout();
    UnloadWave(w);
    EXPECT_EQ(s.stream.buffer, nullptr);
    EXPECT_EQ(s.frameCount, 0u);
    EXPECT_EQ(s.stream.sampleRate, 0u);
    EXPECT_EQ(s.stream.channels, 0u);
    EXPECT_NE(log.find("WARNING: SOUND: Failed to create buffer"), std::string::npos) << log;
    // With a null buffer these calls have nothing to act on; getting past them without a crash is
    // part of the test.
    PlaySound(s);
    EXPECT_FALSE(IsSoundPlaying(s));
    StopSound(s);
    UnloadSound(s);

    testing::internal::CaptureStdout();
    CloseAudioDevice();
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "WARNING: AUDIO: Device could not be closed, not currently initialized\n");
}

TEST(NoAudioDevice, BeforeInitEverythingIsANoOp) {
    EXPECT_FALSE(IsAudioDeviceReady());
    ExpectSilentNoOps();
    Sound zero{};
    PlaySound(zero);
    UnloadSound(zero);
}

// `name` becomes the test's suffix, so it may hold only letters, digits and underscores. A null
// `diskFile` leaves the environment variable as it was.
struct FailingSetUp {
    const char *name;
    const char *driver;
    const char *diskFile;  // for the disk driver: a path it cannot create
};

class NoAudioDevice : public testing::TestWithParam<FailingSetUp> {};

TEST_P(NoAudioDevice, OneLogLineThenSilentNoOps) {
    // Must come before InitAudioDevice, as SDL picks its driver from the environment when audio
    // starts.
    setenv("SDL_AUDIODRIVER", GetParam().driver, 1);
    if (GetParam().diskFile) setenv("SDL_DISKAUDIOFILE", GetParam().diskFile, 1);
    testing::internal::CaptureStdout();
    InitAudioDevice();
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_FALSE(IsAudioDeviceReady());
    EXPECT_EQ(Count(log, "\n"), 1u) << log;
    // Searching backwards from position 0 can match only there, so this checks how the log begins.
    EXPECT_EQ(log.rfind("WARNING: AUDIO: Failed to initialize", 0), 0u) << log;
    ExpectSilentNoOps();

    // A second attempt behaves the same; nothing was left half open.
    testing::internal::CaptureStdout();
    InitAudioDevice();
    EXPECT_EQ(Count(testing::internal::GetCapturedStdout(), "\n"), 1u);
    EXPECT_FALSE(IsAudioDeviceReady());
}

INSTANTIATE_TEST_SUITE_P(Drivers, NoAudioDevice,
                         testing::Values(FailingSetUp{"unknown_driver", "no-such-driver", nullptr},
                                         FailingSetUp{"device_cannot_open", "disk", "/nonexistent-dir/kize/out.raw"}),
                         [](const auto &info) { return std::string(info.param.name); });

}  // namespace
