// A gamepad that a test plugs in, works and pulls out: one of SDL's virtual joysticks, inside the
// test's own process (this machine has no /dev/uinput, so no pad can come from outside).
// SDL must be started, which InitWindow does. Changes reach the layer at its next poll, like a
// real pad's; Deliver() hands SDL the changes made so far, as a device driver does between two
// frames, so that several changes can land inside one poll.
#pragma once

#include <SDL.h>

#include <string>

namespace vpad {

inline void Deliver() { SDL_PumpEvents(); }

class VirtualPad {
public:
    // gameController: SDL gives it a game-controller mapping of its own; otherwise it is a bare
    // joystick that needs SetGamepadMappings before it counts as a gamepad.
    explicit VirtualPad(const char *name, bool gameController = true) {
        SDL_VirtualJoystickDesc desc;
        SDL_zero(desc);
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = gameController ? SDL_JOYSTICK_TYPE_GAMECONTROLLER : SDL_JOYSTICK_TYPE_UNKNOWN;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_DPAD_RIGHT + 1;  // A .. d-pad right, SDL's order
        desc.name = name;
        const int index = SDL_JoystickAttachVirtualEx(&desc);
        if (index < 0) return;
        id_ = SDL_JoystickGetDeviceInstanceID(index);
        // As mapping lists write it: without the name checksum SDL keeps in bytes 2-3.
        SDL_JoystickGUID g = SDL_JoystickGetDeviceGUID(index);
        g.data[2] = g.data[3] = 0;
        char guid[64];
        SDL_JoystickGetGUIDString(g, guid, sizeof guid);
        guid_ = guid;
        joystick_ = SDL_JoystickOpen(index);
        // Triggers rest at the bottom of their range.
        Axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_JOYSTICK_AXIS_MIN);
        Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MIN);
    }
    ~VirtualPad() { Unplug(); }
    VirtualPad(const VirtualPad &) = delete;
    VirtualPad &operator=(const VirtualPad &) = delete;

    bool Plugged() const { return joystick_ != nullptr; }
    const std::string &Guid() const { return guid_; }  // for SetGamepadMappings

    // Joystick-level values: buttons by SDL's controller order, axes in SDL's full Sint16 range
    // (a trigger from SDL_JOYSTICK_AXIS_MIN, released, to SDL_JOYSTICK_AXIS_MAX).
    void Button(int sdlButton, bool down) {
        if (joystick_) SDL_JoystickSetVirtualButton(joystick_, sdlButton, down ? SDL_PRESSED : SDL_RELEASED);
    }
    void Axis(int sdlAxis, Sint16 value) {
        if (joystick_) SDL_JoystickSetVirtualAxis(joystick_, sdlAxis, value);
    }

    void Unplug() {
        if (!joystick_) return;
        SDL_JoystickClose(joystick_);
        joystick_ = nullptr;
        for (int i = 0; i < SDL_NumJoysticks(); i++) {
            if (SDL_JoystickGetDeviceInstanceID(i) == id_) {
                SDL_JoystickDetachVirtual(i);
                break;
            }
        }
    }

private:
    SDL_Joystick *joystick_ = nullptr;
    SDL_JoystickID id_ = -1;
    std::string guid_;
};

}  // namespace vpad
