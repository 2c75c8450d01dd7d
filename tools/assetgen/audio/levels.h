#pragma once

namespace assetgen::audio {

// How loud each part's music plays, as the RMS of its mix over both channels in dB below
// full scale, so that the game rises and falls from chapter to chapter in steps the ear
// follows: a quiet opening, the first match a little fuller, the ten opponents the fullest,
// then stepping down through the practice to the tree people's story. For the opponents it is
// the average over the mixes the match moves through. The music sits well under the game's
// own sounds: a hit, a bounce or a typed letter peaks far above it.
constexpr double kOpeningLevel = -31.5;
constexpr double kFirstMatchLevel = -29.5;
constexpr double kOpponentsLevel = -27;
constexpr double kPracticeLevel = -29.5;
constexpr double kTreePeopleLevel = -31.5;

// The loudest any part's music peaks, and the loudest one effect peaks. A rally stacks its
// sounds (a hit and the bounce off the racket, two hits in one frame) to about 1.7 times one
// of them, panned hard to one side, and that still stays below -1 dBFS over the music.
constexpr double kMusicCeiling = 0.18;
constexpr double kEffectPeak = 0.4;

}  // namespace assetgen::audio
