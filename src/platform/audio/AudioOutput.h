#pragma once
#include <cstdint>
#include <string>

// One sound playing, as the output names it; 0 is none. An output never gives an id twice.
using VoiceId = std::uint64_t;

// What a source asks to play.
struct SoundRequest {
  std::string clip;     // the clip's name, which the backend plays
  float volume = 1.0f;  // 0 to 1
  float length = 1.0f;  // the clip's length in seconds (AudioClip::length); a backend with real
                        // sounds may go by their own length
  std::string source;   // the name of the object whose source plays it
};

// Where sounds go: the desktop mixer, or a record for tests.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  // Starts the sound; 0 when nothing could play (no device, no free voice).
  virtual VoiceId Play(const SoundRequest& sound) = 0;
  // Stops that sound; a sound that has ended, or an id of none, is left alone.
  virtual void Stop(VoiceId voice) = 0;
  // Until it ends or is stopped.
  virtual bool IsPlaying(VoiceId voice) const = 0;
  virtual void StopAll() = 0;
};
