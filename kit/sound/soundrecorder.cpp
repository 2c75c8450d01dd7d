#include "kit/sound/soundrecorder.h"

#include <fcntl.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "kit/sound/sounddevice.h"
#include "kit/utils/ofoutputfailure.h"

SoundRecorder::~SoundRecorder() {
  close();
}

bool SoundRecorder::open(const std::string& path, std::string& error) {
  close();
  SF_INFO info{};
  info.samplerate = SoundDevice::kRate;
  info.channels = 2;
  info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) {
    error = std::strerror(errno);
    return false;
  }
  file_ = sf_open_fd(fd, SFM_WRITE, &info, SF_TRUE);
  if (!file_) {
    // Not even the header fits: the file made here goes again.
    error = sf_strerror(nullptr);
    std::remove(path.c_str());
    return false;
  }
  path_ = path;
  // Loud mixes clip instead of wrapping round.
  sf_command(file_, SFC_SET_CLIPPING, nullptr, SF_TRUE);
  sf_command(file_, SFC_SET_UPDATE_HEADER_AUTO, nullptr, SF_TRUE);
  return true;
}

void SoundRecorder::write(const std::vector<float>& stereo, int frames) {
  if (!file_ || sf_writef_float(file_, stereo.data(), frames) == frames)
    return;
  fail(sf_strerror(file_));
}

void SoundRecorder::close() {
  if (!file_)
    return;
  const int status = sf_close(file_);
  file_ = nullptr;
  if (status != SF_ERR_NO_ERROR)
    fail(sf_error_number(status));
}

void SoundRecorder::fail(const std::string& reason) {
  // A header that promises more than the file holds is worse than no file.
  if (file_)
    sf_close(file_);
  file_ = nullptr;
  std::remove(path_.c_str());
  ofReportOutputFailure("cannot record sound to \"" + path_ + "\": " + reason +
                        "; the recording is removed");
}
