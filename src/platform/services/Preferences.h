#pragma once
#include <functional>
#include <string>

// The stored preferences of the running game (the services' store of the current engine).
// Absent keys read as the default; a key holds one kind of value at a time.
class Preferences {
 public:
  static int GetInt(const std::string& key, int defaultValue = 0);
  static void SetInt(const std::string& key, int value);
  static float GetFloat(const std::string& key, float defaultValue = 0.0f);
  static void SetFloat(const std::string& key, float value);
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  static void SetString(const std::string& key, const std::string& value);
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  // The writes made inside `writes` are committed together or not at all.
  static void WriteTogether(const std::function<void()>& writes);
  static void Save();
};
