#pragma once
#include "platform/core/Component.h"

class ParticleSystem : public Component {
 public:
  void Play() { playing = true; }
  void Stop() { playing = false; }
  void Clear() { cleared = true; }
  bool isPlaying() const { return playing; }
  bool cleared = false;

 private:
  bool playing = false;
};
