// The window at the display's scale on X11, with the real binary: the Xft.dpi resource (set with
// xrdb, as GNOME and KDE set it from their scaling setting) decides the size the game opens at,
// centred on the screen, within the screen. Xvfb runs with -noreset (with-xvfb.sh), so the
// resource stays when xrdb, the server's only other client, leaves. No window manager: the place
// asked for is the place the window gets. The screen's size comes from the registration.
#include "frames.h"
#include "game_process.h"
#include "game_screen.h"
#include "shell.h"

#include <gtest/gtest.h>

namespace {

constexpr int X0 = 183, Y0 = 105, PASSO = 15;  // the logo's grid in game pixels

bool Lit(Color p) { return p.r == 0 && p.b == 0 && p.g >= 150; }

// 0: no resource at all, as on a desktop that never set one.
void SetXftDpi(int dpi) {
    const std::string command = dpi == 0 ? "xrdb -remove" : "echo 'Xft.dpi: " + std::to_string(dpi) + "' | xrdb -merge";
    ASSERT_EQ(ktest::Shell(command), 0) << command;
}

struct Janela {
    Picture titulo;  // F12 on the title screen
    WindowArea area;
};

// The game at that Xft.dpi: once the window shows the title `largura` pixels wide (as a player
// sees it before pressing a key: a key in the very poll that brings the new size would save the
// frame drawn before it), its title saved by F12 (the frame that takes the key still shows the
// title), and the window's inside as the X server has it then.
std::optional<Janela> AbrirNaEscala(int dpi, int largura) {
    SetXftDpi(dpi);
    GameProcess game(KIZE_BINARY);
    if (game.Window().empty()) return std::nullopt;
    const double s = largura / 800.0;
    const bool mostrada = ktest::WaitUntil([&] {
        auto p = game.Grab();
        return p && p->width == largura && Lit(p->At(int((X0 + 6) * s), int((Y0 + 6) * s)));
    });
    auto titulo = mostrada ? game.Screenshot() : std::nullopt;
    auto area = AreaOfWindow(game.Window());
    game.Xdotool("key Escape");
    if (!titulo || !area || game.WaitExit() != 0) return std::nullopt;
    return Janela{*titulo, *area};
}

struct Caso {
    int dpi;
    WindowArea esperada;
};

class Escala1920 : public ::testing::TestWithParam<Caso> {};

}  // namespace

// On 1920×1080: without a scale exactly as always, else the picture times the scale, centred.
TEST_P(Escala1920, AJanelaAbreNoTamanhoDaEscalaECentrada) {
    const Caso c = GetParam();
    const auto janela = AbrirNaEscala(c.dpi, c.esperada.width);
    ASSERT_TRUE(janela);
    EXPECT_EQ(janela->area.width, c.esperada.width);
    EXPECT_EQ(janela->area.height, c.esperada.height);
    EXPECT_EQ(janela->area.x, c.esperada.x);
    EXPECT_EQ(janela->area.y, c.esperada.y);
    EXPECT_EQ(janela->titulo.width, c.esperada.width) << "F12 saves the whole window";
    EXPECT_EQ(janela->titulo.height, c.esperada.height);
}

INSTANTIATE_TEST_SUITE_P(XftDpi, Escala1920,
                         ::testing::Values(Caso{0, {800, 450, 560, 315}}, Caso{96, {800, 450, 560, 315}},
                                           Caso{144, {1200, 675, 360, 202}}, Caso{192, {1600, 900, 160, 90}}),
                         [](const auto &info) { return "dpi" + std::to_string(info.param.dpi); });

// At 192 every game pixel is an exact 2×2 block, and the title is the 800×450 one doubled wherever
// it stands still; the logo's cells (whose greens follow the clock) lit or black alike.
TEST(Escala1920Titulo, Em192OTituloEODe96DobradoPixelAPixel) {
    const auto pequena = AbrirNaEscala(96, 800);
    const auto grande = AbrirNaEscala(192, 1600);
    ASSERT_TRUE(pequena && grande);
    const Picture &small = pequena->titulo, &big = grande->titulo;
    ASSERT_EQ(small.width, 800);
    ASSERT_EQ(big.width, 1600);
    ASSERT_EQ(big.height, 900);
    int blocksBroken = 0, stillDiffering = 0, logoDiffering = 0, logoLit = 0;
    for (int y = 0; y < 450; y++)
        for (int x = 0; x < 800; x++) {
            const Color p = big.At(2 * x, 2 * y);
            for (auto [dx, dy] : {std::pair{1, 0}, std::pair{0, 1}, std::pair{1, 1}})
                blocksBroken += !ktest::SameRgb(big.At(2 * x + dx, 2 * y + dy), p);
            const bool logo = x >= X0 && x < X0 + 29 * PASSO && y >= Y0 && y < Y0 + 5 * PASSO;
            const bool prompt = y >= 320 && y < 350;  // the prompt's fade follows the clock
            if (logo) {
                logoDiffering += IsBlack(p) != IsBlack(small.At(x, y));
                logoLit += !IsBlack(p);
            } else if (!prompt) {
                stillDiffering += !ktest::SameRgb(p, small.At(x, y));
            }
        }
    EXPECT_EQ(blocksBroken, 0);
    EXPECT_EQ(stillDiffering, 0);
    EXPECT_EQ(logoDiffering, 0);
    EXPECT_GT(logoLit, 1000) << "no logo in the picture";
}

// A screen smaller than the picture at 200 %: the largest 16:9 window within 90 % of each side,
// centred, so that it fits with room for a desktop's panels and a title bar.
TEST(Escala1280, Em192AJanelaCabeNaTela) {
    const auto janela = AbrirNaEscala(192, 1152);
    ASSERT_TRUE(janela);
    const WindowArea a = janela->area;
    EXPECT_EQ(a.width, 1152);
    EXPECT_EQ(a.height, 648);
    EXPECT_EQ(a.x, 64);
    EXPECT_EQ(a.y, 36);
    EXPECT_EQ(janela->titulo.width, 1152);
    EXPECT_EQ(janela->titulo.height, 648);
}
