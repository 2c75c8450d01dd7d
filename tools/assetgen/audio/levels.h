#pragma once

namespace assetgen::audio {

// How loud each part's music plays, as the RMS of its mix over both channels in dB below
// full scale, so that the game rises and falls from chapter to chapter: a quiet opening,
// the first match a little fuller, the ten opponents the fullest, a breather for the
// practice, and the tree people's story in between. For the opponents it is the average
// over the mixes the match moves through.
constexpr double kOpeningLevel = -24;
constexpr double kFirstMatchLevel = -21;
constexpr double kOpponentsLevel = -17.5;
constexpr double kPracticeLevel = -23;
constexpr double kTreePeopleLevel = -20;

}  // namespace assetgen::audio
