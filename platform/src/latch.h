// One button's state as raylib polls it: down now, down at the last poll, and a release held
// over. Keys, mouse buttons and pad buttons all use it, on every back end.
#pragma once

struct Latch {
    bool current = false;
    bool previous = false;
    bool releaseLater = false;  // pressed and released inside one poll: stays down for one frame

    void Press() {
        if (!current) previous = false;  // up since the last poll and down again: a new press
        current = true;
        releaseLater = false;
    }
    void Release() {
        if (current && !previous)
            releaseLater = true;  // a quick tap is still seen as pressed for one frame
        else
            current = false;
    }
    void Set(bool down) { down ? Press() : Release(); }
    void Advance() {  // a new poll begins
        previous = current;
        if (releaseLater) current = false;
        releaseLater = false;
    }

    bool Held() const { return current && !releaseLater; }  // down, and not already let go
    bool Pressed() const { return current && !previous; }
    bool Released() const { return previous && !current; }
};
