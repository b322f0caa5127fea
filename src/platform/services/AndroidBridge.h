#pragma once
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

// A Java object or class on the other side of the bridge.
struct AndroidObject {
  int handle = 0;
  std::string className;
  friend bool operator==(const AndroidObject&, const AndroidObject&) = default;
};

// What crosses the bridge: nothing (void), a primitive, a string, an object, or an array of strings.
using AndroidValue =
    std::variant<std::monostate, bool, int, std::int64_t, double, std::string, AndroidObject, std::vector<std::string>>;
using AndroidArgs = std::vector<AndroidValue>;

// The Android runtime bridge. This platform has no Android runtime: every call throws, so
// a path that forgot to ask for the platform ends in the catch-all.
class AndroidBridge {
 public:
  // The platform's own player class on the Android side, which holds the running activity.
  static constexpr const char* kPlayerClass = "org.okey.platform.GamePlayer";

  virtual ~AndroidBridge() = default;

  // A class by its Java name ("android.content.Intent").
  virtual AndroidObject FindClass(const std::string& className);
  virtual AndroidValue GetStatic(const AndroidObject& classOrObject, const std::string& field);
  // A field of the object itself ("packageName" of an application's info).
  virtual AndroidValue GetField(const AndroidObject& object, const std::string& field);
  virtual AndroidObject NewObject(const std::string& className, const AndroidArgs& args);
  // A static method of the class, or of an object's class.
  virtual AndroidValue CallStatic(const AndroidObject& classOrObject, const std::string& method,
                                  const AndroidArgs& args);
  virtual AndroidValue Call(const AndroidObject& object, const std::string& method, const AndroidArgs& args);

  // The player class, so the game names no class of its own for it.
  AndroidObject PlayerClass() { return FindClass(kPlayerClass); }
  // The activity the player class is running now.
  virtual AndroidObject RunningActivity(const AndroidObject& playerClass);
};
