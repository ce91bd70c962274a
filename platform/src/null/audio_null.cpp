// The null back end has no sound card: raylib's behaviour without one. The device never starts,
// sounds are not made (with raylib's own lines saying why), and every call is a quiet no-op.
#include "backend.h"
#include "shared.h"

extern "C" {

void InitAudioDevice(void) {
    TraceLog(LOG_WARNING, "AUDIO: Failed to initialize playback device: the null back end has no sound");
}
bool IsAudioDeviceReady(void) { return false; }
void CloseAudioDevice(void) { TraceLog(LOG_WARNING, "AUDIO: Device could not be closed, not currently initialized"); }
Sound LoadSoundFromWave(Wave wave) {
    if (wave.data) wave::CanBecomeSound(wave, false);
    return Sound{};
}
void UnloadSound(Sound) {}
void PlaySound(Sound) {}
void StopSound(Sound) {}
bool IsSoundPlaying(Sound) { return false; }

}  // extern "C"
