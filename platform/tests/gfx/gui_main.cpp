// One window for every graphics test in this program, at the size the tests draw on.
#include "frame.h"
#include "shared_window.h"

ktest::WindowWanted ktest::SharedWindow() { return {kW, kH, "KIZE gfx test"}; }

void ktest::SharedWindowOpened() {
    ASSERT_EQ(GetRenderWidth(), kW);
    ASSERT_EQ(GetRenderHeight(), kH);
}

void ktest::SharedWindowClosing() {}
