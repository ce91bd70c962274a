// The embedded assets split into pictures and sounds, each in the table's order (the game's
// load order), for the benchmarks that decode them one by one.
#pragma once

#include <cstring>
#include <vector>

#include "assets.h"

namespace bench {

using Asset = EmbeddedAsset;

inline std::vector<Asset> AssetsOfType(const char *extension) {
    std::vector<Asset> found;
    const size_t n = std::strlen(extension);
    for (const Asset &a : embedded_assets) {
        const size_t len = std::strlen(a.name);
        if (len >= n && std::strcmp(a.name + len - n, extension) == 0) found.push_back(a);
    }
    return found;
}

inline const std::vector<Asset> kPictures = AssetsOfType(".png");
inline const std::vector<Asset> kSounds = AssetsOfType(".mp3");

}  // namespace bench
