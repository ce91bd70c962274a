// Which SDL is under SDL 2's API on Linux: sdl2-compat (the libSDL2 of Fedora 42, Arch and Debian
// sid) loads SDL 3 into the process, so SDL 3's library is there to ask for its own version.
#include "os.h"

#include <dlfcn.h>

#include <cstdio>

namespace os {

std::string SdlUnderneath() {
    void *sdl3 = dlopen("libSDL3.so.0", RTLD_LAZY | RTLD_NOLOAD);  // only if it is loaded already
    if (!sdl3) return "";
    std::string under;
    if (auto version = reinterpret_cast<int (*)()>(dlsym(sdl3, "SDL_GetVersion"))) {
        const int v = version();  // SDL 3: major * 1000000 + minor * 1000 + micro
        char text[48];
        std::snprintf(text, sizeof text, " over SDL %d.%d.%d", v / 1000000, v / 1000 % 1000, v % 1000);
        under = text;
    }
    dlclose(sdl3);
    return under;
}

}  // namespace os
