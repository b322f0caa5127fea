/*
 * Builds each sound as mono float samples and converts it to 16-bit stereo at the end. A recipe
 * starts from a silent buffer, which fixes the length, and AddTone and AddBurst add their layers
 * into it, stopping at its end. ForClip picks the sound for a clip's name and Make runs the
 * recipe. Each recipe seeds its own noise with a fixed number, so a sound comes out the same each
 * time it is made.
 */
#include "platform/desktop/SoundSynth.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>

namespace {
constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

// Our own noise, so making sounds never draws from the game's seeded random source.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state(seed) {}
  // The unsigned arithmetic wraps at 32 bits, as this kind of generator needs. The top 24 bits,
  // which a float holds exactly, are divided by 2^23 and shifted down by 1, giving a range from -1
  // up to just below 1.
  float Next() {
    state = state * 1664525u + 1013904223u;
    return static_cast<float>(state >> 8) / static_cast<float>(1u << 23) - 1.0f;
  }

 private:
  std::uint32_t state;
};

std::vector<float> Silence(float seconds, int rate) {
  return std::vector<float>(static_cast<std::size_t>(seconds * static_cast<float>(rate)), 0.0f);
}

// A short decaying tone, optionally gliding between two pitches.
void AddTone(std::vector<float>& out, int rate, float start, float length, float fromHz, float toHz, float gain,
             float decay) {
  auto first = static_cast<std::size_t>(start * static_cast<float>(rate));
  auto count = static_cast<std::size_t>(length * static_cast<float>(rate));
  float phase = 0.0f;
  // The second test cuts off a tone that would run past the buffer; the buffer does not grow.
  for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
    float t = static_cast<float>(i) / static_cast<float>(rate);
    float hz = fromHz + (toHz - fromHz) * (t / length);
    // The phase is summed step by step because the pitch may change on the way; working it out
    // afresh from the current pitch would bend the glide.
    phase += kTwoPi * hz / static_cast<float>(rate);
    // A 2 ms fade-in, about 88 samples at 44100 Hz, lets the tone start from zero without an
    // audible tick.
    float attack = std::min(1.0f, t / 0.002f);
    out[first + i] += gain * attack * std::exp(-t * decay) * std::sin(phase);
  }
}

// A burst of noise through a one-pole low-pass: a knock, a clap, a pop.
void AddBurst(std::vector<float>& out, int rate, float start, float length, float gain, float decay, float smoothing,
              Noise& noise) {
  auto first = static_cast<std::size_t>(start * static_cast<float>(rate));
  auto count = static_cast<std::size_t>(length * static_cast<float>(rate));
  float low = 0.0f;
  for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
    float t = static_cast<float>(i) / static_cast<float>(rate);
    // Moves low part of the way towards the new noise value: a smoothing near 1 leaves the noise
    // bright, a small one dulls it.
    low += (noise.Next() - low) * smoothing;
    out[first + i] += gain * std::exp(-t * decay) * low;
  }
}

std::vector<float> Click(int rate) {
  auto out = Silence(0.05f, rate);
  Noise noise(11);
  AddBurst(out, rate, 0.0f, 0.01f, 0.35f, 500.0f, 0.9f, noise);
  AddTone(out, rate, 0.0f, 0.04f, 2200.0f, 1800.0f, 0.35f, 120.0f);
  return out;
}

std::vector<float> Lift(int rate) {
  auto out = Silence(0.09f, rate);
  Noise noise(23);
  AddBurst(out, rate, 0.0f, 0.02f, 0.2f, 250.0f, 0.5f, noise);
  AddTone(out, rate, 0.0f, 0.08f, 520.0f, 880.0f, 0.3f, 45.0f);
  return out;
}

std::vector<float> Drop(int rate) {
  auto out = Silence(0.16f, rate);
  Noise noise(37);
  AddBurst(out, rate, 0.0f, 0.03f, 0.6f, 180.0f, 0.35f, noise);
  AddTone(out, rate, 0.0f, 0.15f, 190.0f, 170.0f, 0.45f, 35.0f);
  AddTone(out, rate, 0.0f, 0.1f, 430.0f, 400.0f, 0.25f, 60.0f);
  return out;
}

std::vector<float> Applause(int rate) {
  constexpr float kLength = 2.4f;
  auto out = Silence(kLength, rate);
  Noise noise(41);
  // Many hands clapping at random, swelling in and dying away.
  for (int i = 0; i < 260; ++i) {
    // Maps the noise to a start between 0 and 2.3 seconds, so a 0.03 second clap fits before the
    // end.
    float at = (noise.Next() * 0.5f + 0.5f) * (kLength - 0.1f);
    // Rises over the first 0.3 seconds and falls over the last 0.9: a clap at 0.15 or at 1.95
    // seconds has half strength.
    float swell = std::min(1.0f, at / 0.3f) * std::min(1.0f, (kLength - at) / 0.9f);
    AddBurst(out, rate, at, 0.03f, 0.22f * swell, 140.0f, 0.55f + 0.3f * noise.Next(), noise);
  }
  return out;
}

std::vector<float> Confetti(int rate) {
  auto out = Silence(1.3f, rate);
  Noise noise(53);
  AddBurst(out, rate, 0.0f, 0.08f, 0.8f, 60.0f, 0.6f, noise);
  AddTone(out, rate, 0.0f, 0.12f, 150.0f, 60.0f, 0.5f, 30.0f);
  // Glitter: a scatter of bright chimes after the pop.
  for (int i = 0; i < 18; ++i) {
    // The latest chime starts just before 0.98 seconds and lasts 0.25, so it ends inside the 1.3
    // second buffer.
    float at = 0.08f + (noise.Next() * 0.5f + 0.5f) * 0.9f;
    float hz = 1800.0f + (noise.Next() * 0.5f + 0.5f) * 2600.0f;
    AddTone(out, rate, at, 0.25f, hz, hz, 0.09f, 18.0f);
  }
  return out;
}

std::vector<std::int16_t> ToStereo(const std::vector<float>& mono) {
  std::vector<std::int16_t> pcm;
  pcm.reserve(mono.size() * 2);
  for (float s : mono) {
    // Layers are summed and may pass 1, so the clamp comes before the cast, where a value too
    // large for 16 bits would be undefined. A sample of 0.5 becomes 16383.
    auto v = static_cast<std::int16_t>(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
    pcm.push_back(v);
    pcm.push_back(v);
  }
  return pcm;
}

bool Contains(const std::string& text, const char* word) { return text.find(word) != std::string::npos; }
}  // namespace

std::vector<std::int16_t> SoundSynth::Make(Sound sound, int sampleRate) {
  switch (sound) {
    case Sound::Click:
      return ToStereo(Click(sampleRate));
    case Sound::Lift:
      return ToStereo(Lift(sampleRate));
    case Sound::Drop:
      return ToStereo(Drop(sampleRate));
    case Sound::Applause:
      return ToStereo(Applause(sampleRate));
    case Sound::Confetti:
      return ToStereo(Confetti(sampleRate));
  }
  // Reached only with a value outside the enum, which gives an empty sound.
  return {};
}

SoundSynth::Sound SoundSynth::ForClip(const std::string& clipName) {
  std::string name = clipName;
  // The lambda takes unsigned char because tolower is undefined for negative values, which a plain
  // char can hold.
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  // The first match wins, so a name holding both "lift" and "drop" gives Lift.
  if (Contains(name, "lift")) return Sound::Lift;
  if (Contains(name, "leav") || Contains(name, "drop") || Contains(name, "discard")) return Sound::Drop;
  if (Contains(name, "applause")) return Sound::Applause;
  if (Contains(name, "confetti")) return Sound::Confetti;
  return Sound::Click;
}
