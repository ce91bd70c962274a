// Writes game_screen.py, what the game shows on its picture as the page tests read it: the same
// facts the C++ tests take from tests/support/game_screen.h (the game's own layout and its embedded
// weapon picture), so that no Python test types them again.
//   write_game_screen <output.py>
#include "game_screen.h"

#include <cstdio>
#include <iterator>
#include <fstream>
#include <string>

namespace {

// Gives a Python tuple such as (255, 0, 0), without the alpha. to_string promotes each unsigned
// char to int, so a channel comes out as digits, not as a character.
std::string Rgb(Color c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}
std::string Pair(int a, int b) { return "(" + std::to_string(a) + ", " + std::to_string(b) + ")"; }

}  // namespace

// The whole text is built in memory and the file opened last, so a failed weapon check leaves an
// earlier output as it was. Returns 2 for wrong arguments, 1 for a failure.
int main(int argc, char **argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output.py>\n", argv[0]);
        return 2;
    }
    SetTraceLogLevel(LOG_WARNING);
    std::string out = "\"\"\"What the game shows on its picture, in game pixels: written by the build "
                      "(tests/web/write_game_screen.cpp)\nfrom the game's own layout and pictures, as "
                      "tests/support/game_screen.h has them. Not to be edited.\"\"\"\n";
    out += "PICTURE = " + Pair(kPictureWidth, kPictureHeight) + "\n";
    out += "# The title's logo (lit cells are '1'), its grid's top left corner, pitch and cell side.\n";
    out += "LOGO = [\n";
    // One quoted string per row, so LOGO[i][j] in Python is the same cell as kLogo[i][j] here;
    // Python accepts the comma after the last row.
    for (int i = 0; i < kLogoRows; i++) out += "    '" + std::string(kLogo[i]) + "',\n";
    out += "]\n";
    out += "LOGO_AT = " + Pair(kLogoAt.x, kLogoAt.y) + "\n";
    out += "LOGO_PITCH = " + std::to_string(kLogoPitch) + "\n";
    out += "LOGO_CELL = " + std::to_string(kLogoCell) + "\n";
    out += "REFLECTION_TOP = " + std::to_string(kReflectionTop) + "  # where the logo's reflection starts\n";
    out += "# The crosshair: where, and its colour.\n";
    out += "CROSSHAIR_AT = " + Pair(kCrosshairAt.x, kCrosshairAt.y) + "\n";
    out += "CROSSHAIR = " + Rgb(kCrosshair) + "\n";
    out += "# The weapon's colours, and its top at rest as weapon_top reads it from a play frame.\n";
    out += "WEAPON = {";
    // Inside braces these tuples make a Python set, so a repeated colour counts once; the comma
    // goes before each item except the first.
    for (size_t k = 0; k < std::size(kWeaponColours); k++) out += (k ? ", " : "") + Rgb(kWeaponColours[k]);
    out += "}\n";
    const int atRest = WeaponAtRest();
    // Only a row inside the picture, 0 to kPictureHeight - 1, may reach the Python tests.
    if (atRest < 0 || atRest >= kPictureHeight) {
        std::fprintf(stderr, "write_game_screen: no weapon in the embedded weapon picture\n");
        return 1;
    }
    out += "WEAPON_AT_REST = " + std::to_string(atRest) + "\n";

    std::ofstream file(argv[1], std::ios::binary);
    file << out;
    // Closing flushes the buffer, so the one check below catches a failed open, write or flush.
    file.close();
    if (!file) {
        std::fprintf(stderr, "write_game_screen: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
