// The key-press queue as a program reads it.
#pragma once

#include "raylib.h"

#include <vector>

namespace ktest {

// Every key GetKeyPressed still holds this frame, in order; the queue is empty afterwards.
inline std::vector<int> DrainKeyQueue() {
    std::vector<int> keys;
    for (int k = GetKeyPressed(); k != 0; k = GetKeyPressed()) keys.push_back(k);
    return keys;
}

}  // namespace ktest
