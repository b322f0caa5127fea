/*
 * Answers Int and Float from one process-wide source, which draws either from a seeded generator
 * or from a queue of scripted values. Each answer passes through Answered, which counts it and
 * keeps it when recording is on. Once Script has been called, the generator is no longer consulted
 * by Int and Float, even when the queue is empty, until InitState resets the source.
 */
#include "platform/core/Random.h"

#include <deque>
#include <sstream>
#include <string>

#include "platform/core/Exceptions.h"

namespace {

struct Source {
  std::mt19937 engine{12345u};
  bool scripted = false;
  std::deque<Random::Scripted> script;
  bool recording = false;
  std::vector<Random::Draw> draws;
  int answered = 0;
};

// Built on the first call, so it is ready even for draws made while other statics are being
// initialised.
Source& TheSource() {
  static Source source;
  return source;
}

std::string Describe(const char* kind, double min, double max, bool closed) {
  std::ostringstream s;
  s << kind << " [" << min << ", " << max << (closed ? "]" : ")");
  return s.str();
}

// The next scripted value, which must be of the kind T and lie in the range asked for.
template <typename T>
T NextScripted(Source& s, T min, T max, bool closed) {
  const char* kind = closed ? "Float" : "Int";
  const std::string asked = "draw " + std::to_string(s.answered + 1) + ", " + Describe(kind, min, max, closed);
  if (s.script.empty()) throw InvalidOperationException("the random script ran out at " + asked);
  const Random::Scripted next = s.script.front();
  if (!std::holds_alternative<T>(next))
    throw InvalidOperationException("the random script holds a value of the other kind at " + asked);
  const T value = std::get<T>(next);
  const bool inside = closed ? (value >= min && value <= max) : (value >= min && value < max);
  if (!inside) {
    std::ostringstream v;
    v << value;
    throw InvalidOperationException("the random script's " + v.str() + " is outside " + asked);
  }
  // Removed only after passing the checks, so a rejected value stays at the front and is not
  // counted.
  s.script.pop_front();
  return value;
}

void Answered(Source& s, const Random::Draw& d) {
  ++s.answered;
  if (s.recording) s.draws.push_back(d);
}

}  // namespace

Random::Draw Random::Draw::OfInt(int minInclusive, int maxExclusive, int value) {
  return {false, static_cast<double>(minInclusive), static_cast<double>(maxExclusive), static_cast<double>(value)};
}

Random::Draw Random::Draw::OfFloat(float minInclusive, float maxInclusive, float value) {
  return {true, static_cast<double>(minInclusive), static_cast<double>(maxInclusive), static_cast<double>(value)};
}

int Random::Int(int minInclusive, int maxExclusive) {
  // An empty range returns at once: no script value is used, and nothing is counted or recorded.
  if (maxExclusive <= minInclusive) return minInclusive;
  Source& s = TheSource();
  int value = 0;
  if (s.scripted) {
    value = NextScripted<int>(s, minInclusive, maxExclusive, false);
  } else {
    // The distribution includes both ends, so Int(0, 3) asks it for 0 to 2. The subtraction cannot
    // overflow, as maxExclusive is above minInclusive here.
    std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
    value = d(s.engine);
  }
  Answered(s, Draw::OfInt(minInclusive, maxExclusive, value));
  return value;
}

float Random::Float(float minInclusive, float maxInclusive) {
  if (maxInclusive <= minInclusive) return minInclusive;
  Source& s = TheSource();
  float value = 0.0f;
  if (s.scripted) {
    value = NextScripted<float>(s, minInclusive, maxInclusive, true);
  } else {
    // Draw on a 2^24 grid that includes both ends.
    std::uniform_int_distribution<std::uint32_t> d(0, 1u << 24);
    // A float holds every integer up to 2^24 exactly, so both ends are reachable. A draw of 2^23
    // gives t = 0.5, and Float(2, 4) then returns 3.
    float t = static_cast<float>(d(s.engine)) / static_cast<float>(1u << 24);
    value = minInclusive + (maxInclusive - minInclusive) * t;
  }
  Answered(s, Draw::OfFloat(minInclusive, maxInclusive, value));
  return value;
}

// Also drops the script, the recording flag and the recorded draws, so call Script and Record
// after it, not before.
void Random::InitState(std::uint32_t seed) {
  Source& s = TheSource();
  s.engine.seed(seed);
  s.scripted = false;
  s.script.clear();
  s.recording = false;
  s.draws.clear();
  s.answered = 0;
}

// Numbers drawn straight from this generator bypass the script, the count and the recording, but
// still advance the sequence behind Int and Float.
std::mt19937& Random::Engine() { return TheSource().engine; }

void Random::Script(const std::vector<Scripted>& values) {
  Source& s = TheSource();
  s.scripted = true;
  // Appended, so a second call continues the script rather than replacing it.
  s.script.insert(s.script.end(), values.begin(), values.end());
}

int Random::ScriptLeft() { return static_cast<int>(TheSource().script.size()); }

void Random::Record() { TheSource().recording = true; }

const std::vector<Random::Draw>& Random::Draws() { return TheSource().draws; }
