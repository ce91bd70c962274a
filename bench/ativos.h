// The nine embedded assets by name, for the benchmarks that decode them one by one.
#pragma once

#include "assets.h"

namespace bench {

struct Asset {
    const char *name;
    const unsigned char *bytes;
    unsigned size;
};

inline const Asset kPictures[] = {
    {"inimigo.png", inimigo_png, inimigo_png_len}, {"boss.png", boss_png, boss_png_len},
    {"arma.png", arma_png, arma_png_len},          {"vida.png", vida_png, vida_png_len},
    {"tiro.png", tiro_png, tiro_png_len},          {"chao.png", chao_png, chao_png_len},
};
inline const Asset kSounds[] = {
    {"inicio.mp3", inicio_mp3, inicio_mp3_len},
    {"morte.mp3", morte_mp3, morte_mp3_len},
    {"kill.mp3", kill_mp3, kill_mp3_len},
};

}  // namespace bench
