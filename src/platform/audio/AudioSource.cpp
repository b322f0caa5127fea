#include "platform/audio/AudioSource.h"

#include "platform/core/Engine.h"

void AudioSource::PlayOneShot(Ref<AudioClip> sound, float volumeScale) {
  Engine::Current().Audio().Play(sound->name, volumeScale);
}

void AudioSource::Play() { Engine::Current().Audio().Play(clip->name, volume); }

void AudioSource::Stop() { Engine::Current().Audio().StopAll(); }
