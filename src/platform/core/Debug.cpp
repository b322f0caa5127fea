/*
 * Keeps log lines and errors in memory and copies them to the standard log stream when echo is on.
 * All functions share one state, and logging and clearing take its mutex.
 */
#include "platform/core/Debug.h"

#include <cstdlib>
#include <iostream>
#include <mutex>

namespace {
struct LogState {
  std::mutex mutex;
  std::vector<std::string> lines;
  std::vector<std::string> errors;
  // Only the variable's presence counts, so even OKEY_LOG=0 turns the echo on.
  bool echo = std::getenv("OKEY_LOG") != nullptr;
};
LogState& State() {
  // Built on the first call, so logging works even during the start-up of other static objects.
  static LogState state;
  return state;
}
// A full list keeps its first 10000 entries; later ones are echoed but not stored.
constexpr std::size_t kMaxLines = 10000;
}  // namespace

void Debug::Log(const std::string& line) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  if (s.lines.size() < kMaxLines) s.lines.push_back(line);
  if (s.echo) std::clog << line << '\n';
}

void Debug::LogError(const std::string& line) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  // An error goes into both lists, marked here so that it stands out among ordinary lines.
  if (s.lines.size() < kMaxLines) s.lines.push_back("ERROR " + line);
  if (s.errors.size() < kMaxLines) s.errors.push_back(line);
  if (s.echo) std::clog << "ERROR " << line << '\n';
}

const std::vector<std::string>& Debug::Lines() { return State().lines; }
const std::vector<std::string>& Debug::Errors() { return State().errors; }

void Debug::ClearLines() {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  s.lines.clear();
  s.errors.clear();
}

void Debug::SetEcho(bool echo) { State().echo = echo; }
