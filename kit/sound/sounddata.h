#pragma once
// A whole sound file decoded once into OpenAL buffers (one per channel; a mono file has
// one buffer used for both sides), shared by every player of that file.
//
//   std::string error;
//   auto file = SoundFile::open(path, error);
//   auto data = SoundData::decode(*file);        // null if OpenAL refused the buffers
//   pair.setBuffers(data->left(), data->right());

#include <memory>

#include <AL/al.h>

class SoundFile;

class SoundData {
 public:
  static std::shared_ptr<const SoundData> decode(SoundFile& file);
  ~SoundData();
  SoundData(const SoundData&) = delete;
  SoundData& operator=(const SoundData&) = delete;

  ALuint left() const { return left_; }
  ALuint right() const { return right_ ? right_ : left_; }
  long long frames() const { return frames_; }

 private:
  SoundData(ALuint left, ALuint right, long long frames)
      : left_(left), right_(right), frames_(frames) {}

  ALuint left_;
  ALuint right_;
  long long frames_;
};
