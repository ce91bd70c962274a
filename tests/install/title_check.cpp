// Checks a screenshot of the title screen: every cell of the KIZE logo lit or dark as the logo
// grid says, lit cells a green of the wave (0, 150..255, 0), one green per column.
//   title_check <picture>     exit 0 when it is the title screen, 1 (with the reasons) if not
#include "game_screen.h"
#include "pixels.h"

#include <cstdio>

int main(int argc, char **argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <picture>\n", argv[0]);
        return 2;
    }
    const auto picture = ktest::LoadPixels(argv[1]);
    if (!picture) {
        std::fprintf(stderr, "title_check: cannot read %s\n", argv[1]);
        return 1;
    }
    if (picture->width != kPictureWidth || picture->height != kPictureHeight) {
        std::fprintf(stderr, "title_check: the picture is %dx%d, not 800x450\n", picture->width, picture->height);
        return 1;
    }
    int faults = 0, lit = 0;
    for (int j = 0; j < kLogoColumns; j++) {
        int columnGreen = -1;
        for (int i = 0; i < kLogoRows; i++) {
            // The middle of the cell: inside its outline, whatever the wave.
            const int x = LogoCellX(j), y = LogoCellY(i);
            const auto p = picture->At(x, y);
            const bool shouldBeLit = kLogo[i][j] == '1';
            bool ok;
            if (shouldBeLit) {
                lit++;
                ok = p.r == 0 && p.b == 0 && p.g >= 150 && (columnGreen < 0 || p.g == columnGreen);
                columnGreen = p.g;
            } else {
                ok = p.r == 0 && p.g == 0 && p.b == 0;
            }
            if (!ok) {
                std::fprintf(stderr, "title_check: cell row %d column %d at (%d,%d) is (%d,%d,%d), should be %s\n", i,
                             j, x, y, p.r, p.g, p.b, shouldBeLit ? "lit green, the column's green" : "black");
                faults++;
            }
        }
    }
    if (faults == 0)
        std::printf("title_check: the %d lit and %d dark logo cells are right\n", lit, kLogoRows * kLogoColumns - lit);
    return faults == 0 ? 0 : 1;
}
