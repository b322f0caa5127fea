// The desktop game.
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

#include "platform/core/Application.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/Exceptions.h"
#include "platform/desktop/DesktopApp.h"
#include "platform/desktop/InstanceLock.h"
#include "platform/services/DeviceFacts.h"
#include "platform/services/Services.h"
#include "scenes/GameScenes.h"
#include "services/AppVersion.h"
#include "services/FirebaseDeviceControl.h"

namespace {
constexpr int kStartUpScene = 0;

void Usage() {
  std::cout << "usage: okey [--editor] [--software] [--window WIDTHxHEIGHT]\n"
               "  --editor    run in the development editor mode (failures only logged)\n"
               "  --software  draw with SDL's software renderer\n";
}

// Error records carry the device facts from the first failure on, so they are taken before
// anything can fail; the start-up checks take them again, and an offline start drops them.
void RecordDeviceFacts(const DeviceFacts& facts) {
  FirebaseDeviceControl::deviceName1 = facts.DeviceName();
  FirebaseDeviceControl::deviceModel1 = facts.DeviceModel();
  FirebaseDeviceControl::appv = AppVersion::NumberOf(Application::version());
}
}  // namespace

int main(int argc, char** argv) {
  DesktopOptions options;
  options.builder = BuildGameScene;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--editor") == 0) {
      options.editorMode = true;
    } else if (std::strcmp(argv[i], "--software") == 0) {
      options.softwareRenderer = true;
    } else if (std::strcmp(argv[i], "--window") == 0 && i + 1 < argc) {
      int w = 0, h = 0;
      if (std::sscanf(argv[++i], "%dx%d", &w, &h) == 2 && w > 0 && h > 0) {
        options.windowWidth = w;
        options.windowHeight = h;
      }
    } else {
      Usage();
      return std::strcmp(argv[i], "--help") == 0 ? 0 : 2;
    }
  }
  Debug::SetEcho(true);
  try {
    options.dataDir = Services::DefaultDataDir();
    // Taken before any store opens, so a second game never meets the first one's writes.
    InstanceLock lock(options.dataDir);
    if (!lock.Held()) {
      DesktopApp::PrintFailure("the game is already running on " + options.dataDir.string());
      return 1;
    }
    DesktopApp app(options);
    RecordDeviceFacts(app.engine().GetServices().GetDeviceFacts());
    // The checks, then the splash, which loads the table.
    app.LoadScene(kStartUpScene);
    return app.Run();
  } catch (...) {
    DesktopApp::PrintFailure(CurrentExceptionText());
    return 1;
  }
}
