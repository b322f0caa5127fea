#pragma once
#include <string>
#include <vector>

#include "platform/audio/AudioOutput.h"

// The headless default: remembers every sound asked for.
class RecordingAudioOutput : public AudioOutput {
 public:
  struct Played {
    std::string clip;
    float volume;
  };
  void Play(const std::string& clip, float volume) override { played.push_back({clip, volume}); }
  void StopAll() override { ++stops; }
  std::vector<Played> played;
  int stops = 0;
};
