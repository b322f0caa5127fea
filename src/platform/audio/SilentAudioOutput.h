#pragma once
#include "platform/audio/AudioOutput.h"

// Until a backend installs its output: sounds go nowhere.
class SilentAudioOutput : public AudioOutput {
 public:
  void Play(const std::string&, float) override {}
  void StopAll() override {}
};
