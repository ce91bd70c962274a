// Start and fire presses from the mouse, the keyboard and the gamepads.
#include "controle.h"

#include "raylib.h"

namespace {
constexpr int MAX_CONTROLES = 4;  // raylib's gamepad slots
}

bool BotaoDoControlePressionado() {
    for (int controle = 0; controle < MAX_CONTROLES; controle++) {
        for (int botao = GAMEPAD_BUTTON_LEFT_FACE_UP; botao <= GAMEPAD_BUTTON_RIGHT_THUMB; botao++) {
            if (IsGamepadButtonPressed(controle, botao)) return true;
        }
    }
    return false;
}

bool TiroPressionado() {
    return IsMouseButtonPressed(MOUSE_BUTTON_LEFT) || IsGamepadButtonPressed(0, GAMEPAD_BUTTON_RIGHT_TRIGGER_2) ||
           IsGamepadButtonPressed(0, GAMEPAD_BUTTON_RIGHT_FACE_RIGHT);
}
