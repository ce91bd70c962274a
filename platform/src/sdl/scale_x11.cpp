// The display's scale on X11: the Xft.dpi resource over 96, which GNOME and KDE set from their
// scaling setting (192 at 200 %) for the X programs that scale themselves, and which is what
// GLFW, and so raylib, reads. A desktop that enlarges X windows itself (a Wayland session's
// Xwayland) leaves it at 96 or unset, so the game is never enlarged twice. GDK_SCALE is GTK's own
// and is not read. Kept apart from the files that include raylib.h, whose names clash with Xlib's.
#include "os.h"
#include "sdl.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xresource.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace os {

// SDL's own connection, which read the resources when it opened, as GLFW's does.
float DisplayScale(const char *driver, int) {
    if (driver == nullptr || std::strcmp(driver, "x11") != 0) return 1.0f;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    SDL_Window *window = sdl::Window();
    if (window == nullptr || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return 1.0f;
    const char *resources = XResourceManagerString(info.info.x11.display);
    if (resources == nullptr) return 1.0f;
    XrmInitialize();
    XrmDatabase database = XrmGetStringDatabase(resources);
    if (database == nullptr) return 1.0f;
    double dpi = 0;
    char *type = nullptr;
    XrmValue value;
    if (XrmGetResource(database, "Xft.dpi", "Xft.Dpi", &type, &value) && type && std::strcmp(type, "String") == 0)
        dpi = std::atof(value.addr);
    XrmDestroyDatabase(database);
    return std::isfinite(dpi) && dpi > 0 ? static_cast<float>(dpi / 96.0) : 1.0f;
}

}  // namespace os
