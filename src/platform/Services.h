#pragma once
#include <filesystem>

// The device services the game reaches through the engine.
class Services {
 public:
  explicit Services(const std::filesystem::path&) {}
  // Completions that must arrive on the main thread.
  void OnFrame() {}
  // The application quits: pending writes get a bounded wait.
  void OnQuit() {}
};
