// What only the desktop back end (SDL2, OpenGL 3.3 or ES 3.0) has, shared between its files. Kept
// free of raylib.h, whose names (Font, Status, ...) clash with Xlib's in display_x11.cpp.
#pragma once

#include <string>

struct SDL_Window;
union SDL_Event;

namespace sdl {

SDL_Window *Window();  // the game's window, or nullptr (window_sdl.cpp)
// The window's GL context, made current: OpenGL 3.3 core, else OpenGL ES 3.0 where the system offers
// it (gl_context_sdl.cpp). nullptr when neither can be had; `failure` then says why.
void *CreateGlContext(SDL_Window *window, std::string &failure);

// How many pixels one of the window system's units holds: 2 on a Wayland output at scale 2 (1.5
// at 150 %), 1 on X11 and Windows, which count in pixels (monitor_sdl.cpp). The game sees pixels
// throughout.
float PixelsPerUnit();

// Keyboard, mouse and gamepads (input_sdl.cpp, gamepad_sdl.cpp), fed one SDL event at a time by Poll.
void HandleInputEvent(const SDL_Event &event);
void StartGamepads();  // with the window: pads are taken from the first poll on
void StopGamepads();
void OpenWantedGamepads();  // at the start of each poll, before the events: opens the controllers once asked for
void HandleGamepadEvent(const SDL_Event &event);

void StopAudio();  // closes the device and ends its thread; sounds stay loaded but silent (audio_sdl.cpp)

}  // namespace sdl
