#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The game's sounds, made in code at start-up: 16-bit stereo PCM, interleaved.
class SoundSynth {
 public:
  enum class Sound { Click, Lift, Drop, Applause, Confetti };
  static constexpr int kSoundCount = 5;
  static constexpr int kSampleRate = 44100;

  static std::vector<std::int16_t> Make(Sound sound, int sampleRate = kSampleRate);
  // Which of ours a scene's clip stands for, by its name: "lift...", "leave"/"drop"/"discard...",
  // "applause...", "confetti..."; any other clip is a click.
  static Sound ForClip(const std::string& clipName);
};
