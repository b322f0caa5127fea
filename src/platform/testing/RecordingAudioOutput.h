#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/AudioOutput.h"
#include "platform/core/Engine.h"

// The headless default: remembers every sound asked for, with the source that played it, and
// counts a sound as playing from its start for its clip's length (AudioClip::length) on the
// engine's unscaled clock, which a time scale of 0 does not stop, until it is stopped.
class RecordingAudioOutput : public AudioOutput {
 public:
  struct Played {
    std::string clip;
    float volume = 1.0f;
    std::string source;  // the playing object's name
    VoiceId voice = 0;
    float startedAt = 0.0f;  // seconds on the clock
    float length = 0.0f;
    std::optional<float> stoppedAt;
  };
  using Clock = std::function<float()>;

  VoiceId Play(const SoundRequest& sound) override {
    played.push_back({sound.clip, sound.volume, sound.source, nextVoice, Now(), sound.length, std::nullopt});
    return nextVoice++;
  }
  void Stop(VoiceId voice) override {
    if (Played* p = Find(voice); p && Playing(*p)) p->stoppedAt = Now();
  }
  bool IsPlaying(VoiceId voice) const override {
    const Played* p = Find(voice);
    return p && Playing(*p);
  }
  void StopAll() override {
    ++stops;
    for (Played& p : played)
      if (Playing(p)) p.stoppedAt = Now();
  }

  // The clock the lengths run on; the running engine's unscaled time unless set.
  void SetClock(Clock value) { clock = std::move(value); }
  float Now() const {
    if (clock) return clock();
    return Engine::HasCurrent() ? Engine::Current().unscaledTime : 0.0f;
  }
  // The sounds playing now, oldest first.
  std::vector<Played> PlayingNow() const {
    std::vector<Played> now;
    for (const Played& p : played)
      if (Playing(p)) now.push_back(p);
    return now;
  }

  std::vector<Played> played;
  int stops = 0;  // calls of StopAll

 private:
  // Float sums of frame deltas fall a hair short of the length they add up to.
  static constexpr float kTimeSlack = 1e-5f;
  bool Playing(const Played& p) const { return !p.stoppedAt && Now() < p.startedAt + p.length - kTimeSlack; }
  Played* Find(VoiceId voice) {
    for (Played& p : played)
      if (p.voice == voice && voice != 0) return &p;
    return nullptr;
  }
  const Played* Find(VoiceId voice) const { return const_cast<RecordingAudioOutput*>(this)->Find(voice); }
  Clock clock;
  VoiceId nextVoice = 1;
};
