#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/AudioOutput.h"
#include "platform/desktop/SdlDeleter.h"
#include "platform/desktop/SoundSynth.h"

// Plays the synthesised sounds through SDL_mixer. Without a sound device it stays silent:
// the game never fails for want of one.
class MixerAudioOutput : public AudioOutput {
 public:
  MixerAudioOutput();
  ~MixerAudioOutput() override;
  MixerAudioOutput(const MixerAudioOutput&) = delete;
  MixerAudioOutput& operator=(const MixerAudioOutput&) = delete;

  void Play(const std::string& clip, float volume) override;
  void StopAll() override;

  bool HasDevice() const { return open; }
  int PlayedCount() const { return played; }

 private:
  bool open = false;
  int played = 0;
  // The chunks point into these buffers, so the buffers outlive them.
  std::array<std::vector<std::int16_t>, SoundSynth::kSoundCount> pcm;
  std::array<ChunkPtr, SoundSynth::kSoundCount> chunks;
};
