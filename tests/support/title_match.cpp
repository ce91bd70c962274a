#include "title_match.h"

#include "game_screen.h"
#include "raylib.h"
#include "shell.h"
#include "titulo.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace fs = std::filesystem;

namespace {

int DifferentPixels(const Picture &a, const Picture &b) {
    int n = 0;
    for (int y = 0; y < a.height; y++)
        for (int x = 0; x < a.width; x++) n += ktest::SameRgb(a.At(x, y), b.At(x, y)) ? 0 : 1;
    return n;
}

}  // namespace

TitleMatch MatchTitleFrame(const Picture &shot, double boundSeconds) {
    TitleMatch match;
    if (shot.width != kPictureWidth || shot.height != kPictureHeight) {
        match.failure = "the picture is not 800x450";
        return match;
    }
    // Every lit column's green follows the wave, so every time at which the columns' greens match
    // is a candidate (a few in each π s, over which the wave and the prompt's pulse repeat).
    std::vector<int> litColumns;
    std::vector<int> greens;
    for (int j = 0; j < kLogoColumns; j++)
        for (int i = 0; i < kLogoRows; i++)
            if (kLogo[i][j] == '1') {
                litColumns.push_back(j);
                greens.push_back(shot.At(LogoCellX(j), LogoCellY(i)).g);
                break;
            }
    // Within such a run, the prompt's fade and a column's outline (drawn where the wave is above
    // 0.7) may still change: one candidate for each distinct look, from the middle of its stretch.
    std::vector<float> candidates;
    constexpr double kStep = 2e-5;  // seconds: much shorter than any stretch of one look
    const long steps = static_cast<long>((boundSeconds + 1.0) / kStep);
    auto look = [&](float t) {
        long key = Fade(GREEN, PulsoDoConvite(t)).a;
        for (size_t k = 0; k < litColumns.size(); k++) key = key * 2 + (OndaDaColuna(t, litColumns[k]) > 0.7f);
        return key;
    };
    long stretchStart = -1, stretchLook = 0;
    for (long i = 0; i <= steps; i++) {
        const float t = static_cast<float>(i * kStep);
        bool same = i < steps;
        for (size_t k = 0; k < litColumns.size() && same; k++)
            same = VerdeDaOnda(OndaDaColuna(t, litColumns[k])) == greens[k];
        const long key = same ? look(t) : -1;
        if (stretchStart >= 0 && key != stretchLook) {
            candidates.push_back(static_cast<float>((stretchStart + i - 1) / 2 * kStep));
            stretchStart = -1;
        }
        if (same && stretchStart < 0) {
            stretchStart = i;
            stretchLook = key;
        }
    }
    match.candidates = candidates.size();
    if (candidates.empty()) {
        match.failure = "no time gives the logo's greens";
        return match;
    }
    if (candidates.size() > 3000) {
        match.failure = "the logo's greens match almost any time";
        return match;
    }

    // This build draws each candidate frame.
    char pattern[] = "/tmp/kize-title-XXXXXX";
    if (!mkdtemp(pattern)) {
        match.failure = "no folder for the frames";
        return match;
    }
    const fs::path out = pattern;
    std::string command = std::string(KIZE_TITLE_FRAME) + " '" + (out / "frame").string() + "'";
    char number[32];
    for (float t : candidates) {
        std::snprintf(number, sizeof number, " %.9g", static_cast<double>(t));
        command += number;
    }
    if (ktest::Shell(command) != 0) {
        match.failure = "failed: " + command;
    } else {
        match.fewest = 800 * 450;
        for (size_t i = 0; i < candidates.size(); i++) {
            auto ours = ktest::LoadPixels((out / ("frame" + std::to_string(i) + ".png")).string());
            if (!ours) {
                match.fewest = -1;
                match.failure = "title_frame wrote no frame " + std::to_string(i);
                break;
            }
            const int n = DifferentPixels(shot, *ours);
            match.most = std::max(match.most, n);
            if (n < match.fewest) {
                match.fewest = n;
                match.time = candidates[i];
            }
        }
    }
    std::error_code ec;
    fs::remove_all(out, ec);
    return match;
}
