#pragma once
#include <cstdint>
#include <random>

// The one seedable random source of the game.
class Random {
 public:
  // Whole number in [minInclusive, maxExclusive); min when the range is empty.
  static int Int(int minInclusive, int maxExclusive);
  // Number in [minInclusive, maxInclusive].
  static float Float(float minInclusive, float maxInclusive);
  static void InitState(std::uint32_t seed);
  static std::mt19937& Engine();
};
