/*
 * Plays sounds through the engine's audio output and remembers the voices this source started, so
 * that Stop and isPlaying concern those alone. Play and PlayOneShot both go through Start, which
 * drops ended voices first and so keeps the list from growing with each sound.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

VoiceId AudioSource::Start(const AudioClip& sound, float atVolume) {
  Forget();
  SoundRequest request{sound.name, atVolume, sound.length, gameObject ? gameObject->name : std::string()};
  VoiceId voice = Engine::Current().Audio().Play(request);
  // An id of 0 means nothing is playing, so there is nothing to stop later.
  if (voice != 0) voices.push_back(voice);
  return voice;
}

void AudioSource::PlayOneShot(Ref<AudioClip> sound, float volumeScale) { Start(*sound, volumeScale); }

void AudioSource::Play() {
  const AudioClip& sound = *clip;
  auto& audio = Engine::Current().Audio();
  // Only the voice of the previous Play is stopped; one-shots go on.
  if (clipVoice != 0) audio.Stop(clipVoice);
  clipVoice = Start(sound, volume);
}

void AudioSource::Stop() {
  // Without an engine there is no output to reach, and Current would throw.
  if (!Engine::HasCurrent()) return;
  auto& audio = Engine::Current().Audio();
  for (VoiceId voice : voices) audio.Stop(voice);
  voices.clear();
  clipVoice = 0;
}

bool AudioSource::isPlaying() const {
  if (!Engine::HasCurrent()) return false;
  Forget();
  return !voices.empty();
}

void AudioSource::OnDestroy() { Stop(); }

// Const so that isPlaying can call it, which is why voices is mutable.
void AudioSource::Forget() const {
  if (!Engine::HasCurrent()) return;
  auto& audio = Engine::Current().Audio();
  std::erase_if(voices, [&audio](VoiceId voice) { return !audio.IsPlaying(voice); });
}
