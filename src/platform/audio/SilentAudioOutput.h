#pragma once
#include "platform/audio/AudioOutput.h"

// Until a backend installs its output: sounds go nowhere.
class SilentAudioOutput : public AudioOutput {
 public:
  VoiceId Play(const SoundRequest&) override { return 0; }
  void Stop(VoiceId) override {}
  bool IsPlaying(VoiceId) const override { return false; }
  void StopAll() override {}
};
