#pragma once
// What happens when the display server goes away under the game (it is killed, the session
// ends) or refuses one of its requests. Xlib's own answer to both is to call exit(), which
// runs the static destructors while other threads still use the connection, and the process
// can spin on it for ever. Instead a lost display ends the process there and then (one line
// on standard error, status 1), and a refused request is told in one line and the game goes
// on without it: what can be refused (the window's icon, a hint to the window manager) is
// the game's to do without.
//
//   if (window) ofEndOnLostDisplay();     // once a window is open on the display

void ofEndOnLostDisplay();
