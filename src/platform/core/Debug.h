#pragma once
#include <string>
#include <vector>

// The log. Lines are kept for tests and echoed to stderr when asked (OKEY_LOG=1, or the desktop game).
class Debug {
 public:
  static void Log(const std::string& line);
  static void LogError(const std::string& line);
  static const std::vector<std::string>& Lines();
  static const std::vector<std::string>& Errors();
  static void ClearLines();
  static void SetEcho(bool echo);
};
