// The game is a Windows GUI program, so Explorer opens no console window for it. Started from a
// console (cmd, PowerShell), it has no standard streams of its own either: it takes its parent's
// console for them, so the log lines still show there. Streams it was given (redirected to a
// file or a pipe) are kept as they are.
#include "os.h"

#include <windows.h>

#include <cstdio>

namespace {

bool HasStream(DWORD which) {
    const HANDLE h = GetStdHandle(which);
    return h != nullptr && h != INVALID_HANDLE_VALUE;
}

}  // namespace

namespace os {

void PrepareStandardStreams() {
    static bool done = false;
    if (done) return;
    done = true;
    const bool out = HasStream(STD_OUTPUT_HANDLE), err = HasStream(STD_ERROR_HANDLE);
    if (out && err) return;
    if (!AttachConsole(ATTACH_PARENT_PROCESS)) return;  // from Explorer: nowhere to write, and no harm
    if (!out) std::freopen("CONOUT$", "w", stdout);
    if (!err) std::freopen("CONOUT$", "w", stderr);
}

}  // namespace os

namespace {
__attribute__((constructor(101))) void BeforeAnything() { os::PrepareStandardStreams(); }
}  // namespace
