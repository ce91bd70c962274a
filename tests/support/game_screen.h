// What the real game shows and plays, as the tests of its binary read it (e2e, the Windows build):
// its colours and the logo's layout in game pixels, the weapon's top, and the sound file SDL's
// disk audio driver writes.
#pragma once

#include "files.h"
#include "game_process.h"
#include "shell.h"
#include "x_driver.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <string>
#include <vector>

inline bool IsBlack(Color p) { return p.r == 0 && p.g == 0 && p.b == 0; }
inline bool Is(Color p, int r, int g, int b) { return p.r == r && p.g == g && p.b == b; }

// The title's logo: lit cells are '1', on a grid of 15 px from (183, 105).
inline const char *const kLogo[5] = {
    "1   1   11111   11111   11111", "1  1      1        1    1    ", "111       1       1     1111 ",
    "1  1      1      1      1    ", "1   1   11111   11111   11111",
};

// The weapon's three colours; the first of them met going down the centre column is its top.
inline bool IsWeapon(Color p) { return Is(p, 69, 40, 60) || Is(p, 89, 86, 82) || Is(p, 43, 41, 39); }
inline int WeaponTop(const Picture &picture) {
    for (int y = 232; y < picture.height; y++)
        for (int x = 380; x <= 420; x++)
            if (IsWeapon(picture.At(x, y))) return y;
    return picture.height;
}

// SDL's disk audio driver, writing the mixed sound into `file` (in the game's working directory).
inline std::map<std::string, std::string> DiskAudio(const std::filesystem::path &file) {
    return {{"SDL_AUDIODRIVER", "disk"}, {"SDL_DISKAUDIOFILE", file.string()}};
}
inline std::vector<unsigned char> ReadAll(const std::filesystem::path &file) { return ktest::ReadFile(file); }
inline bool AllZero(const std::vector<unsigned char> &bytes) {
    for (unsigned char b : bytes)
        if (b != 0) return false;
    return true;
}

// The inside of a window as the X server has it: size and place on the screen.
using ktest::AreaOfWindow;
using ktest::WindowArea;
