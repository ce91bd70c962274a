// The title screen on real pixels: logo cells, the wave, outlines, reflection, credit, prompt.
#include "ambiente.h"
#include "quadros.h"
#include "titulo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// Lit columns of the five logo rows, written out from the layout of the word KIZE.
bool Aceso(int linha, int coluna) {
    auto em = [coluna](int a, int b) { return coluna >= a && coluna <= b; };
    switch (linha) {
        case 0:
        case 4: return em(0, 0) || em(4, 4) || em(8, 12) || em(16, 20) || em(24, 28);
        case 1: return em(0, 0) || em(3, 3) || em(10, 10) || em(19, 19) || em(24, 24);
        case 2: return em(0, 2) || em(10, 10) || em(18, 18) || em(24, 27);
        case 3: return em(0, 0) || em(3, 3) || em(10, 10) || em(17, 17) || em(24, 24);
    }
    return false;
}

constexpr int X0 = 183, Y0 = 105, PASSO = 15, LADO = 13;
constexpr int yReflexo[5] = {235, 227, 220, 212, 205};
constexpr const char *credito = "BY KIZE TEAM";
constexpr const char *convite = "PRESS TO PLAY";
constexpr float PI_F = 3.14159265f;

ktest::Pixels TituloNoTempo(float tempo) {
    DesenharQuadroDeTitulo(JogoInicial(), tempo, TelaDeTeste());
    return ktest::ReadScreen();
}

bool Preto(Color c) { return ktest::SameRgb(c, BLACK); }

std::string Cor(Color c) {
    return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")";
}

}  // namespace

TEST(OndaDoTitulo, ValoresConhecidos) {
    // Column 0 at time 0 is at the middle of the wave: G = 52.5 + 150, truncated.
    EXPECT_FLOAT_EQ(OndaDaColuna(0.0f, 0), 0.5f);
    EXPECT_EQ(VerdeDaOnda(0.5f), 202);
    // Crest and trough of the wave are the ends of the green range.
    EXPECT_EQ(VerdeDaOnda(0.0f), 150);
    EXPECT_EQ(VerdeDaOnda(1.0f), 255);
    EXPECT_NEAR(OndaDaColuna(PI_F / 8.0f, 0), 1.0f, 1e-6f);  // sin(π/2)
    // Neighbouring columns are 0.2 rad apart: column 5 at time 0 is sin(1).
    EXPECT_NEAR(OndaDaColuna(0.0f, 5), (std::sin(1.0f) + 1.0f) / 2.0f, 1e-6f);
    // The crest moves right to left: column j at time t matches column j + 4t/0.2 at time 0.
    EXPECT_NEAR(OndaDaColuna(0.25f, 3), OndaDaColuna(0.0f, 8), 1e-5f);
    // The prompt pulses at 6 rad/s, from invisible to full.
    EXPECT_NEAR(PulsoDoConvite(PI_F / 12.0f), 1.0f, 1e-6f);
    EXPECT_LT(PulsoDoConvite(PI_F / 4.0f), 1.0f / 255.0f);
    EXPECT_FLOAT_EQ(PulsoDoConvite(0.0f), 0.5f);
}

class LogoNoTempo : public ::testing::TestWithParam<float> {};

// Every cell of the 29×5 grid: lit cells are 13×13 squares of their column's green, with the
// LIME outline exactly where the column's wave is above 0.7; dark cells and the gaps stay black.
TEST_P(LogoNoTempo, CelulasCoresEContornos) {
    const float tempo = GetParam();
    const ktest::Pixels q = TituloNoTempo(tempo);
    ASSERT_EQ(q.width, 800);
    ASSERT_EQ(q.height, 450);

    int comContorno = 0, semContorno = 0;
    for (int i = 0; i < 5; i++) {
        for (int j = 0; j < 29; j++) {
            SCOPED_TRACE("row " + std::to_string(i) + " column " + std::to_string(j));
            const int x = X0 + j * PASSO, y = Y0 + i * PASSO;
            if (!Aceso(i, j)) {
                EXPECT_EQ(q.Count(BLACK, {x, y, x + LADO, y + LADO}), LADO * LADO);
                continue;
            }
            const float onda = OndaDaColuna(tempo, j);
            const Color cheia = {0, VerdeDaOnda(onda), 0, 255};
            const Color borda = onda > 0.7f ? LIME : cheia;
            (onda > 0.7f ? comContorno : semContorno)++;
            // The inside, 11×11, is all the column's green.
            EXPECT_EQ(q.Count(cheia, {x + 1, y + 1, x + LADO - 1, y + LADO - 1}), 11 * 11)
                << "centre " << Cor(q.At(x + 6, y + 6)) << " expected " << Cor(cheia);
            // The 1-pixel ring is the outline colour or the same green.
            EXPECT_TRUE(ktest::SameRgb(q.At(x, y), borda)) << Cor(q.At(x, y));
            EXPECT_TRUE(ktest::SameRgb(q.At(x + 12, y + 6), borda)) << Cor(q.At(x + 12, y + 6));
            EXPECT_TRUE(ktest::SameRgb(q.At(x + 6, y + 12), borda)) << Cor(q.At(x + 6, y + 12));
            EXPECT_TRUE(ktest::SameRgb(q.At(x, y + 12), borda)) << Cor(q.At(x, y + 12));
            // 2 px of background to the right of and below each cell.
            EXPECT_TRUE(Preto(q.At(x + 13, y + 6)) && Preto(q.At(x + 14, y + 6)));
            EXPECT_TRUE(Preto(q.At(x + 6, y + 13)) && Preto(q.At(x + 6, y + 14)));
        }
    }
    // The chosen times put the crest inside the logo, so both kinds of cell are checked.
    EXPECT_GT(comContorno, 0);
    EXPECT_GT(semContorno, 0);
    // Nothing of the logo left of x 183 or right of x 615.
    EXPECT_EQ(q.Count(BLACK, {0, Y0, X0, Y0 + 5 * PASSO}), X0 * 5 * PASSO);
    EXPECT_EQ(q.Count(BLACK, {616, Y0, 800, Y0 + 5 * PASSO}), (800 - 616) * 5 * PASSO);
}

INSTANTIATE_TEST_SUITE_P(Tempos, LogoNoTempo, ::testing::Values(0.0f, 1.3f, 2.9f, 100.05f));

// The reflection: each logo row again, upside down, 13×6, dim green, at its own height.
TEST(TituloReflexo, LinhasInvertidasEmVerdeEscuro) {
    const ktest::Pixels q = TituloNoTempo(0.5f);
    const int larguraCredito = MeasureText(credito, 20);
    int conferidas = 0;
    for (int i = 0; i < 5; i++) {
        for (int j = 0; j < 29; j++) {
            const int x = X0 + j * PASSO, y = yReflexo[i];
            // The credit line is drawn over part of the reflection; leave those cells out.
            if (x + LADO > 340 && x < 340 + larguraCredito && y < 225 && y + 6 > 205) continue;
            SCOPED_TRACE("row " + std::to_string(i) + " column " + std::to_string(j));
            if (!Aceso(i, j)) {
                EXPECT_EQ(q.Count(BLACK, {x, y, x + LADO, y + 6}), LADO * 6);
                continue;
            }
            conferidas++;
            for (int yy = y; yy < y + 6; yy++)
                for (int xx : {x, x + 6, x + 12}) {
                    const Color c = q.At(xx, yy);
                    EXPECT_TRUE(c.r == 0 && c.b == 0 && c.g >= 19 && c.g <= 21) << Cor(c);
                }
            EXPECT_TRUE(Preto(q.At(x + 6, y - 1))) << "above";
            EXPECT_TRUE(Preto(q.At(x + 6, y + 6))) << "below: 6 rows tall";
            EXPECT_TRUE(Preto(q.At(x + 13, y + 3))) << "right: 13 columns wide";
        }
    }
    EXPECT_GT(conferidas, 40);
}

// The credit: DARKGREEN text from (340, 205), size 20, over the reflection.
TEST(TituloCredito, LugarECorSobreOReflexo) {
    const ktest::Pixels q = TituloNoTempo(0.5f);
    const ktest::Box c = q.BoxOf(DARKGREEN);
    ASSERT_FALSE(c.Empty());
    EXPECT_GE(c.x0, 340);
    EXPECT_LE(c.x0, 343);
    EXPECT_GE(c.y0, 205);
    EXPECT_LE(c.y0, 209);
    EXPECT_LE(c.x1, 340 + MeasureText(credito, 20));
    EXPECT_GE(c.x1, 340 + MeasureText(credito, 20) - 6);
    EXPECT_LE(c.y1, 225);
    // Glyph pixels inside lit reflection cells keep their exact colour: the text came after
    // the reflection's translucent green.
    int sobreReflexo = 0;
    for (int i = 0; i < 5; i++)
        for (int j = 0; j < 29; j++)
            if (Aceso(i, j))
                sobreReflexo +=
                    q.Count(DARKGREEN, {X0 + j * PASSO, yReflexo[i], X0 + j * PASSO + LADO, yReflexo[i] + 6});
    EXPECT_GT(sobreReflexo, 10);
}

struct CasoConvite {
    const char *nome;
    float tempo;
    int verdeMin, verdeMax;  // green of the lit prompt pixels; 0 and 0 when nothing shows
};

class TituloConvite : public ::testing::TestWithParam<CasoConvite> {};

// The prompt at (190, 325), size 20, GREEN with its alpha taken from the pulse.
TEST_P(TituloConvite, FadeDoPulso) {
    const CasoConvite caso = GetParam();
    const ktest::Pixels q = TituloNoTempo(caso.tempo);
    const int x0 = 190, y0 = 325, x1 = 190 + MeasureText(convite, 20), y1 = 345;
    int acesos = 0;
    for (int y = 0; y < 450; y++)
        for (int x = 0; x < 800; x++) {
            if (y < 300) continue;  // everything above the prompt is the logo, reflection, credit
            const Color c = q.At(x, y);
            if (Preto(c)) continue;
            acesos++;
            EXPECT_TRUE(x >= x0 && x < x1 && y >= y0 && y < y1) << x << "," << y;
            EXPECT_EQ(c.r, 0);
            EXPECT_GE(c.g, caso.verdeMin);
            EXPECT_LE(c.g, caso.verdeMax);
        }
    if (caso.verdeMax == 0)
        EXPECT_EQ(acesos, 0);
    else
        EXPECT_GT(acesos, 100);
}

INSTANTIATE_TEST_SUITE_P(Pulsos, TituloConvite,
                         ::testing::Values(CasoConvite{"cheio", PI_F / 12.0f, 228, 228},  // pulso 1: GREEN itself
                                           CasoConvite{"meio", 0.0f, 111, 116},  // pulso 0.5: alpha 127 over black
                                           CasoConvite{"invisivel", PI_F / 4.0f, 0, 0}),  // pulso 0: nothing
                         [](const auto &info) { return std::string(info.param.nome); });

// The title frame takes its time from GetTime: the columns' greens and the prompt's alpha
// match a moment between the clock readings just before and just after the frame.
TEST(TituloRelogio, UsaOTempoDaJanela) {
    Jogo jogo = JogoInicial();
    const float antes = (float)GetTime();
    RodarQuadroDeTitulo(jogo, RecursosReais(), TelaDeTeste());
    const float depois = (float)GetTime();
    const ktest::Pixels q = ktest::ReadScreen();
    ASSERT_GT(depois, 0.0f);

    for (int j = 0; j < 29; j++) {
        const int a = VerdeDaOnda(OndaDaColuna(antes, j)), b = VerdeDaOnda(OndaDaColuna(depois, j));
        const int g = q.At(X0 + j * PASSO + 6, Y0 + 6).g;  // row 0 is lit in these columns or black
        if (!Aceso(0, j)) continue;
        EXPECT_GE(g, std::min(a, b) - 1) << "column " << j;
        EXPECT_LE(g, std::max(a, b) + 1) << "column " << j;
    }
    // The prompt's brightest pixel is GREEN scaled by the pulse of that same moment.
    int maisVerde = 0;
    for (int y = 325; y < 345; y++)
        for (int x = 190; x < 190 + MeasureText(convite, 20); x++) maisVerde = std::max<int>(maisVerde, q.At(x, y).g);
    const float pa = PulsoDoConvite(antes), pb = PulsoDoConvite(depois);
    EXPECT_GE(maisVerde, (int)(228.0f * std::min(pa, pb)) - 3);
    EXPECT_LE(maisVerde, (int)(228.0f * std::max(pa, pb)) + 3);
}
