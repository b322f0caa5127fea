#pragma once

#include <ostream>
#include <vector>

#include "platform/core/Random.h"

// Readable draws in failure messages.
inline void PrintTo(const Random::Draw& d, std::ostream* os) {
  *os << (d.isFloat ? "Float [" : "Int [") << d.min << ", " << d.max << (d.isFloat ? "] " : ") ") << d.value;
}

// The draws of a shuffle of n objects that moves nothing: each place keeps its own object.
inline std::vector<Random::Scripted> KeepOrder(int n) {
  std::vector<Random::Scripted> v;
  for (int i = 0; i < n; ++i) v.emplace_back(i);
  return v;
}

// A shuffle of n objects that swaps the first with the last and moves nothing else.
inline std::vector<Random::Scripted> SwapFirstAndLast(int n) {
  std::vector<Random::Scripted> v = KeepOrder(n);
  v[0] = n - 1;
  return v;
}

// The ranges a shuffle of n objects asks for, with the values drawn.
inline std::vector<Random::Draw> ShuffleDraws(const std::vector<Random::Scripted>& values) {
  std::vector<Random::Draw> d;
  const int n = static_cast<int>(values.size());
  for (int i = 0; i < n; ++i)
    d.push_back(Random::Draw::OfInt(i, n, std::get<int>(values[static_cast<std::size_t>(i)])));
  return d;
}

inline void Append(std::vector<Random::Scripted>& to, const std::vector<Random::Scripted>& more) {
  to.insert(to.end(), more.begin(), more.end());
}
