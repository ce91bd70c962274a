// What the real game shows and plays, as the tests of its binary read it (e2e, the Windows build,
// the page tests through the module tests/web/write_game_screen.cpp writes from this file): the
// logo, its grid, the crosshair and the weapon at rest, all from the game's own layout (titulo.h,
// hud.h) and its embedded weapon picture; its colours; and the sound file SDL's disk audio
// driver writes.
#pragma once

#include "assets.h"
#include "files.h"
#include "game_process.h"
#include "hud.h"
#include "shell.h"
#include "titulo.h"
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

// The game's picture, pixels, as main draws it; a window of another size shows it scaled.
inline constexpr int kPictureWidth = 800, kPictureHeight = 450;

// The title's logo (lit cells are '1'), its grid's top left corner, pitch and cell side.
inline constexpr const char *const *kLogo = LOGO;
inline constexpr int kLogoRows = LINHAS_LOGO, kLogoColumns = COLUNAS_LOGO;
inline constexpr PontoTela kLogoAt = InicioDoLogo(kPictureWidth, kPictureHeight);
inline constexpr int kLogoPitch = TAMANHO_BLOCO, kLogoCell = LADO_CELULA;
// The middle of logo cell (row, column), in game pixels.
inline constexpr int LogoCellX(int column) { return kLogoAt.x + column * kLogoPitch + kLogoCell / 2; }
inline constexpr int LogoCellY(int row) { return kLogoAt.y + row * kLogoPitch + kLogoCell / 2; }
// The top of the reflection, where its highest row (the logo's bottom row) starts.
inline constexpr int kReflectionTop = kLogoAt.y + DESCIDA_REFLEXO;

// Whether `p` shows the title: its first logo cell lit, at whatever scale the picture is shown
// (the window's width over the game's).
inline bool ShowsLogo(const Picture &p) {
    const double scale = p.width / double(kPictureWidth);
    return p.At(static_cast<int>(LogoCellX(0) * scale), static_cast<int>(LogoCellY(0) * scale)).g >= 150;
}

// The crosshair: where and in what colour.
inline constexpr PontoTela kCrosshairAt = CentroDaMira(kPictureWidth, kPictureHeight);
inline constexpr Color kCrosshair = COR_MIRA;
// Whether `p`, an 800×450 picture, is a play frame: the crosshair at the centre.
inline bool ShowsCrosshair(const Picture &p) {
    return ktest::SameRgb(p.At(kCrosshairAt.x, kCrosshairAt.y), kCrosshair);
}

// The weapon's three colours; the first of them met going down the centre columns is its top.
inline constexpr Color kWeaponColours[] = {{69, 40, 60, 255}, {89, 86, 82, 255}, {43, 41, 39, 255}};
inline bool IsWeapon(Color p) {
    for (Color c : kWeaponColours)
        if (ktest::SameRgb(p, c)) return true;
    return false;
}
inline int WeaponTop(const Picture &picture) {
    for (int y = 232; y < picture.height; y++)
        for (int x = 380; x <= 420; x++)
            if (IsWeapon(picture.At(x, y))) return y;
    return picture.height;
}
// WeaponTop of a play frame with no shot cooldown left: the embedded weapon picture placed and
// enlarged where the game draws it at rest.
inline int WeaponAtRest() {
    Image weapon = LoadImageFromMemory(".png", arma_png, static_cast<int>(arma_png_len));
    if (weapon.data == nullptr) return -1;
    ImageFormat(&weapon, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8);
    const Vector2 at = PosicaoDaArma(kPictureWidth, kPictureHeight, weapon.width, weapon.height, 0);
    const int scale = static_cast<int>(ESCALA_ARMA);
    const Color *texels = static_cast<const Color *>(weapon.data);
    Picture frame(kPictureWidth, kPictureHeight);
    for (int y = 0; y < weapon.height * scale; y++)
        for (int x = 0; x < weapon.width * scale; x++) {
            const int fx = static_cast<int>(at.x) + x, fy = static_cast<int>(at.y) + y;
            if (fx >= 0 && fx < frame.width && fy >= 0 && fy < frame.height)
                frame.Set(fx, fy, texels[(y / scale) * weapon.width + x / scale]);
        }
    UnloadImage(weapon);
    return WeaponTop(frame);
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
