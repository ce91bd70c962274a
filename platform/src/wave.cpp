// Waves, the same on every back end: LoadWaveFromMemory (the back end decodes the MP3),
// UnloadWave, and what raylib 5.0 asks of a wave before it makes a Sound of it.
#include "contract/backend.h"
#include "internal.h"

#include <cstdlib>
#include <cstring>

namespace wave {

// One sample of an 8-, 16- or 32-bit wave as a float in -1..1.
float SampleAt(const Wave &w, size_t index) {
    switch (w.sampleSize) {
        case 8: return (static_cast<const unsigned char *>(w.data)[index] - 128) / 128.0f;
        case 16: return static_cast<const short *>(w.data)[index] / 32768.0f;
        default: return static_cast<const float *>(w.data)[index];
    }
}

bool CanBecomeSound(const Wave &wave, bool deviceReady) {
    const bool usable = wave.frameCount > 0 && wave.sampleRate > 0 && wave.channels > 0 &&
                        (wave.sampleSize == 8 || wave.sampleSize == 16 || wave.sampleSize == 32);
    if (deviceReady && usable) return true;
    // As raylib 5.0 reports it when it has no device rate to convert to.
    TraceLog(LOG_WARNING, "SOUND: Failed to get frame count for format conversion");
    TraceLog(LOG_WARNING, "AUDIO: Failed to create data conversion pipeline");
    TraceLog(LOG_WARNING, "SOUND: Failed to create buffer");
    return false;
}

}  // namespace wave

extern "C" {

Wave LoadWaveFromMemory(const char *fileType, const unsigned char *fileData, int dataSize) {
    Wave wave{};
    wave.sampleSize = 32;  // raylib keeps this even when decoding fails
    const bool isMp3 = fileType && (strcmp(fileType, ".mp3") == 0 || strcmp(fileType, ".MP3") == 0);
    if (!isMp3) {
        TraceLog(LOG_WARNING, "WAVE: Data format not supported");
    } else {
        if (fileData && dataSize > 0) wave = backend::DecodeMp3(fileData, dataSize);
        if (!wave.data) {
            wave = Wave{};
            wave.sampleSize = 32;
            TraceLog(LOG_WARNING, "WAVE: Failed to load MP3 data");
        }
    }
    TraceLog(LOG_INFO, "WAVE: Data loaded successfully (%i Hz, %i bit, %i channels)", (int)wave.sampleRate,
             (int)wave.sampleSize, (int)wave.channels);
    return wave;
}

void UnloadWave(Wave wave) { free(wave.data); }

}  // extern "C"
