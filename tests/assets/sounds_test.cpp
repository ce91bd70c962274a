// The three embedded sounds must be bare MPEG-1 Layer III streams at 44,100 Hz and
// 256 kbit/s, with no tag and no VBR header frame, and of the lengths the game is timed on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "assets.h"
#include "mp3_frames.h"
#include "raylib.h"

namespace {

constexpr int kModoJointStereo = 1;  // header channel-mode field
constexpr int kModoMono = 3;
constexpr int kAmostrasPorQuadro = 1152;  // MPEG-1 Layer III
constexpr double kTaxa = 44100.0;

struct Som {
    const char *nome;  // the embedded file is nome.mp3
    int modo;
    int quadros;
    double segundos;       // as the game's design lists it, rounded to 10 ms
    unsigned int tamanho;  // bytes: the frame count with the standard padding pattern
};

void PrintTo(const Som &s, std::ostream *os) { *os << s.nome; }

// One frame header, and the walk that splits a stream into frames (the platform's harness).
using Quadro = ktest::Mp3Frame;
testing::AssertionResult Dividir(const unsigned char *d, size_t len, std::vector<Quadro> &quadros) {
    return ktest::SplitMp3Frames(d, len, quadros);
}

class EmbeddedSound : public testing::TestWithParam<Som> {
protected:
    void SetUp() override { ASSERT_NE(ativo, nullptr) << GetParam().nome << ".mp3 is not embedded"; }
    const EmbeddedAsset *ativo = FindEmbeddedAsset((std::string(GetParam().nome) + ".mp3").c_str());
    std::vector<Quadro> quadros;
    // Tests that look at frames assert this first; the others still report their own fault.
    testing::AssertionResult dividido =
        ativo ? Dividir(ativo->bytes, ativo->length, quadros) : testing::AssertionFailure() << "not embedded";
};

TEST_P(EmbeddedSound, FramesTileTheArrayFromFirstByteToLast) {
    // The first frame starts at byte 0, each next one where the previous ends, and the
    // last one ends at the array's last byte.
    EXPECT_TRUE(dividido);
}

TEST_P(EmbeddedSound, EveryFrameIs256kbps44100HzWithoutCrcInTheRightChannelMode) {
    ASSERT_TRUE(dividido);
    const Som &s = GetParam();
    for (size_t i = 0; i < quadros.size(); i++) {
        const Quadro &q = quadros[i];
        ASSERT_TRUE(q.NoCrc()) << "frame " << i;
        ASSERT_EQ(q.BitrateIndex(), 13) << "frame " << i << " is not 256 kbit/s";
        ASSERT_EQ(q.SampleRateIndex(), 0) << "frame " << i << " is not 44,100 Hz";
        ASSERT_EQ(q.ChannelMode(), s.modo) << "frame " << i;
    }
}

TEST_P(EmbeddedSound, NoId3TagAtEitherEnd) {
    ASSERT_GE(ativo->length, 128u);
    EXPECT_NE(std::memcmp(ativo->bytes, "ID3", 3), 0) << "ID3v2 tag at the start";
    EXPECT_NE(std::memcmp(ativo->bytes + ativo->length - 128, "TAG", 3), 0) << "ID3v1 tag at the end";
}

TEST_P(EmbeddedSound, FirstFrameIsAudioNotAVbrHeader) {
    // LAME's Info, Xing and Fraunhofer's VBRI header frames carry their marker right after
    // the side information; a header frame would also count as a frame of silence.
    const std::string primeiro(reinterpret_cast<const char *>(ativo->bytes), 835);
    for (const char *marca : {"Xing", "Info", "VBRI"}) EXPECT_EQ(primeiro.find(marca), std::string::npos) << marca;
}

TEST_P(EmbeddedSound, FrameCountDurationAndSize) {
    ASSERT_TRUE(dividido);
    const Som &s = GetParam();
    EXPECT_EQ(static_cast<int>(quadros.size()), s.quadros);
    EXPECT_NEAR(quadros.size() * kAmostrasPorQuadro / kTaxa, s.segundos, 0.005);
    EXPECT_EQ(ativo->length, s.tamanho);
}

// What the game loads: every frame's samples but the 1105 of encoder and decoder delay, in the
// file's channel count, loud enough to hear and never beyond full scale.
TEST_P(EmbeddedSound, DecodesToItsFramesLessTheStartDelay) {
    ASSERT_TRUE(dividido);
    Wave w = LoadWaveFromMemory(".mp3", ativo->bytes, static_cast<int>(ativo->length));
    ASSERT_NE(w.data, nullptr);
    EXPECT_EQ(w.sampleRate, 44100u);
    EXPECT_EQ(w.channels, GetParam().modo == kModoMono ? 1u : 2u);
    EXPECT_EQ(w.sampleSize, 32u);
    EXPECT_EQ(w.frameCount, quadros.size() * kAmostrasPorQuadro - 1105u);
    const float *amostras = static_cast<const float *>(w.data);
    float pico = 0;
    for (size_t i = 0; i < size_t(w.frameCount) * w.channels; i++) {
        ASSERT_TRUE(std::isfinite(amostras[i]));
        pico = std::max(pico, std::fabs(amostras[i]));
    }
    EXPECT_GT(pico, 0.01f);
    EXPECT_LE(pico, 1.5f);
    UnloadWave(w);
}

INSTANTIATE_TEST_SUITE_P(asset, EmbeddedSound,
                         testing::Values(Som{"inicio", kModoJointStereo, 316, 8.25, 264150},
                                         Som{"morte", kModoMono, 53, 1.38, 44303},
                                         Som{"kill", kModoJointStereo, 24, 0.63, 20062}),
                         [](const testing::TestParamInfo<Som> &info) { return std::string(info.param.nome); });

// The walker itself must catch what a bad file would contain.
TEST(FrameSplit, RejectsTagsLeftoversAndForeignFrames) {
    // A padded and an unpadded 256 kbit/s joint-stereo frame (836 + 835 bytes), zero payload.
    std::vector<unsigned char> bom(836 + 835, 0);
    for (size_t p : {size_t{0}, size_t{836}}) {
        bom[p] = 0xFF;
        bom[p + 1] = 0xFB;
        bom[p + 2] = 0xD0;
        bom[p + 3] = 0x44;
    }
    bom[2] |= 0x02;  // padding bit of the first frame
    std::vector<Quadro> q;
    ASSERT_TRUE(Dividir(bom.data(), bom.size(), q));
    ASSERT_EQ(q.size(), 2u);
    EXPECT_EQ(q[1].start, 836u);

    auto falha = [](std::vector<unsigned char> d) {
        std::vector<Quadro> q;
        return !Dividir(d.data(), d.size(), q);
    };
    auto comTag = bom;
    comTag.insert(comTag.end(), 128, 0);
    std::memcpy(comTag.data() + comTag.size() - 128, "TAG", 3);
    EXPECT_TRUE(falha(comTag));
    auto id3 = bom;
    id3.insert(id3.begin(), {'I', 'D', '3', 4, 0, 0, 0, 0, 0, 0});
    EXPECT_TRUE(falha(id3));
    auto curto = bom;
    curto.pop_back();
    EXPECT_TRUE(falha(curto));
    auto sobra = bom;
    sobra.push_back(0);
    EXPECT_TRUE(falha(sobra));
    auto camada2 = bom;
    camada2[837] = 0xFD;  // second frame: MPEG-1 Layer II
    EXPECT_TRUE(falha(camada2));
}

}  // namespace
