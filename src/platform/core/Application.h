#pragma once
#include <string>

enum class RuntimePlatform { LinuxPlayer, Android };

class Application {
 public:
  // Asks the application to end; asking again changes nothing.
  static void Quit();
  static bool QuitRequested();
  // A failure is ending the application: its text goes to the backend, which tells the user
  // and ends with a failure status. The first failure of a run is the one told.
  static void NoteFailure(const std::string& text);
  static bool isEditor();
  static RuntimePlatform platform();
  // The app runs on an Android device, the development editor excluded even when it stands in
  // for Android: every Android-only path asks this.
  static bool RunsOnAndroid();
  // The project version, "1.0.0".
  static std::string version();
  // Opens a web or store address with the device's URL opener (the headless one records it).
  static void OpenURL(const std::string& url);
};
