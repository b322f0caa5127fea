/*
 * Opens the sound device, synthesises every sound into memory once, and plays them on a fixed set
 * of mixer channels. Play records a fresh voice id for the channel it used, and Stop and IsPlaying
 * find the channel again through ChannelOf. When the device cannot be opened, Play returns 0 and
 * the other calls have no sound to act on.
 */
#include "platform/desktop/MixerAudioOutput.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Debug.h"
#include "platform/desktop/QuietStandardError.h"

namespace {
constexpr int kChunkSize = 1024;
}  // namespace

MixerAudioOutput::MixerAudioOutput() {
  std::string failure;
  {
    QuietStandardError quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      failure = SDL_GetError();
    } else if (Mix_OpenAudioDevice(SoundSynth::kSampleRate, AUDIO_S16SYS, 2, kChunkSize, nullptr, 0) != 0) {
      // No allowed changes: SDL converts to the device, so our PCM format always holds.
      failure = Mix_GetError();
      // The error text is copied before this call, which could replace it.
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
  }
  if (!failure.empty()) {
    Debug::Log("no sound: " + failure);
    return;
  }
  open = true;
  Mix_AllocateChannels(kChannels);
  for (int i = 0; i < SoundSynth::kSoundCount; ++i) {
    auto index = static_cast<std::size_t>(i);
    pcm[index] = SoundSynth::Make(static_cast<SoundSynth::Sound>(i));
    // SDL_mixer does not copy the samples here, so pcm must not be resized afterwards. The length
    // is in bytes, two per sample.
    chunks[index].reset(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(pcm[index].data()),
                                          static_cast<Uint32>(pcm[index].size() * sizeof(std::int16_t))));
  }
}

MixerAudioOutput::~MixerAudioOutput() {
  if (!open) return;
  Mix_HaltChannel(-1);
  // Members are destroyed after this body, so the chunks are freed by hand while the mixer is
  // still open.
  for (auto& chunk : chunks) chunk.reset();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

VoiceId MixerAudioOutput::Play(const SoundRequest& sound) {
  if (!open) return 0;
  Mix_Chunk* chunk = chunks[static_cast<std::size_t>(SoundSynth::ForClip(sound.clip))].get();
  if (!chunk) return 0;
  int channel = Mix_GroupAvailable(-1);
  // With all 16 channels busy, a 17th sound cuts off the one that has played longest.
  if (channel < 0) channel = Mix_GroupOldest(-1);
  if (channel < 0) return 0;
  Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(sound.volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
  int playing = Mix_PlayChannel(channel, chunk, 0);
  if (playing < 0 || playing >= kChannels) return 0;
  ++played;
  VoiceId voice = nextVoice++;
  channelVoices[static_cast<std::size_t>(playing)] = voice;
  return voice;
}

int MixerAudioOutput::ChannelOf(VoiceId voice) const {
  // Unused channels hold 0, so without this test voice 0 would match one of them.
  if (!open || voice == 0) return -1;
  for (int channel = 0; channel < kChannels; ++channel)
    if (channelVoices[static_cast<std::size_t>(channel)] == voice) return channel;
  return -1;
}

void MixerAudioOutput::Stop(VoiceId voice) {
  int channel = ChannelOf(voice);
  if (channel < 0) return;
  Mix_HaltChannel(channel);
  channelVoices[static_cast<std::size_t>(channel)] = 0;
}

bool MixerAudioOutput::IsPlaying(VoiceId voice) const {
  int channel = ChannelOf(voice);
  // An entry stays after its sound ends by itself, so the mixer is asked too.
  return channel >= 0 && Mix_Playing(channel) != 0;
}

void MixerAudioOutput::StopAll() {
  if (open) Mix_HaltChannel(-1);
  channelVoices.fill(0);
}
