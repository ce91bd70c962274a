// Walks the frame headers of a bare MPEG-1 Layer III stream, independently of the decoder.
#pragma once

#include <cstddef>
#include <vector>

struct Mp3Layout {
    int frames = 0;
    int sampleRate = 0;
    int channels = 0;
    bool endsOnFrame = false;  // the last frame ends exactly at the end of the bytes
};

inline Mp3Layout WalkMp3Frames(const std::vector<unsigned char> &b) {
    static const int kBitrates[16] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
    static const int kRates[4] = {44100, 48000, 32000, 0};
    Mp3Layout l;
    size_t pos = 0;
    while (pos + 4 <= b.size()) {
        const unsigned char *h = &b[pos];
        const bool mpeg1Layer3 = h[0] == 0xFF && (h[1] & 0xFE) == 0xFA;
        const int kbps = kBitrates[h[2] >> 4];
        const int rate = kRates[(h[2] >> 2) & 3];
        if (!mpeg1Layer3 || kbps == 0 || rate == 0) break;
        l.sampleRate = rate;
        l.channels = ((h[3] >> 6) == 3) ? 1 : 2;
        pos += 144 * kbps * 1000 / rate + ((h[2] >> 1) & 1);
        l.frames++;
    }
    l.endsOnFrame = pos == b.size();
    return l;
}
