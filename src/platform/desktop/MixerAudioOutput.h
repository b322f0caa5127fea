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

  // Each sound on a channel of its own while one is free, else on the oldest one's; the voice id
  // names the sound, not the channel, so a channel taken over reads as the old sound ended.
  VoiceId Play(const SoundRequest& sound) override;
  void Stop(VoiceId voice) override;
  bool IsPlaying(VoiceId voice) const override;
  void StopAll() override;

  bool HasDevice() const { return open; }
  int PlayedCount() const { return played; }

 private:
  static constexpr int kChannels = 16;
  // The channel playing that voice, or -1.
  int ChannelOf(VoiceId voice) const;

  bool open = false;
  int played = 0;
  VoiceId nextVoice = 1;
  std::array<VoiceId, kChannels> channelVoices{};
  // The chunks point into these buffers, so the buffers outlive them.
  std::array<std::vector<std::int16_t>, SoundSynth::kSoundCount> pcm;
  std::array<ChunkPtr, SoundSynth::kSoundCount> chunks;
};
