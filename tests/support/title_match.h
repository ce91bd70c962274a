// A title screen another build drew (the Windows exe, the game on OpenGL ES, the arm64 build)
// held against this build's own picture of the same frame. The frame's time is read off the
// logo's wave; every time that gives the logo's greens is drawn here (title_frame), and the
// closest of those pictures must be the very same one.
#pragma once

#include "game_process.h"

#include <cstddef>
#include <string>

struct TitleMatch {
    int fewest = -1;  // pixels that differ from the closest candidate; -1: it could not be tried
    int most = 0;     // ... from the farthest
    float time = 0;   // seconds: the closest candidate's
    size_t candidates = 0;
    std::string failure;  // why it could not be tried
};

// `shot` is an 800×450 screenshot of a title frame drawn at most `boundSeconds` after the game started.
TitleMatch MatchTitleFrame(const Picture &shot, double boundSeconds);
