#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/world/Material.h"

class AudioSource : public Component {
 public:
  Ref<AudioClip> clip;
  float volume = 1.0f;
  void PlayOneShot(Ref<AudioClip> sound, float volumeScale = 1.0f);
  void Play();
  void Stop();
};
