#pragma once
#include <string>

// Where sounds go: the desktop mixer, or a record for tests.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  virtual void Play(const std::string& clip, float volume) = 0;
  virtual void StopAll() = 0;
};
