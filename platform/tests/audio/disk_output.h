// Runs the audio device on SDL's disk driver and reads back what the mixer wrote.
// The disk driver writes the device format (float32 stereo, 44,100 Hz) and paces itself
// in real time, so a test waits on the file's growth, never on a fixed sleep.
#pragma once

#include "frames.h"
#include "raylib.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

constexpr float kDefaultPanGain = 0.6875f;  // raylib 5.0 at pan 0.5, volume 1.0
constexpr long kPeriod = 512;               // frames per device callback

class DiskOutput {
public:
    DiskOutput() {
        path_ = testing::TempDir() + "kize_disk_audio_" + std::to_string(getpid()) + ".raw";
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", path_.c_str(), 1);
    }
    ~DiskOutput() { remove(path_.c_str()); }

    long FramesWritten() const {
        struct stat st {};
        return stat(path_.c_str(), &st) == 0 ? static_cast<long>(st.st_size / (2 * sizeof(float))) : 0;
    }

    // Polls until the condition holds; false only when the hang guard passes.
    static bool WaitUntil(const std::function<bool()> &done) { return ktest::WaitUntil(done); }

    bool WaitForFrames(long frames) const {
        return WaitUntil([&] { return FramesWritten() >= frames; });
    }

    // The interleaved stereo samples written so far (call after CloseAudioDevice).
    std::vector<float> Read() const {
        std::vector<float> v;
        FILE *f = fopen(path_.c_str(), "rb");
        if (!f) return v;
        float buf[4096];
        size_t n;
        while ((n = fread(buf, sizeof(float), 4096, f)) > 0) v.insert(v.end(), buf, buf + n);
        fclose(f);
        return v;
    }

private:
    std::string path_;
};
