// What the tests of a hostile desktop share: reading the HUD and GIFs the game wrote, starting
// the game through a shell (closed descriptors, another directory), and an X server of their own
// (the platform's harness).
#pragma once

#include "game_process.h"
#include "private_x.h"
#include "shell.h"
#include "x_driver.h"

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// Life icons in the HUD of a play-screen picture (the red chevrons at the bottom left).
int LivesShown(const Picture &picture);

// The frame delays of a GIF file, in centiseconds; nullopt if it is not a readable GIF.
std::optional<std::vector<int>> GifDelays(const std::filesystem::path &file);

// An executable shell script in `dir` that runs `body` (which may name the game as "$KIZE").
std::filesystem::path Script(const std::filesystem::path &dir, const std::string &body);

// Waits until a picture file exists and decodes whole (the game may still be writing it); the
// deadline only guards against a hang.
std::optional<Picture> WaitForPicture(const std::filesystem::path &file,
                                      std::chrono::seconds deadline = std::chrono::seconds(60));

using ktest::PrivateX;  // for a test that stops the X server under the game
using ktest::WindowPid;
