#pragma once
#include <string>
#include <vector>

// Where sounds go: the desktop mixer, or a record for tests.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  virtual void Play(const std::string& clip, float volume) = 0;
  virtual void StopAll() = 0;
};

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
