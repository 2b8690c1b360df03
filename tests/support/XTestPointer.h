// The user's pointer on the test's X server through XTest, apart from the Qt headers that Xlib's macros
// would clash with: motion, presses and releases of the left button at root coordinates (top-left origin).
#pragma once

namespace test {

void movePointer(int x, int y);
void clickAt(int x, int y);
// The left button goes down at the point and stays down until `releaseAt`: moves in between are drags.
void pressAt(int x, int y);
void releaseAt(int x, int y);

} // namespace test
