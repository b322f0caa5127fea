#include "platform/core/Random.h"

namespace {
std::mt19937& Source() {
  static std::mt19937 source(12345u);
  return source;
}
}  // namespace

int Random::Int(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
  return d(Source());
}

float Random::Float(float minInclusive, float maxInclusive) {
  if (maxInclusive <= minInclusive) return minInclusive;
  // Draw on a 2^24 grid that includes both ends.
  std::uniform_int_distribution<std::uint32_t> d(0, 1u << 24);
  float t = static_cast<float>(d(Source())) / static_cast<float>(1u << 24);
  return minInclusive + (maxInclusive - minInclusive) * t;
}

void Random::InitState(std::uint32_t seed) { Source().seed(seed); }

std::mt19937& Random::Engine() { return Source(); }
