/*
 * Turns the pictures and GIFs the game wrote into values tests can compare, and writes shell
 * scripts that start it.
 */
#include "hostile.h"

#include "frames.h"
#include "gif_file.h"

#include <fstream>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

int LivesShown(const Picture &picture) {
    // 64-pixel icons, 20 px from the left and bottom edges, 10 px apart.
    int lives = 0;
    for (int i = 0; i < 5; i++) {
        // The fifth slot spans x 316 to 379; only x is clipped, so the picture must be at least 84
        // pixels high.
        const int x0 = 20 + 74 * i, y0 = picture.height - 20 - 64;
        int red = 0;
        for (int y = y0; y < y0 + 64; y++)
            for (int x = x0; x < x0 + 64 && x < picture.width; x++) {
                const Color p = picture.At(x, y);
                red += p.r > 150 && p.g < 90 && p.b < 90;
            }
        // Over 400 of the slot's 4096 pixels must be red, so a few stray ones add no life.
        if (red > 400) lives++;
    }
    return lives;
}

std::optional<std::vector<int>> GifDelays(const fs::path &file) {
    const std::optional<ktest::GifFile> gif = ktest::ReadGif(file);
    if (!gif) return std::nullopt;
    std::vector<int> delays;
    // A frame without a delay gives 0, keeping one entry per frame.
    for (const ktest::GifFrame &frame : gif->frames) delays.push_back(frame.delayCs.value_or(0));
    return delays;
}

fs::path Script(const fs::path &dir, const std::string &body) {
    static int made = 0;
    const fs::path file = dir / ("run" + std::to_string(made++) + ".sh");
    // The temporary stream closes with this statement, so the script is complete before anyone
    // runs it.
    std::ofstream(file) << "#!/bin/sh\nKIZE='" << KIZE_BINARY << "'\n" << body << "\n";
    fs::permissions(file, fs::perms::owner_all, fs::perm_options::add);
    return file;
}

std::optional<Picture> WaitForPicture(const fs::path &file, std::chrono::seconds deadline) {
    std::optional<Picture> picture;
    // Each try overwrites the picture, so running out of time returns nullopt.
    ktest::WaitUntil([&] { return (picture = ktest::LoadPixels(file.string())).has_value(); }, deadline, 20ms);
    return picture;
}
