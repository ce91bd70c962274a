// The nine asset files, embedded byte for byte at build time (see cmake/EmbedAssets.cmake).
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

// Each array is declared without a size, so sizeof cannot be applied to it here: pass the matching
// `_len`, its byte count, along with the pointer. C linkage means the definitions must carry these
// exact, unmangled names.
extern unsigned char inimigo_png[];
extern unsigned int inimigo_png_len;
extern unsigned char boss_png[];
extern unsigned int boss_png_len;
extern unsigned char arma_png[];
extern unsigned int arma_png_len;
extern unsigned char vida_png[];
extern unsigned int vida_png_len;
extern unsigned char tiro_png[];
extern unsigned int tiro_png_len;
extern unsigned char chao_png[];
extern unsigned int chao_png_len;
extern unsigned char inicio_mp3[];
extern unsigned int inicio_mp3_len;
extern unsigned char morte_mp3[];
extern unsigned int morte_mp3_len;
extern unsigned char kill_mp3[];
extern unsigned int kill_mp3_len;

#ifdef __cplusplus
}
#endif
