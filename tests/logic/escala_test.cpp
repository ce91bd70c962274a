// The window's size on a display with a scale: the picture times the scale, bounded by the
// monitor with room for its panels and a title bar, the picture's shape kept, never below it.
#include "programa.h"

#include <gtest/gtest.h>

namespace {

struct Caso {
    float escala;
    int larguraMonitor, alturaMonitor;
    int largura, altura;  // the window
};

class TamanhoNaEscalaTest : public ::testing::TestWithParam<Caso> {};

}  // namespace

TEST_P(TamanhoNaEscalaTest, DaAJanelaEsperada) {
    const Caso c = GetParam();
    const TamanhoDaJanela t = TamanhoNaEscala(800, 450, c.escala, c.larguraMonitor, c.alturaMonitor);
    EXPECT_EQ(t.largura, c.largura);
    EXPECT_EQ(t.altura, c.altura);
}

INSTANTIATE_TEST_SUITE_P(
    Escalas, TamanhoNaEscalaTest,
    ::testing::Values(Caso{1.0f, 1920, 1080, 800, 450},    // no scale: as the picture
                      Caso{1.25f, 1920, 1080, 1000, 563},  // 562.5 rounds up
                      Caso{1.5f, 1920, 1080, 1200, 675},   //
                      Caso{2.0f, 1920, 1080, 1600, 900},   // 83 % of each side
                      Caso{2.0f, 3840, 2160, 1600, 900},   // a 4K monitor at 200 %
                      Caso{2.0f, 1280, 720, 1152, 648},    // 90 % of each side, 16:9 kept
                      Caso{3.0f, 1920, 1080, 1728, 972},   // larger than fits: 90 %
                      Caso{2.0f, 1920, 1200, 1600, 900},   // 16:10: the width bounds first only beyond 2.16
                      Caso{2.0f, 1080, 1920, 972, 547},    // a monitor on its side: its width bounds
                      Caso{2.0f, 800, 600, 800, 450},      // never smaller than the picture
                      Caso{0.75f, 1920, 1080, 800, 450},   // a scale below 1 leaves the picture's size
                      Caso{2.0f, 0, 0, 1600, 900}),        // the monitor unknown: no bound
    [](const auto &info) { return std::to_string(info.index); });
