// The skull, drawn as pixel art: a 128×128 grid of "art pixels", each an 8×8 block of
// the 1024×1024 picture. The shape is built once as a map of cells (bone, line, hole,
// glow) from integer ellipse and line tests, then painted red for the ordinary enemy
// and lime for the boss. Coordinates inside the grid are measured in half art pixels
// from the vertical centre line, so the skull is mirror-symmetric by construction.
#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>

#include "pictures.h"

namespace {

constexpr int N = 128;  // art grid
constexpr int S = 8;    // image pixels per art pixel

enum Cell : uint8_t { Empty, Glow, Line, Bone, Tooth, Hole };

struct Map {
    std::array<std::array<Cell, N>, N> cell{};
    std::array<std::array<uint8_t, N>, N> shade{};  // 0 lit … 3 deepest (bone and teeth)
    Cell at(int i, int j) const { return (i < 0 || j < 0 || i >= N || j >= N) ? Empty : cell[j][i]; }
};

// Half-unit coordinates of the centre of art pixel (i, j): u = distance from the centre
// line (1, 3, 5, …), v = 2j + 1.
int HalfU(int i) { return i >= N / 2 ? 2 * (i - N / 2) + 1 : 2 * (N / 2 - 1 - i) + 1; }
int HalfV(int j) { return 2 * j + 1; }
// Column offset from the centre line in whole art pixels (0 for the two centre columns).
int Dx(int i) { return i >= N / 2 ? i - N / 2 : N / 2 - 1 - i; }

// Point (u, v) inside the ellipse with centre (cu, cv) and radii (ru, rv), all in half units.
bool InEllipse(int64_t u, int64_t v, int64_t cu, int64_t cv, int64_t ru, int64_t rv) {
    const int64_t du = u - cu, dv = v - cv;
    return du * du * rv * rv + dv * dv * ru * ru <= ru * ru * rv * rv;
}

// Same for the squarer curve |x|⁴ + |y|⁴ ≤ 1 (the chin).
bool InSuperEllipse(int64_t u, int64_t v, int64_t cu, int64_t cv, int64_t ru, int64_t rv) {
    const int64_t du = u - cu, dv = v - cv;
    const int64_t a = du * du * rv * rv, b = dv * dv * ru * ru, r = ru * ru * rv * rv;
    // a² + b² ≤ r², scaled down to stay within 64 bits.
    return (a / 1024) * (a / 1024) + (b / 1024) * (b / 1024) <= (r / 1024) * (r / 1024);
}

// Row (in art pixels) where the eye hole starts, below the angled brow: low at the
// nose, high at the temple, so the brows frown.
int EyeTop(int dx) { return 47 - (dx - 6) * 4 / 10; }

bool InSilhouette(int i, int j) {
    const int u = HalfU(i), v = HalfV(j);
    if (InEllipse(u, v, 0, 2 * 40, 2 * 36, 2 * 35)) return true;                        // cranium
    if (InEllipse(u, v, 2 * 25, 2 * 57, 2 * 11, 2 * 8)) return true;                    // cheekbones
    if (j >= 50 && j <= 106 && 2 * Dx(i) + 1 <= 58 - (v - 125) * 10 / 88) return true;  // jaw
    return InSuperEllipse(u, v, 0, 2 * 104, 2 * 25, 2 * 17 + 1);                        // chin
}

bool InEye(int i, int j) {
    return j >= EyeTop(Dx(i)) && InEllipse(HalfU(i), HalfV(j), 2 * 16 + 1, 2 * 52 + 1, 2 * 10, 2 * 8);
}

// Two lobes that meet under a pointed top, parted at the bottom by a thin septum.
bool InNose(int i, int j) {
    const int u = HalfU(i), v = HalfV(j), dx = Dx(i);
    if (dx == 0 && j >= 68) return false;
    if (InEllipse(u, v, 2 * 3 + 1, 2 * 67, 2 * 3 + 1, 2 * 4 + 1)) return true;
    // Triangle from the apex (0, 58) widening to dx 5 at row 65.
    return j >= 58 && j <= 66 && 7 * dx <= 5 * (j - 58);
}

// The long teeth run from the upper jaw's curved edge down to the chin, in two staggered
// rows that meet at the bite line. Gap columns are counted from the centre line.
int TeethTop(int dx) { return 75 + dx * dx / 60; }
int BiteLine(int dx) { return 99 + dx * dx / 80; }
bool UpperGap(int dx) { return dx == 3 || dx == 9 || dx == 15 || dx == 21; }
bool LowerGap(int dx) { return dx == 0 || dx == 6 || dx == 12 || dx == 18; }
bool InTeeth(int i, int j) {
    const int dx = Dx(i);
    return j < BiteLine(dx) ? dx <= 21 && j >= TeethTop(dx) : dx <= 18;
}
bool ToothGap(int i, int j) { return j < BiteLine(Dx(i)) ? UpperGap(Dx(i)) : LowerGap(Dx(i)); }

int ISqrt(int64_t n) {
    int64_t r = 0;
    while ((r + 1) * (r + 1) <= n) r++;
    return int(r);
}

// Smallest squared distance (art px²) from (i, j) to a cell for which `hit` holds,
// searched within `radius`; radius² when there is none.
template <typename Hit> int Nearest2(int i, int j, int radius, Hit hit) {
    int best = radius * radius;
    for (int b = j - radius; b <= j + radius; b++)
        for (int a = i - radius; a <= i + radius; a++) {
            const int d2 = (a - i) * (a - i) + (b - j) * (b - j);
            if (d2 < best && hit(a, b)) best = d2;
        }
    return best;
}

// Surface height of the bone, in 1/16 art px: a rounded dome falling off towards the
// silhouette, sunk around the eye and nose holes, raised along the brows and cheekbones.
int Height(const bool (&solid)[N][N], const Map &m, int i, int j) {
    if (i < 0 || j < 0 || i >= N || j >= N || !solid[j][i]) return 0;
    if (m.cell[j][i] == Hole) return 0;
    constexpr int R = 20 * 16, Rs = 4 * 16;
    auto outside = [&](int a, int b) { return a < 0 || b < 0 || a >= N || b >= N || !solid[b][a]; };
    auto hole = [&](int a, int b) { return a >= 0 && b >= 0 && a < N && b < N && m.cell[b][a] == Hole; };
    const int dOut = std::min(ISqrt(int64_t(Nearest2(i, j, 20, outside)) * 256), R);
    int h = ISqrt(int64_t(R) * R - int64_t(R - dOut) * (R - dOut));
    const int dHole = std::min(ISqrt(int64_t(Nearest2(i, j, 4, hole)) * 256), Rs);
    h -= (Rs - dHole) * (Rs - dHole) / Rs * 2;
    const int dx = Dx(i), brow = j - (EyeTop(dx) - 7);
    if (dx >= 2 && dx <= 28 && brow >= 0 && brow <= 6) h += 16 * std::array{2, 4, 5, 6, 6, 5, 3}[brow];
    if (InEllipse(HalfU(i), HalfV(j), 2 * 25, 2 * 58, 2 * 9, 2 * 6)) h += 40;
    return h;
}

Map BuildMap(int glowMinTenths, int glowSpanTenths, uint64_t glowSeed, int glowTop, int glowBottom) {
    Map m;
    static bool solid[N][N];
    for (int j = 0; j < N; j++)
        for (int i = 0; i < N; i++) solid[j][i] = InSilhouette(i, j);

    for (int j = 0; j < N; j++)
        for (int i = 0; i < N; i++) {
            if (!solid[j][i]) continue;
            m.cell[j][i] = (InEye(i, j) || InNose(i, j)) ? Hole : InTeeth(i, j) ? Tooth : Bone;
        }

    // Light from the upper left, falling on the height field; four tones, ordered dither.
    static int height[N][N];
    for (int j = 0; j < N; j++)
        for (int i = 0; i < N; i++) height[j][i] = Height(solid, m, i, j);
    auto h = [&](int i, int j) { return (i < 0 || j < 0 || i >= N || j >= N) ? 0 : height[j][i]; };
    constexpr int Lx = -9, Ly = -12, Lz = 20, Llen = 25;
    constexpr int kDither[2][2] = {{-7, 3}, {7, -3}};
    for (int j = 0; j < N; j++)
        for (int i = 0; i < N; i++) {
            if (m.cell[j][i] != Bone) continue;
            const int gx = h(i + 1, j) - h(i - 1, j), gy = h(i, j + 1) - h(i, j - 1);
            const int64_t dot = -int64_t(Lx) * gx - int64_t(Ly) * gy + int64_t(Lz) * 32;
            const int len = ISqrt(int64_t(gx) * gx + int64_t(gy) * gy + 32 * 32);
            const int light = int(dot * 256 / (int64_t(len) * Llen)) + kDither[j % 2][i % 2];
            m.shade[j][i] = uint8_t(light >= 196 ? 0 : light >= 160 ? 1 : light >= 112 ? 2 : 3);
        }

    // Teeth: each a rounded column, lit on its left, shaded on its right and darker
    // towards the chin and the sides of the jaw.
    for (int j = 0; j < N; j++)
        for (int i = 0; i < N; i++) {
            if (m.cell[j][i] != Tooth) continue;
            const int dx = Dx(i);
            auto same = [&](int a) { return m.at(a, j) == Tooth && !ToothGap(a, j); };
            int left = 0, right = 0;
            while (same(i - left - 1)) left++;
            while (same(i + right + 1)) right++;
            int level = right == 0 ? 2 : left <= 1 ? 0 : 1;
            if (dx >= 13 && level < 3) level++;
            if (j + 3 < N && !solid[j + 3][i] && level < 3) level++;
            m.shade[j][i] = uint8_t(level);
        }

    // Line-work: the outline around the skull and its holes, then the creases.
    auto open = [&](int i, int j) {
        return i < 0 || j < 0 || i >= N || j >= N || !solid[j][i] || m.cell[j][i] == Hole;
    };
    Map lined = m;
    for (int j = 0; j < N; j++)
        for (int i = 0; i < N; i++) {
            if (m.cell[j][i] == Hole || !solid[j][i]) continue;
            const int dx = Dx(i);
            bool line = open(i - 1, j) || open(i + 1, j) || open(i, j - 1) || open(i, j + 1);
            line |= dx >= 3 && dx <= 27 && j == EyeTop(dx) - 8;           // top of the brow ridge
            line |= dx >= 25 && dx <= 31 && j == 61 + (dx - 25) * 2 / 3;  // under the cheekbone
            if (m.cell[j][i] == Tooth) {
                const int bite = BiteLine(dx);
                line |= ToothGap(i, j) || j == TeethTop(dx) || j == bite;  // gaps, gum and bite
                // Rounded ends: the corner cells next to a gap at either end of a row of teeth.
                const bool nearGap = dx > 0 && (ToothGap(i - 1, j) || ToothGap(i + 1, j));
                line |= nearGap && (j == TeethTop(dx) + 1 || j == bite - 1 || j == bite + 1);
            }
            if (line) lined.cell[j][i] = Line;
        }
    m = lined;

    // Glow: every empty cell whose distance from the skull is below a width that
    // wanders slowly around the outline.
    const ValueNoise noise(16, 8, glowSeed);
    for (int j = 0; j < N; j++)
        for (int i = 0; i < N; i++) {
            if (solid[j][i] || j < glowTop || j > glowBottom) continue;                  // rows the glow may fill
            const int width = glowMinTenths + noise.value(i, j) * glowSpanTenths / 255;  // tenths of art px
            const int reach = width / 10 + 1;
            bool lit = false;
            for (int b = j - reach; b <= j + reach && !lit; b++)
                for (int a = i - reach; a <= i + reach && !lit; a++) {
                    if (a < 0 || b < 0 || a >= N || b >= N || !solid[b][a]) continue;
                    lit = 100 * ((a - i) * (a - i) + (b - j) * (b - j)) <= width * width;
                }
            if (lit) m.cell[j][i] = Glow;
        }
    return m;
}

// Pale highlights on the lit side of the cranium and the brow.
constexpr std::array<std::array<int, 2>, 11> kSpecks{{
    {44, 15},
    {45, 15},
    {39, 23},
    {52, 10},
    {36, 31},
    {57, 18},
    {48, 26},
    {70, 11},
    {62, 30},
    {41, 34},
    {33, 24},
}};

struct Palette {
    Rgb line, bone[4], speck, hole, holeTop, glow[2];
};

constexpr Palette kRed{
    {37, 38, 40},    {{204, 42, 53}, {176, 41, 51}, {144, 40, 49}, {112, 33, 42}},
    {238, 200, 190}, {0, 255, 255},
    {0, 190, 206},   {{0, 255, 255}, {0, 255, 251}},
};

constexpr Palette kLime{
    {37, 38, 40},    {{153, 229, 80}, {125, 200, 67}, {98, 164, 57}, {72, 124, 47}},
    {222, 250, 180}, {0, 255, 255},
    {0, 190, 206},   {{0, 255, 255}, {0, 255, 251}},
};

void Paint(Canvas &c, const Map &m, const Palette &p, uint64_t glowSeed) {
    Rng rng(glowSeed);
    for (int j = 0; j < N; j++)
        for (int i = 0; i < N; i++) {
            switch (m.cell[j][i]) {
                case Empty: break;
                case Glow: c.block(i, j, S, p.glow[rng.below(3) == 0]); break;
                case Line: c.block(i, j, S, p.line); break;
                case Bone:
                case Tooth: c.block(i, j, S, p.bone[m.shade[j][i]]); break;
                case Hole: c.block(i, j, S, m.at(i, j - 1) == Line ? p.holeTop : p.hole); break;
            }
        }
    for (auto [i, j] : kSpecks)
        if (m.cell[j][i] == Bone) c.block(i, j, S, p.speck);
    // A glint near the top of every tooth, on its lit side.
    for (int j = 1; j < N; j++)
        for (int i = 1; i < N; i++)
            if (m.cell[j][i] == Tooth && m.shade[j][i] == 0 && m.at(i - 1, j) == Line && m.at(i - 1, j - 1) == Line &&
                m.at(i, j - 2) == Line && m.at(i, j - 1) == Tooth)
                c.block(i, j, S, p.speck);
}

}  // namespace

Canvas DrawInimigo() {
    const Map m = BuildMap(13, 30, 11, 4, 122);
    Canvas c(N * S, N * S, 3);
    Paint(c, m, kRed, 11);
    return c;
}

namespace {

constexpr Rgb kCrack{126, 22, 34};
constexpr Rgb kStroke{204, 42, 53};

// A crack wanders down from a start cell, one art pixel a step, over bone only.
void Crack(Canvas &c, const Map &m, Rng &rng, int i, int j, int steps) {
    for (int s = 0; s < steps; s++) {
        if (m.at(i, j) == Bone) c.block(i, j, S, kCrack);
        j += rng.below(3) == 0 ? 0 : 1;
        i += rng.below(3) - 1;
    }
}

}  // namespace

Canvas DrawBoss() {
    const Map m = BuildMap(25, 85, 23, 3, 126);
    Canvas c(N * S, N * S, 4);
    Paint(c, m, kLime, 23);

    Rng rng(2024);
    const int starts[][3] = {{50, 8, 16}, {74, 9, 20}, {38, 22, 14}, {86, 26, 12}, {60, 30, 10}, {31, 40, 9}};
    for (const auto &s : starts) Crack(c, m, rng, s[0], s[1], s[2]);
    for (int n = 0; n < 40; n++) {  // speckles over the cranium
        const int i = 30 + rng.below(68), j = 8 + rng.below(42);
        if (m.at(i, j) == Bone) c.block(i, j, S, kCrack);
    }
    // Red strokes: tear streaks under the eyes and bars beside the teeth.
    for (int j = 0; j < N; j++)
        for (int i = 0; i < N; i++) {
            const int dx = Dx(i);
            const bool tear = (dx == 12 || dx == 17 || dx == 21) && j >= 61 && j <= 62 + dx / 2;
            const bool bar = (dx == 22 || dx == 23) && j >= 80 && j <= 104;
            if ((tear || bar) && m.at(i, j) == Bone) c.block(i, j, S, kStroke);
        }
    // A thin pure black crack in a tooth. Pure black is the game's transparent key, so
    // in play these pixels show through; it must stay off the line-work.
    for (int k = 0; k <= 20; k++) {
        const int x = 650 - k * 15 / 20, y = 893 + k * 52 / 20;
        const Cell under = m.at(x / S, y / S);
        if (under != Tooth && under != Bone) throw std::logic_error("the boss's black crack left the teeth");
        uint8_t *px = c.at(x, y);
        px[0] = px[1] = px[2] = 0;
        px[3] = 255;
    }
    return c;
}
