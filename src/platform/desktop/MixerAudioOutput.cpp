#include "platform/desktop/MixerAudioOutput.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Debug.h"

namespace {
constexpr int kChannels = 16;
constexpr int kChunkSize = 1024;
}  // namespace

MixerAudioOutput::MixerAudioOutput() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Debug::Log(std::string("no sound: ") + SDL_GetError());
    return;
  }
  // No allowed changes: SDL converts to the device, so our PCM format always holds.
  if (Mix_OpenAudioDevice(SoundSynth::kSampleRate, AUDIO_S16SYS, 2, kChunkSize, nullptr, 0) != 0) {
    Debug::Log(std::string("no sound: ") + Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  open = true;
  Mix_AllocateChannels(kChannels);
  for (int i = 0; i < SoundSynth::kSoundCount; ++i) {
    auto index = static_cast<std::size_t>(i);
    pcm[index] = SoundSynth::Make(static_cast<SoundSynth::Sound>(i));
    chunks[index].reset(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(pcm[index].data()),
                                          static_cast<Uint32>(pcm[index].size() * sizeof(std::int16_t))));
  }
}

MixerAudioOutput::~MixerAudioOutput() {
  if (!open) return;
  Mix_HaltChannel(-1);
  for (auto& chunk : chunks) chunk.reset();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudioOutput::Play(const std::string& clip, float volume) {
  if (!open) return;
  Mix_Chunk* chunk = chunks[static_cast<std::size_t>(SoundSynth::ForClip(clip))].get();
  if (!chunk) return;
  int channel = Mix_GroupAvailable(-1);
  if (channel < 0) channel = Mix_GroupOldest(-1);
  if (channel < 0) return;
  Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
  if (Mix_PlayChannel(channel, chunk, 0) >= 0) ++played;
}

void MixerAudioOutput::StopAll() {
  if (open) Mix_HaltChannel(-1);
}
