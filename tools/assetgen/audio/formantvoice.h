#pragma once
#include <string>

#include "tools/assetgen/audio/instrument.h"

namespace assetgen::audio {

// A singing or murmuring voice: a soft buzz shaped by three vowel formants.
// Each note glides from one vowel to another, picked from `vowels` (letters
// of "aeiou"), so a line of notes sounds like wordless speech.
//
//   FormantVoice voice("aoe", 1.0, 0.2);
//   auto syllable = voice.Render(64, 0.4, 0.8, noise);
class FormantVoice : public Instrument {
 public:
  // formant_shift scales the formants (1 an adult voice, 1.2 a smaller one);
  // breath in [0, 1] adds air to the buzz.
  FormantVoice(std::string vowels, double formant_shift, double breath);

  std::vector<float> Render(int pitch, double seconds, double velocity,
                            Noise& noise) const override;

 private:
  // The three formants of a vowel letter, in Hz.
  struct Formants {
    double f1, f2, f3;
  };
  static Formants Vowel(char letter);

  std::string vowels;
  double formant_shift;
  double breath;
};

}  // namespace assetgen::audio
