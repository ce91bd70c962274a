// Every symbol a back end defines (backend.h, part 1), referenced from InitWindow, so a back end
// missing any of them fails the link of every program with a message that names it, not only the
// link of the programs that happen to call it.
#include "backend.h"

namespace contract {

template <typename T> const void *Address(T *symbol) { return reinterpret_cast<const void *>(symbol); }

extern const void *const kEverySymbol[];
const void *const kEverySymbol[] = {
    // The window, its GL context and the frame
    &backend::kName, &backend::kRenderer, &backend::kExitKeyQuits, &backend::kContextCanBeLost, Address(&backend::Open),
    Address(&backend::Close), Address(&backend::Clock), Address(&backend::Present), Address(&backend::WaitForFrame),
    Address(&backend::Poll), Address(&backend::SetBorderless), Address(&backend::SetMinSize),
    Address(&backend::SetSize), Address(&WaitTime),
    // Monitors, the window's place and the display's scale
    Address(&backend::MonitorCount), Address(&backend::CurrentMonitor), Address(&backend::Monitor),
    Address(&backend::WindowPosition), Address(&backend::SetPosition), Address(&backend::Scale),
    // Input
    Address(&backend::StartInput), Address(&backend::StopInput), Address(&SetMousePosition), Address(&ShowCursor),
    Address(&HideCursor), Address(&DisableCursor), Address(&EnableCursor), Address(&SetGamepadMappings),
    // Capture keys
    Address(&backend::CaptureBeforePresent), Address(&backend::CaptureAfterPoll), Address(&backend::CaptureClose),
    Address(&backend::KeepScreenshot),
    // Decoders
    Address(&backend::DecodePng), Address(&backend::DecodeMp3),
    // Audio
    Address(&InitAudioDevice), Address(&IsAudioDeviceReady), Address(&CloseAudioDevice), Address(&LoadSoundFromWave),
    Address(&UnloadSound), Address(&PlaySound), Address(&StopSound), Address(&IsSoundPlaying)};

int Count() { return static_cast<int>(sizeof kEverySymbol / sizeof kEverySymbol[0]); }

}  // namespace contract
