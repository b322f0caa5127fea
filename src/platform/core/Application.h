#pragma once
#include <string>

enum class RuntimePlatform { LinuxPlayer, Android };

class Application {
 public:
  // Asks the application to end; asking again changes nothing.
  static void Quit();
  static bool QuitRequested();
  static bool isEditor();
  static RuntimePlatform platform();
  // The project version, "1.0.0".
  static std::string version();
  // Opens a web or store address with the device's URL opener (the headless one records it).
  static void OpenURL(const std::string& url);
};
