/*
 * Declares a scene component that can play its own clip or a one-shot sound passed in.
 */
#pragma once
#include "platform/Component.h"
#include "platform/Material.h"
#include "platform/Ref.h"

class AudioSource : public Component {
 public:
  Ref<AudioClip> clip;
  float volume = 1.0f;
  void PlayOneShot(Ref<AudioClip> sound, float volumeScale = 1.0f);
  void Play();
  void Stop();
};
