#pragma once

// Runs every tween; the engine advances it once a frame on scaled time.
class TweenManager {
 public:
  void Update(float scaledDelta);
  // Stops every tween where it stands; no completion runs.
  void KillAll();
};
