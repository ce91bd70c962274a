// The hit marker: a three-colour cartoon burst with hard edges (no anti-aliasing),
// each layer a union of round lobes, plus two tapering streaks on the orange cloud.
#include "pictures.h"

namespace {

struct Disc {
    int x, y, r;
};

constexpr Rgb kOrange{223, 113, 38};
constexpr Rgb kDarkRed{172, 50, 50};
constexpr Rgb kYellow{251, 242, 54};

constexpr Disc kCloud[] = {
    {500, 470, 300}, {500, 212, 160}, {690, 262, 158}, {772, 446, 150}, {712, 650, 166},
    {498, 716, 162}, {300, 676, 158}, {300, 468, 150}, {306, 276, 150},
};
constexpr Disc kBlob[] = {
    {502, 478, 200}, {402, 334, 128}, {612, 322, 116}, {651, 482, 105},
    {602, 642, 110}, {402, 632, 120}, {349, 472, 100},
};
constexpr Disc kCore[] = {
    {494, 494, 112}, {436, 398, 62}, {560, 404, 60}, {596, 500, 44},
    {566, 584, 68},  {470, 606, 46}, {414, 578, 66}, {384, 480, 38},
};

template <size_t n> bool InLobes(const Disc (&lobes)[n], int x, int y) {
    for (const Disc &d : lobes) {
        const int dx = x - d.x, dy = y - d.y;
        if (dx * dx + dy * dy <= d.r * d.r) return true;
    }
    return false;
}

// A streak from a (width wa) to b (width wb), tapering linearly along its length.
bool InStreak(int x, int y, int ax, int ay, int bx, int by, int wa, int wb) {
    const __int128 ux = bx - ax, uy = by - ay, px = x - ax, py = y - ay;
    const __int128 len2 = ux * ux + uy * uy, dot = px * ux + py * uy;
    if (dot < 0 || dot > len2) return false;
    const __int128 cross = px * uy - py * ux;
    const __int128 w = wa * len2 + (wb - wa) * dot;  // half width × len2
    return cross * cross * len2 <= w * w;
}

}  // namespace

Canvas DrawTiro() {
    Canvas c(1024, 1024, 4);
    for (int y = 0; y < 1024; y++)
        for (int x = 0; x < 1024; x++) {
            if (InLobes(kCore, x, y))
                c.put(x, y, kYellow);
            else if (InLobes(kBlob, x, y))
                c.put(x, y, kDarkRed);
            else if (InLobes(kCloud, x, y) || InStreak(x, y, 250, 720, 64, 920, 34, 3) ||
                     InStreak(x, y, 800, 500, 980, 540, 30, 3))
                c.put(x, y, kOrange);
        }
    return c;
}
