/*
 * Walks MP3 data from header to header without decoding any sound: the size worked out from one
 * header gives the place where the next must begin. Frames accepted before a failure stay in the
 * vector.
 */
#include "mp3_frames.h"

namespace ktest {

testing::AssertionResult SplitMp3Frames(const unsigned char *d, size_t len, std::vector<Mp3Frame> &frames) {
    static const int kbps[16] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
    static const int hz[4] = {44100, 48000, 32000, 0};
    size_t p = 0;
    while (p < len) {
        const size_t n = frames.size();
        if (len - p < 4) return testing::AssertionFailure() << len - p << " leftover bytes after frame " << n;
        if (d[p] != 0xFF || (d[p + 1] & 0xE0) != 0xE0)
            return testing::AssertionFailure() << "no sync word at byte " << p << " (frame " << n << ")";
        const Mp3Frame f{p, d[p + 1], d[p + 2], d[p + 3]};
        if (f.Version() != 3 || f.Layer() != 1)
            return testing::AssertionFailure() << "frame " << n << " is not MPEG-1 Layer III";
        const int rate = kbps[f.BitrateIndex()], sampling = hz[f.SampleRateIndex()];
        // The zero table entries mark indices that give no usable size; stopping here also keeps
        // the division below from dividing by 0.
        if (rate == 0 || sampling == 0)
            return testing::AssertionFailure() << "frame " << n << " has an invalid bit rate or sample rate";
        // Rounded down to whole bytes: 128 kbit/s at 44100 Hz gives 144 * 128000 / 44100 = 417, or
        // 418 with padding.
        const size_t size = 144 * rate * 1000 / sampling + f.Padding();
        if (size > len - p)
            return testing::AssertionFailure()
                   << "frame " << n << " runs " << size - (len - p) << " bytes past the end";
        frames.push_back(f);
        p += size;
    }
    return testing::AssertionSuccess();
}

}  // namespace ktest
