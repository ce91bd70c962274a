// Shared by the window tests: the pictures and sounds loaded once for the whole run.
#pragma once

#include "jogo.h"

const Recursos &GameResources();
