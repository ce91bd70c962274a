// The frame headers of a bare MPEG-1 Layer III stream, walked independently of any decoder.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

namespace ktest {

// One frame header: its offset and the three bytes after the sync byte.
struct Mp3Frame {
    size_t start;
    unsigned char b1, b2, b3;
    int Version() const { return (b1 >> 3) & 3; }  // 3 = MPEG-1
    int Layer() const { return (b1 >> 1) & 3; }    // 1 = Layer III
    bool NoCrc() const { return b1 & 1; }          // protection bit set: no CRC
    int BitrateIndex() const { return b2 >> 4; }
    int SampleRateIndex() const { return (b2 >> 2) & 3; }
    int Padding() const { return (b2 >> 1) & 1; }
    int ChannelMode() const { return b3 >> 6; }  // 3 = mono
    int Channels() const { return ChannelMode() == 3 ? 1 : 2; }
};

// Walks the stream frame by frame, each frame's length taken from its own header, into `frames`,
// and fails (saying where) at the first byte that is not where a frame should start or end:
// a tag, leftover bytes, a frame of another layer, a frame cut short.
testing::AssertionResult SplitMp3Frames(const unsigned char *bytes, size_t size, std::vector<Mp3Frame> &frames);

}  // namespace ktest
