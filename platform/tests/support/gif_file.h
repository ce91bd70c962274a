// An animated GIF read back with giflib, frame by frame, for tests of what a recording wrote.
#pragma once

#include "pixels.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace ktest {

struct GifFrame {
    Pixels pixels;               // the frame's own rectangle, through its palette (or the global one)
    std::optional<int> delayCs;  // from its graphics control block; none without one
};

struct GifFile {
    int width = 0, height = 0;  // the logical screen
    std::vector<GifFrame> frames;
};

// nullopt when the file cannot be opened or decoded, or a frame has no palette; `failure` then
// says why (giflib's words).
std::optional<GifFile> ReadGif(const std::filesystem::path &file, std::string *failure = nullptr);

}  // namespace ktest
