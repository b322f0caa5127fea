#pragma once
#include <vector>

#include "platform/audio/AudioOutput.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/world/Material.h"

// A scene's sound source. Its sounds are its own: Stop and isPlaying see the sounds this source
// started (its clip and its one-shots alike) and no other source's.
class AudioSource : public Component {
 public:
  Ref<AudioClip> clip;
  float volume = 1.0f;
  // The sound once at volumeScale, beside whatever the source plays already.
  void PlayOneShot(Ref<AudioClip> sound, float volumeScale = 1.0f);
  // The source's clip at its volume; a clip that this call started before starts over.
  void Play();
  // Stops every sound of this source.
  void Stop();
  // A sound of this source is playing.
  bool isPlaying() const;
  // The source goes with its scene, and its sounds with it.
  void OnDestroy() override;

 private:
  VoiceId Start(const AudioClip& sound, float atVolume);
  void Forget() const;
  mutable std::vector<VoiceId> voices;
  VoiceId clipVoice = 0;
};
