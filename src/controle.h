// The presses that start and fire, from the mouse, the keyboard and a gamepad alike.
#pragma once

// Any button of any connected gamepad went down in this frame (the title screen starts on it).
bool BotaoDoControlePressionado();

// The shot's press in this frame: the left mouse button, or on the first gamepad the right
// trigger or the right face button. Each is a press, not a hold: holding fires once.
bool TiroPressionado();
