#pragma once
// Where data files are looked up: relative names are taken inside the data folder
// ("data/" at first).
//
//   ofSetDataPathRoot("/opt/game/data");
//   ofToDataPath("hit.wav");        // "/opt/game/data/hit.wav"
//   ofToDataPath("/tmp/x.png");     // unchanged

#include <string>

void ofSetDataPathRoot(const std::string& root);
const std::string& ofGetDataPathRoot();
// Absolute paths and paths already inside the data folder come back unchanged; absolute =
// true makes the result absolute.
std::string ofToDataPath(const std::string& path, bool absolute = false);
