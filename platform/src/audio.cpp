// TEMPORARY placeholder so the library links while this module is written.
#include "internal.h"

extern "C" {
void InitAudioDevice(void) {  }
void CloseAudioDevice(void) {  }
bool IsAudioDeviceReady(void) { return {}; }
Wave LoadWaveFromMemory(const char *fileType, const unsigned char *fileData, int dataSize) { return {}; }
Sound LoadSoundFromWave(Wave wave) { return {}; }
void UnloadWave(Wave wave) {  }
void UnloadSound(Sound sound) {  }
void PlaySound(Sound sound) {  }
void StopSound(Sound sound) {  }
bool IsSoundPlaying(Sound sound) { return {}; }
}
