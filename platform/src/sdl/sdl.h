// What only the desktop back end (SDL2, OpenGL 3.3 or ES 3.0) has, shared between its files. Kept
// free of raylib.h, whose names (Font, Status, ...) clash with Xlib's in display_x11.cpp.
#pragma once

#include <string>
#include <vector>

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

// One animated GIF at a time, encoded in memory and looping forever (gif_giflib.cpp). Times are
// seconds on the caller's clock: each frame is shown until the next one was taken.
namespace gif {
bool Begin(int width, int height, double now);
bool AddFrame(const unsigned char *rgba, double now);  // top-down RGBA8 of the size begun
bool Empty();                                          // no frame added since Begin
// The last frame, shown until `now`, and the trailer: the whole file into `file`. False if the
// encoder failed at any point.
bool End(double now, std::vector<unsigned char> &file);
void Drop();  // frees what is left of the GIF, ended or not
}  // namespace gif

}  // namespace sdl
