#pragma once
#include <string>
#include <vector>

// The app's version number: its version text with the dots taken out, read as a whole number
// ("1.2.3" is 123, "2.10" is 210). A text that does not read as one gives 0, so an odd
// version text can never stop the game from starting.
class AppVersion {
 public:
  // The parts between the dots, empty ones included.
  static std::vector<std::string> Split(const std::string& version);
  static std::string Join(const std::vector<std::string>& parts);
  // The joined parts as a 32-bit whole number; 0 when they are none.
  static int Number(const std::string& joined);
  static int NumberOf(const std::string& version) { return Number(Join(Split(version))); }
};
