#pragma once
// The command line of a short run of the tree people's scene that writes one output to a
// path: a screenshot, the sound recording, the input recording, or the settings saved from
// the panels (clicked by an input file written into the folder).
//
//   GameRun(folder).Play(OutputArguments(Output::kScreenshot, disk / "shot.png", folder));

#include <filesystem>
#include <string>
#include <vector>

enum class Output { kScreenshot, kSoundRecording, kInputRecording, kSettingsSave };

// Sixty frames from a seed, with the trace; the bot plays.
std::vector<std::string> OutputArguments(Output output, const std::filesystem::path& file,
                                         const std::filesystem::path& folder);
