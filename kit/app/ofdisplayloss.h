#pragma once
// What happens when the display server goes away under the game (it is killed, the session
// ends). Xlib's own answer is to call exit(), which runs the static destructors while other
// threads still use the connection, and the process can spin on it for ever. Instead the
// process ends there and then: one line on standard error, status 1.
//
//   if (window) ofEndOnLostDisplay();     // once a window is open on the display

void ofEndOnLostDisplay();
