// Decoding without a window: the six PNGs through stb_image, libspng (with and without checksum
// checks) and LoadImageFromMemory (libspng without checks since the switch), the conversion to RGBA8 with the black key, and the three MP3s through
// libmpg123 (LoadWaveFromMemory). Every figure is the median and range of REPS runs.
//   bench_decode [reps]
#include <spng.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "measure.h"
#include "asset_kinds.h"
#include "raylib.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#include <stb_image.h>
#pragma GCC diagnostic pop

namespace {

using bench::Asset;
using bench::kPictures;
using bench::kSounds;

// libspng into a malloc'ed buffer, in the PNG's own layout (fmt SPNG_FMT_PNG) or RGBA8.
// crc: whether chunk CRCs are checked (stb_image never checks them).
unsigned char *DecodeSpng(const Asset &a, int fmt, bool crc, size_t &outSize) {
    // Flag 0 makes this a decoding context. A context decodes one picture, so each call pays for
    // making and freeing its own, and the timings include that.
    spng_ctx *ctx = spng_ctx_new(0);
    if (!ctx) return nullptr;
    // The first action is for critical chunks, the second for ancillary ones; both are set so that
    // no chunk's checksum is verified, and before the buffer is read.
    if (!crc) spng_set_crc_action(ctx, SPNG_CRC_USE, SPNG_CRC_USE);
    unsigned char *out = nullptr;
    // The size depends on fmt: a 10x10 RGB picture needs 300 bytes in its own layout but 400 as
    // RGBA8. If either call fails, nothing is allocated and the result is null.
    if (spng_set_png_buffer(ctx, a.bytes, a.length) == 0 && spng_decoded_image_size(ctx, fmt, &outSize) == 0) {
        out = static_cast<unsigned char *>(std::malloc(outSize));
        // A failed decode drops the half-filled buffer, so callers get a whole picture or null.
        // outSize may already be set by then, so test the pointer, not the size.
        if (out && spng_decode_image(ctx, out, outSize, fmt, 0) != 0) {
            std::free(out);
            out = nullptr;
        }
    }
    // Reached on success and failure alike. The pixels are not part of the context: the caller
    // owns them and releases them with std::free.
    spng_ctx_free(ctx);
    return out;
}

// The empty callable is the step run before each repetition; the bodies here have no state to
// restore.
template <typename F> bench::Summary Time(int reps, F &&body) {
    return bench::TimeRepeated(
        reps, [] {}, body);
}

}  // namespace

int main(int argc, char **argv) {
    // atoi gives 0 for text that is no number, so "abc", "0" and "-3" all become 1 run, and every
    // summary has at least one sample.
    const int reps = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    SetTraceLogLevel(LOG_WARNING);

    std::printf("== PNG decoding, %d runs each, ms: median [min .. max] ==\n", reps);
    std::printf("%-12s %-15s %-24s %-24s %-24s %-24s %-24s %s\n", "picture", "size", "stb_image (native)",
                "libspng (native)", "libspng (native, no CRC)", "libspng -> RGBA8", "LoadImageFromMemory",
                "same pixels");
    // Sums of the per-picture medians, in seconds; the factor 1e3 turns them into ms when printed.
    double totalStb = 0, totalSpng = 0, totalSpngNoCrc = 0, totalSpngRgba = 0, totalLoad = 0;
    for (const Asset &a : kPictures) {
        // Releasing the pixels is inside the timed body for every decoder, so the columns stay
        // comparable. The last argument, 0, asks stb_image for the file's own channel count.
        const bench::Summary stb = Time(reps, [&] {
            int w, h, c;
            stbi_image_free(stbi_load_from_memory(a.bytes, static_cast<int>(a.length), &w, &h, &c, 0));
        });
        const bench::Summary load = Time(reps, [&] {
            Image img = LoadImageFromMemory(".png", a.bytes, static_cast<int>(a.length));
            UnloadImage(img);
        });
        size_t n = 0;
        const bench::Summary spng = Time(reps, [&] { std::free(DecodeSpng(a, SPNG_FMT_PNG, true, n)); });
        const bench::Summary spngNoCrc = Time(reps, [&] { std::free(DecodeSpng(a, SPNG_FMT_PNG, false, n)); });
        const bench::Summary spngRgba = Time(reps, [&] { std::free(DecodeSpng(a, SPNG_FMT_RGBA8, true, n)); });

        // Every decoder must give the same pixels, or the comparison means nothing.
        Image img = LoadImageFromMemory(".png", a.bytes, static_cast<int>(a.length));
        // Decoded again because n still holds the RGBA8 size from the last timing; this call sets
        // it back to the native size that the comparison below needs.
        unsigned char *ours = DecodeSpng(a, SPNG_FMT_PNG, true, n);
        int w = 0, h = 0, c = 0;
        stbi_uc *ref = stbi_load_from_memory(a.bytes, static_cast<int>(a.length), &w, &h, &c, 0);
        // Anything but RGB counts as four bytes a pixel. A grey picture would then fail the size
        // test and print "NO".
        const int bpp = img.format == PIXELFORMAT_UNCOMPRESSED_R8G8B8 ? 3 : 4;
        // The pointer, size and channel tests come before the memcmp calls, since && stops at the
        // first false one.
        const bool same = ours && ref && img.data && n == static_cast<size_t>(img.width) * img.height * bpp &&
                          c == bpp && std::memcmp(ours, img.data, n) == 0 && std::memcmp(ref, img.data, n) == 0;
        stbi_image_free(ref);
        char dims[32];
        std::snprintf(dims, sizeof dims, "%dx%d %s", img.width, img.height, bpp == 3 ? "RGB" : "RGBA");
        std::printf("%-12s %-15s %-24s %-24s %-24s %-24s %-24s %s\n", a.name, dims, bench::Spread(stb, 1e3, 3).c_str(),
                    bench::Spread(spng, 1e3, 3).c_str(), bench::Spread(spngNoCrc, 1e3, 3).c_str(),
                    bench::Spread(spngRgba, 1e3, 3).c_str(), bench::Spread(load, 1e3, 3).c_str(), same ? "yes" : "NO");
        std::free(ours);
        UnloadImage(img);
        totalStb += stb.median;
        totalSpng += spng.median;
        totalSpngNoCrc += spngNoCrc.median;
        totalSpngRgba += spngRgba.median;
        totalLoad += load.median;
    }
    std::printf("%-12s %-15s %-24.3f %-24.3f %-24.3f %-24.3f %-24.3f\n", "all six", "", totalStb * 1e3, totalSpng * 1e3,
                totalSpngNoCrc * 1e3, totalSpngRgba * 1e3, totalLoad * 1e3);

    std::printf("\n== After decoding: ImageFormat(RGBA8) + ImageColorReplace(BLACK, BLANK), ms ==\n");
    double totalConvert = 0;
    for (const Asset &a : kPictures) {
        Image original = LoadImageFromMemory(".png", a.bytes, static_cast<int>(a.length));
        std::vector<double> fmt, key;
        for (int i = 0; i < reps; i++) {
            // This copies only the struct, so the pixel pointer is still shared with original. The
            // new buffer below gives each run its own unconverted pixels, which ImageFormat may
            // replace and UnloadImage free.
            Image img = original;
            const size_t bytes = static_cast<size_t>(original.width) * original.height *
                                 (original.format == PIXELFORMAT_UNCOMPRESSED_R8G8B8 ? 3 : 4);
            img.data = std::malloc(bytes);
            std::memcpy(img.data, original.data, bytes);
            const double t0 = bench::Now();
            // Conversion comes first because RGB pixels have no alpha byte for the transparent
            // BLANK to use. A picture already in RGBA8 leaves nothing to convert, so its figure is
            // close to zero.
            ImageFormat(&img, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8);
            const double t1 = bench::Now();
            ImageColorReplace(&img, BLACK, BLANK);
            const double t2 = bench::Now();
            fmt.push_back(t1 - t0);
            key.push_back(t2 - t1);
            UnloadImage(img);
        }
        // A plain byte loop, the floor for ImageFormat's own byte path.
        std::vector<double> bytes;
        // Only RGB pictures take this path; for the others the vector stays empty and the print
        // below skips the column.
        if (original.format == PIXELFORMAT_UNCOMPRESSED_R8G8B8) {
            for (int i = 0; i < reps; i++) {
                const double t0 = bench::Now();
                const size_t n = static_cast<size_t>(original.width) * original.height;
                auto *out = static_cast<unsigned char *>(std::malloc(n * 4));
                const auto *in = static_cast<const unsigned char *>(original.data);
                // Pixel 2, for instance, reads bytes 6 to 8 and writes 8 to 10, then sets byte 11
                // to opaque.
                for (size_t p = 0; p < n; p++) {
                    out[4 * p] = in[3 * p];
                    out[4 * p + 1] = in[3 * p + 1];
                    out[4 * p + 2] = in[3 * p + 2];
                    out[4 * p + 3] = 255;
                }
                // The sample is taken before the free, so it covers the allocation and the loop
                // only.
                bytes.push_back(bench::Now() - t0);
                std::free(out);
            }
        }
        UnloadImage(original);
        const bench::Summary f = bench::Summarise(fmt), k = bench::Summarise(key);
        std::printf("%-12s ImageFormat %-24s ImageColorReplace %-24s", a.name, bench::Spread(f, 1e3, 3).c_str(),
                    bench::Spread(k, 1e3, 3).c_str());
        if (!bytes.empty())
            std::printf(" plain RGB->RGBA byte loop %s", bench::Spread(bench::Summarise(bytes), 1e3, 3).c_str());
        std::printf("\n");
        totalConvert += f.median + k.median;
    }
    std::printf("%-12s %.3f ms\n", "all six", totalConvert * 1e3);

    std::printf("\n== MP3 decoding through libmpg123 (LoadWaveFromMemory), %d runs each, ms ==\n", reps);
    double totalMp3 = 0;
    for (const Asset &a : kSounds) {
        // Lives outside the timed body so that the last run's wave is still there for the figures
        // below. Each run first unloads the wave before it; the first unloads this zeroed one,
        // whose null data is harmless to free.
        Wave w{};
        const bench::Summary s = Time(reps, [&] {
            UnloadWave(w);
            w = LoadWaveFromMemory(".mp3", a.bytes, static_cast<int>(a.length));
        });
        // 88200 frames at 44100 Hz give 2 s; decoded in 0.01 s, that prints as 200x. A zero rate
        // gives 0 s instead of a division by zero.
        const double seconds = w.sampleRate ? static_cast<double>(w.frameCount) / w.sampleRate : 0;
        std::printf("%-12s %6.2f s of %u ch  decode %-24s  %.0fx real time, wave %zu KiB\n", a.name, seconds,
                    w.channels, bench::Spread(s, 1e3, 3).c_str(), s.median > 0 ? seconds / s.median : 0.0,
                    static_cast<size_t>(w.frameCount) * w.channels * 4 / 1024);
        // Frees the wave of the last run, which no later run has unloaded.
        UnloadWave(w);
        totalMp3 += s.median;
    }
    std::printf("%-12s %.3f ms\n", "all three", totalMp3 * 1e3);
    return 0;
}
