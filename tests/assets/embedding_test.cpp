// The nine embedded arrays must hold their asset files byte for byte, with nothing added,
// and the game's executable must carry every one of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "assets.h"

namespace {

struct Embutido {
    const char *arquivo;
    const unsigned char *dados;
    unsigned int len;
};

void PrintTo(const Embutido &e, std::ostream *os) { *os << e.arquivo; }

const Embutido kEmbutidos[] = {
    {"inimigo.png", inimigo_png, inimigo_png_len}, {"boss.png", boss_png, boss_png_len},
    {"arma.png", arma_png, arma_png_len},          {"vida.png", vida_png, vida_png_len},
    {"tiro.png", tiro_png, tiro_png_len},          {"chao.png", chao_png, chao_png_len},
    {"inicio.mp3", inicio_mp3, inicio_mp3_len},    {"morte.mp3", morte_mp3, morte_mp3_len},
    {"kill.mp3", kill_mp3, kill_mp3_len},
};

std::vector<unsigned char> Ler(const std::string &caminho)
{
    std::ifstream in(caminho, std::ios::binary);
    EXPECT_TRUE(in) << "cannot read " << caminho;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<unsigned char> LerAsset(const char *arquivo) { return Ler(std::string(KIZE_ASSET_DIR) + "/" + arquivo); }

class AssetEmbutido : public testing::TestWithParam<Embutido> {};

TEST_P(AssetEmbutido, ArrayHoldsTheFileByteForByte)
{
    const Embutido &e = GetParam();
    const std::vector<unsigned char> arquivo = LerAsset(e.arquivo);
    ASSERT_FALSE(arquivo.empty());
    // The length word is the file size: no terminating zero, no header, nothing cut.
    ASSERT_EQ(e.len, arquivo.size());
    EXPECT_EQ(std::memcmp(e.dados, arquivo.data(), arquivo.size()), 0);
}

TEST_P(AssetEmbutido, GameExecutableContainsTheFileVerbatim)
{
    // The game opens no asset file, so build/kize itself must carry every asset's bytes.
    static const std::vector<unsigned char> executavel = Ler(KIZE_BINARY);
    ASSERT_FALSE(executavel.empty());
    const std::vector<unsigned char> arquivo = LerAsset(GetParam().arquivo);
    ASSERT_FALSE(arquivo.empty());
    const auto achado = std::search(executavel.begin(), executavel.end(),
                                    std::boyer_moore_horspool_searcher(arquivo.begin(), arquivo.end()));
    EXPECT_TRUE(achado != executavel.end()) << KIZE_BINARY << " does not contain " << GetParam().arquivo;
}

INSTANTIATE_TEST_SUITE_P(asset, AssetEmbutido, testing::ValuesIn(kEmbutidos),
                         [](const testing::TestParamInfo<Embutido> &info) {
                             std::string nome = info.param.arquivo;
                             std::replace(nome.begin(), nome.end(), '.', '_');
                             return nome;
                         });

}  // namespace
