// Logging, TextFormat, colour fading and raylib's "rprand" random generator.
#include "internal.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// raylib cuts the format string (not the formatted output) to this many characters.
constexpr size_t kMaxLogFormat = 244;

// TextFormat hands these out in rotation, so a returned string survives the next three calls and
// the fourth overwrites it.
constexpr int kTextFormatBuffers = 4;
constexpr int kTextFormatSize = 1024;

struct UtilsState {
    int logThreshold = LOG_INFO;
    char textBuffers[kTextFormatBuffers][kTextFormatSize] = {};
    int textBufferIndex = 0;
    uint32_t random[4] = {0, 0, 0, 0};  // xoshiro128**; all zero until seeded, so every draw returns min
};
UtilsState state;

// k must stay within 1 to 31: at 0 the right shift would be by 32, which is undefined for a 32-bit
// value.
uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

// The result and t both come from the old random[1], so they must be taken before the xors change
// it. An all-zero state maps to itself.
uint32_t NextRandom() {
    const uint32_t result = Rotl(state.random[1] * 5, 7) * 9;
    const uint32_t t = state.random[1] << 9;
    state.random[2] ^= state.random[0];
    state.random[3] ^= state.random[1];
    state.random[1] ^= state.random[2];
    state.random[0] ^= state.random[3];
    state.random[2] ^= t;
    state.random[3] = Rotl(state.random[3], 11);
    return result;
}

// Advances x in the caller, so successive calls on one variable give different words.
uint64_t SplitMix64(uint64_t &x) {
    x += 0x9E3779B97F4A7C15ull;
    uint64_t z = x;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// The cast truncates: 0.5 gives 127.5, stored as 127.
unsigned char AlphaByte(float alpha) {
    if (!(alpha > 0.0f)) alpha = 0.0f;  // also catches NaN
    if (alpha > 1.0f) alpha = 1.0f;
    return static_cast<unsigned char>(255.0f * alpha);
}

}  // namespace

extern "C" {

void SetTraceLogLevel(int logLevel) { state.logThreshold = logLevel; }

void TraceLog(int logLevel, const char *text, ...) {
    // A LOG_FATAL message below the threshold returns here too, so the program then carries on.
    if (logLevel < state.logThreshold || text == nullptr) return;

    const char *prefix = "";
    switch (logLevel) {
        case LOG_TRACE: prefix = "TRACE: "; break;
        case LOG_DEBUG: prefix = "DEBUG: "; break;
        case LOG_INFO: prefix = "INFO: "; break;
        case LOG_WARNING: prefix = "WARNING: "; break;
        case LOG_ERROR: prefix = "ERROR: "; break;
        case LOG_FATAL: prefix = "FATAL: "; break;
        default: break;
    }

    // 16 covers the longest prefix, "WARNING: " with 9 characters; the last 2 are for the newline
    // and the terminator.
    char format[16 + kMaxLogFormat + 2];
    std::snprintf(format, sizeof format, "%s%.*s\n", prefix, static_cast<int>(kMaxLogFormat), text);

    va_list args;
    va_start(args, text);
    std::vfprintf(stdout, format, args);
    va_end(args);
    std::fflush(stdout);

    if (logLevel == LOG_FATAL) std::exit(EXIT_FAILURE);
}

const char *TextFormat(const char *text, ...) {
    char *buffer = state.textBuffers[state.textBufferIndex];
    state.textBufferIndex = (state.textBufferIndex + 1) % kTextFormatBuffers;
    // Clearing first makes a null text return an empty string, not an earlier result.
    std::memset(buffer, 0, kTextFormatSize);
    if (text == nullptr) return buffer;

    va_list args;
    va_start(args, text);
    const int needed = std::vsnprintf(buffer, kTextFormatSize, text, args);
    va_end(args);

    // Too long: keep 1020 characters and mark the cut with "...".
    if (needed >= kTextFormatSize) std::memcpy(buffer + kTextFormatSize - 4, "...", 4);
    return buffer;
}

// Replaces the colour's own alpha; the two are not multiplied.
Color Fade(Color color, float alpha) { return Color{color.r, color.g, color.b, AlphaByte(alpha)}; }

Color ColorAlpha(Color color, float alpha) { return Fade(color, alpha); }

// The same seed always gives the same sequence.
void SetRandomSeed(unsigned int seed) {
    uint64_t x = seed;
    state.random[0] = static_cast<uint32_t>(SplitMix64(x));
    state.random[1] = static_cast<uint32_t>(SplitMix64(x) >> 32);
    state.random[2] = static_cast<uint32_t>(SplitMix64(x));
    state.random[3] = static_cast<uint32_t>(SplitMix64(x) >> 32);
}

// Both bounds are included, in either order. For -2 and 3 the span is 6; a draw of 16 leaves
// offset 4, and -2 + 4 wraps round to 2.
int GetRandomValue(int min, int max) {
    if (min > max) {
        const int tmp = min;
        min = max;
        max = tmp;
    }
    // Unsigned arithmetic: |max - min| + 1 overflows int for the widest ranges.
    const uint32_t span = static_cast<uint32_t>(max) - static_cast<uint32_t>(min) + 1u;
    // Drawn even when min equals max, so each call advances the sequence by one step.
    const uint32_t r = NextRandom();
    const uint32_t offset = span == 0 ? r : r % span;  // span 0: the full 32-bit range
    return static_cast<int>(static_cast<uint32_t>(min) + offset);
}

}  // extern "C"
