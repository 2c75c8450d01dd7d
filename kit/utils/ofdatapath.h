#pragma once
// Where data files are looked up: relative names are taken inside the data folder
// ("data/" at first). Safe to call from any thread, so pictures can be decoded off the
// frame thread.
//
//   ofSetDataPathRoot("/opt/game/data");
//   ofToDataPath("hit.wav");        // "/opt/game/data/hit.wav"
//   ofToDataPath("/tmp/x.png");     // unchanged

#include <string>

void ofSetDataPathRoot(const std::string& root);
std::string ofGetDataPathRoot();
// Absolute paths and paths already inside the data folder come back unchanged; absolute =
// true makes the result absolute.
std::string ofToDataPath(const std::string& path, bool absolute = false);
