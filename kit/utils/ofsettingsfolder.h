#pragma once
// Where a player's settings live on Linux: $XDG_CONFIG_HOME/veltrane, else
// ~/.config/veltrane. A variable that is empty or not an absolute path counts as unset, as the
// XDG rules say; without a home (HOME empty or relative) there is no folder. Nothing is made
// here: the folder appears with the first save.
//
//   std::string problem;
//   const std::string folder = ofSettingsFolder(problem);   // "/home/ann/.config/veltrane"
//   if (folder.empty()) ofLogLine("settings", problem);
//   ofOldSettingsFolder(problem);                           // "/home/ann/.local/share/veltrane"

#include <string>

std::string ofSettingsFolder(std::string& problem);
// Where settings were kept before: $XDG_DATA_HOME/veltrane, else ~/.local/share/veltrane.
std::string ofOldSettingsFolder(std::string& problem);
