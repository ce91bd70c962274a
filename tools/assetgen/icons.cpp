// The two small HUD pictures, drawn pixel by pixel on 64×64 RGBA.
#include "pictures.h"

namespace {

constexpr Rgb kPlum{69, 40, 60};
constexpr Rgb kGrey{89, 86, 82};
constexpr Rgb kDarkGrey{43, 41, 39};
constexpr Rgb kRed{172, 50, 50};

void Row(Canvas &c, int y, int x0, int x1, Rgb col) {
    for (int x = x0; x <= x1; x++) c.put(x, y, col);
}

}  // namespace

// The weapon from behind: a plum body narrowing towards the bottom, a grey slide with
// bevelled upper corners, and a dark sight knob on top. Centre column 31.
Canvas DrawArma() {
    Canvas c(64, 64, 4);
    // Body rows 39–62: 29 px wide, one pixel less at each side every five rows, 21 at the bottom.
    for (int y = 39; y <= 62; y++) {
        const int inset = (y - 39) / 5;
        Row(c, y, 17 + inset, 45 - inset, kPlum);
    }
    // Slide rows 28–38: 29 px wide, upper corners cut at 45°.
    for (int y = 28; y <= 38; y++) {
        const int cut = y < 31 ? 31 - y : 0;
        Row(c, y, 17 + cut, 45 - cut, kGrey);
    }
    // Knob rows 26–29, over the slide's top.
    Row(c, 26, 29, 33, kDarkGrey);
    for (int y = 27; y <= 29; y++) Row(c, y, 28, 34, kDarkGrey);
    return c;
}

// The life icon: a wide arrowhead pointing down, its upper corners at (3, 7) and (60, 7),
// its top edge dipping to a notch at row 17 and its tip at columns 31–32 of row 62, with
// a one-pixel plum outline. Mirror-symmetric about the line between columns 31 and 32.
Canvas DrawVida() {
    Canvas c(64, 64, 4);
    auto inside = [](int x, int y) {
        if (x < 0 || x > 63 || y < 0 || y > 62) return false;
        const int d = x < 32 ? x : 63 - x;  // columns from the nearer side, 0 … 31
        if (d < 3) return false;
        const bool belowTop = 28 * (y - 7) >= 10 * (d - 3);    // (3, 7) → (31, 17)
        const bool insideSide = 55 * (d - 3) >= 28 * (y - 7);  // (3, 7) → (31, 62)
        return belowTop && insideSide;
    };
    for (int y = 0; y < 64; y++)
        for (int x = 0; x < 64; x++) {
            if (!inside(x, y)) continue;
            const bool edge = !inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1);
            c.put(x, y, edge ? kPlum : kRed);
        }
    return c;
}
