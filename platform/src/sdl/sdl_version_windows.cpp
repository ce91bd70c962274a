// Which SDL is under SDL 2's API on Windows: sdl2-compat's SDL2.dll loads SDL3.dll, which then
// tells its own version; the game's own, linked in, loads none.
#include "os.h"

#include <windows.h>

#include <cstdio>

namespace os {

std::string SdlUnderneath() {
    HMODULE sdl3 = GetModuleHandleW(L"SDL3.dll");  // only if it is loaded already
    if (!sdl3) return "";
    auto version = reinterpret_cast<int (*)()>(reinterpret_cast<void *>(GetProcAddress(sdl3, "SDL_GetVersion")));
    if (!version) return "";
    const int v = version();  // SDL 3: major * 1000000 + minor * 1000 + micro
    char text[48];
    std::snprintf(text, sizeof text, " over SDL %d.%d.%d", v / 1000000, v / 1000 % 1000, v % 1000);
    return text;
}

}  // namespace os
