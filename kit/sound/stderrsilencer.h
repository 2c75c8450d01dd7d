#pragma once
// Sends standard error to /dev/null for its lifetime, so that the audio libraries' own
// complaints while looking for a device (ALSA, OpenAL) give way to the kit's one clear
// line. It does nothing when ALSOFT_LOGLEVEL is set: whoever sets it wants those logs.
//
//   {
//     StderrSilencer quiet;
//     device = alcOpenDevice(nullptr);
//   }
//   if (!device) std::cerr << "no audio device\n";

class StderrSilencer {
 public:
  StderrSilencer();
  ~StderrSilencer();
  StderrSilencer(const StderrSilencer&) = delete;
  StderrSilencer& operator=(const StderrSilencer&) = delete;

 private:
  int saved_ = -1;
};
