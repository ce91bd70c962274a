// The floor: a 32×32 stone mottle of mid grey, short plum-black streaks and blocks, and
// light beige specks, each pixel's shade jittered a little so the stone looks grainy.
// No pixel is pure black: the game would make it transparent.
#include <algorithm>

#include "pictures.h"

namespace {

enum Kind { Grey, Dark, Speck };

Rgb Jitter(Rgb base, Rgb floor, Rng &rng, int spread) {
    const int light = rng.below(2 * spread + 1) - spread;
    auto ch = [&](int v, int lo) { return uint8_t(std::clamp(v + light + rng.below(3) - 1, lo, 255)); };
    return {ch(base.r, floor.r), ch(base.g, floor.g), ch(base.b, floor.b)};
}

}  // namespace

Canvas DrawChao() {
    constexpr int W = 32;
    Rng rng(31337);
    Kind kind[W][W];
    for (auto &row : kind)
        for (Kind &k : row) k = Grey;

    auto count = [&](Kind want) {
        int n = 0;
        for (auto &row : kind)
            for (Kind k : row) n += k == want;
        return n;
    };
    // Dark streaks (mostly horizontal, 2–5 long) and small blocks up to ~35 %.
    while (count(Dark) < W * W * 35 / 100) {
        const int x = rng.below(W), y = rng.below(W);
        switch (rng.below(4)) {
            case 0:
            case 1:
                for (int i = 0, n = 2 + rng.below(4); i < n; i++) kind[y][(x + i) % W] = Dark;
                break;
            case 2:
                for (int i = 0, n = 2 + rng.below(2); i < n; i++) kind[(y + i) % W][x] = Dark;
                break;
            default:
                for (int j = 0; j < 2; j++)
                    for (int i = 0; i < 2; i++) kind[(y + j) % W][(x + i) % W] = Dark;
        }
    }
    // Beige specks, single pixels or pairs, on the grey, up to ~10 %.
    while (count(Speck) < W * W * 10 / 100) {
        const int x = rng.below(W), y = rng.below(W);
        if (kind[y][x] != Grey) continue;
        kind[y][x] = Speck;
        if (rng.below(3) == 0 && kind[y][(x + 1) % W] == Grey) kind[y][(x + 1) % W] = Speck;
    }

    Canvas c(W, W, 3);
    for (int y = 0; y < W; y++)
        for (int x = 0; x < W; x++) {
            switch (kind[y][x]) {
                case Grey: c.put(x, y, Jitter({90, 91, 93}, {60, 60, 60}, rng, 5)); break;
                case Dark: c.put(x, y, Jitter({45, 32, 40}, {38, 27, 35}, rng, 6)); break;
                case Speck: c.put(x, y, Jitter({139, 135, 108}, {100, 100, 80}, rng, 6)); break;
            }
        }
    return c;
}
