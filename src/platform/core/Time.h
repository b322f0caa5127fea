#pragma once
#include <cstdint>

// The frame clock, read by game code. Everything timed reads scaled time.
class Time {
 public:
  static float deltaTime();  // scaled
  static float unscaledDeltaTime();
  static float time();  // scaled seconds since start
  static float timeScale();
  static void SetTimeScale(float scale);
  static std::uint64_t frameCount();
  static constexpr float fixedDeltaTime = 0.02f;
};
