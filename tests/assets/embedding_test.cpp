// The nine embedded arrays must hold their asset files byte for byte, with nothing added,
// and the game's executable must carry every one of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "assets.h"
#include "files.h"

void PrintTo(const EmbeddedAsset &e, std::ostream *os) { *os << e.name; }

namespace {

std::vector<unsigned char> Ler(const std::string &caminho) {
    std::vector<unsigned char> bytes;
    EXPECT_TRUE(ktest::ReadFile(caminho, bytes));
    return bytes;
}

std::vector<unsigned char> LerAsset(const char *arquivo) { return Ler(std::string(KIZE_ASSET_DIR) + "/" + arquivo); }

class AssetEmbedding : public testing::TestWithParam<EmbeddedAsset> {};

TEST_P(AssetEmbedding, ArrayHoldsTheFileByteForByte) {
    const EmbeddedAsset &e = GetParam();
    const std::vector<unsigned char> arquivo = LerAsset(e.name);
    ASSERT_FALSE(arquivo.empty());
    // The length word is the file size: no terminating zero, no header, nothing cut.
    ASSERT_EQ(e.length, arquivo.size());
    EXPECT_EQ(std::memcmp(e.bytes, arquivo.data(), arquivo.size()), 0);
}

TEST_P(AssetEmbedding, GameExecutableContainsTheFileVerbatim) {
    // The game opens no asset file, so build/kize itself must carry every asset's bytes.
    static const std::vector<unsigned char> executavel = Ler(KIZE_BINARY);
    ASSERT_FALSE(executavel.empty());
    const std::vector<unsigned char> arquivo = LerAsset(GetParam().name);
    ASSERT_FALSE(arquivo.empty());
    const auto achado = std::search(executavel.begin(), executavel.end(),
                                    std::boyer_moore_horspool_searcher(arquivo.begin(), arquivo.end()));
    EXPECT_TRUE(achado != executavel.end()) << KIZE_BINARY << " does not contain " << GetParam().name;
}

// The table is the one list of assets: every file of assets/ is in it, under its own name.
TEST(AssetTable, HoldsEveryAssetFile) {
    for (const auto &entrada : std::filesystem::directory_iterator(KIZE_ASSET_DIR)) {
        const std::string arquivo = entrada.path().filename().string();
        const EmbeddedAsset *e = FindEmbeddedAsset(arquivo.c_str());
        ASSERT_NE(e, nullptr) << arquivo << " is not embedded";
        EXPECT_EQ(std::string(e->name), arquivo);
    }
    EXPECT_EQ(FindEmbeddedAsset("nenhum.png"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(asset, AssetEmbedding, testing::ValuesIn(embedded_assets),
                         [](const testing::TestParamInfo<EmbeddedAsset> &info) {
                             std::string nome = info.param.name;
                             std::replace(nome.begin(), nome.end(), '.', '_');
                             return nome;
                         });

}  // namespace
