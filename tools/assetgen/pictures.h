// The six pictures of assets/, each drawn from scratch by a pure function.
#pragma once

#include "canvas.h"

// The red skull (RGB on pure black) and its lime boss version (RGBA). Both share
// one skull silhouette and line-work; only the colours, the cracks and the glow differ.
Canvas DrawInimigo();
Canvas DrawBoss();

Canvas DrawArma();  // 64×64 RGBA, the weapon seen from behind
Canvas DrawVida();  // 64×64 RGBA, the life icon
Canvas DrawTiro();  // 1024×1024 RGBA, the hit-marker burst
Canvas DrawChao();  // 32×32 RGB, the floor stone
