// The pictures, sounds and floor model built from the embedded assets, and their release.
#include "recursos.h"

#include "arena.h"
#include "assets.h"
#include "textura.h"

namespace {

// The wave is freed as soon as its sound exists: the sound keeps its own copy of the samples.
Sound CarregarSomBinario(const unsigned char *dados, unsigned int tamanho) {
    const Wave onda = LoadWaveFromMemory(".mp3", dados, static_cast<int>(tamanho));
    const Sound som = LoadSoundFromWave(onda);
    UnloadWave(onda);
    return som;
}

}  // namespace

Recursos CarregarRecursos() {
    Recursos recursos = {};
    recursos.texInimigo = CarregarTexturaBinaria(inimigo_png, inimigo_png_len);
    recursos.texBoss = CarregarTexturaBinaria(boss_png, boss_png_len);
    recursos.texArma = CarregarTexturaBinaria(arma_png, arma_png_len);
    recursos.texVida = CarregarTexturaBinaria(vida_png, vida_png_len);
    recursos.texTiro = CarregarTexturaBinaria(tiro_png, tiro_png_len);
    recursos.texChao = CarregarTexturaBinaria(chao_png, chao_png_len);

    recursos.somInicio = CarregarSomBinario(inicio_mp3, inicio_mp3_len);
    recursos.somMorte = CarregarSomBinario(morte_mp3, morte_mp3_len);
    recursos.somKill = CarregarSomBinario(kill_mp3, kill_mp3_len);

    // The floor picture is stretched once over the whole plane.
    const Mesh malhaChao = GenMeshPlane(LADO_CHAO, LADO_CHAO, 1, 1);
    recursos.modeloChao = LoadModelFromMesh(malhaChao);
    recursos.modeloChao.materials[0].maps[MATERIAL_MAP_DIFFUSE].texture = recursos.texChao;
    return recursos;
}

void DescarregarSons(const Recursos &recursos) {
    UnloadSound(recursos.somInicio);
    UnloadSound(recursos.somMorte);
    UnloadSound(recursos.somKill);
}

void DescarregarGraficos(const Recursos &recursos) {
    UnloadTexture(recursos.texChao);
    UnloadTexture(recursos.texInimigo);
    UnloadTexture(recursos.texBoss);
    UnloadTexture(recursos.texArma);
    UnloadTexture(recursos.texVida);
    UnloadTexture(recursos.texTiro);
    UnloadModel(recursos.modeloChao);
}
