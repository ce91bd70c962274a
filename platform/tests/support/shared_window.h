// One window for every test of a program (a GL context per test would be slow): window_main.cpp
// opens it before the first test and closes it after the last. The program says what window it
// wants and what its tests share with it by defining these three.
#pragma once

namespace ktest {

struct WindowWanted {
    int width, height;
    const char *title;
};
WindowWanted SharedWindow();
void SharedWindowOpened();   // the window is up: load what the tests share
void SharedWindowClosing();  // release it, before the window closes

}  // namespace ktest
