#pragma once

// WM_DELETE_WINDOW to the X window with this id; false when the display cannot be opened.
bool SendWmDelete(unsigned long window);
