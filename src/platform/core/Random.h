#pragma once
#include <cstdint>
#include <random>
#include <variant>
#include <vector>

// The one seedable random source of the game. A test may script it: the draws are then
// answered from a queue, in the order the game asks, and a scripted value outside the range
// asked for, a value of the other kind or a draw past the end of the queue throws
// InvalidOperationException. The source can also record every draw it answers.
class Random {
 public:
  // One answered draw: Int's range is [min, max), Float's [min, max].
  struct Draw {
    bool isFloat = false;
    double min = 0.0;
    double max = 0.0;
    double value = 0.0;
    static Draw OfInt(int minInclusive, int maxExclusive, int value);
    static Draw OfFloat(float minInclusive, float maxInclusive, float value);
    bool operator==(const Draw&) const = default;
  };
  // An int answers Int, a float answers Float.
  using Scripted = std::variant<int, float>;

  // Whole number in [minInclusive, maxExclusive); min when the range is empty, which draws nothing.
  static int Int(int minInclusive, int maxExclusive);
  // Number in [minInclusive, maxInclusive]; min when the range is empty, which draws nothing.
  static float Float(float minInclusive, float maxInclusive);
  // Seeds the source and drops any script and any record.
  static void InitState(std::uint32_t seed);
  static std::mt19937& Engine();

  // From now on every draw takes the next value of the queue, until InitState; values given
  // by a later call queue up behind those not drawn yet.
  static void Script(const std::vector<Scripted>& values);
  // Scripted values not drawn yet.
  static int ScriptLeft();
  // From now on every answered draw, scripted or seeded, is kept, until InitState.
  static void Record();
  static const std::vector<Draw>& Draws();
};
