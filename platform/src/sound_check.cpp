// What raylib 5.0 asks of a wave before it makes a Sound of it, the same on every back end.
#include "internal.h"

namespace sound {

bool CanConvert(const Wave &wave, bool deviceReady) {
    const bool usable = wave.frameCount > 0 && wave.sampleRate > 0 && wave.channels > 0 &&
                        (wave.sampleSize == 8 || wave.sampleSize == 16 || wave.sampleSize == 32);
    if (deviceReady && usable) return true;
    // As raylib 5.0 reports it when it has no device rate to convert to.
    TraceLog(LOG_WARNING, "SOUND: Failed to get frame count for format conversion");
    TraceLog(LOG_WARNING, "AUDIO: Failed to create data conversion pipeline");
    TraceLog(LOG_WARNING, "SOUND: Failed to create buffer");
    return false;
}

}  // namespace sound
