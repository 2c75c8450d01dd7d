#pragma once

// Opens the one window (and GL context) the tests of this folder draw with,
// at the parameters' window size, and points the data folder at the game's
// generated data. Safe to call from every suite.
void OpenTestWindow();
