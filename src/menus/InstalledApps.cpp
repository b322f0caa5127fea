/*
 * Asks Android's package manager, through the Java bridge, for the installed applications and
 * compares each package name with the other apps held in Settings. The caller must already know
 * that it runs on Android, as IsPackageInstalled checks first.
 */
#include "menus/InstalledApps.h"

#include <string>
#include <variant>

#include "platform/services/AndroidBridge.h"
#include "platform/services/Services.h"
#include "platform/services/Settings.h"

void InstalledApps::Find(const std::function<void(int)>& found) {
  auto& services = Services::Current();
  auto& bridge = services.GetAndroidBridge();
  const Settings& settings = services.GetSettings();
  const AndroidObject activity = bridge.RunningActivity(bridge.PlayerClass());
  const auto packageManager = std::get<AndroidObject>(bridge.Call(activity, "getPackageManager", {}));
  const AndroidValue metaData =
      bridge.GetStatic(bridge.FindClass("android.content.pm.PackageManager"), "GET_META_DATA");
  const auto apps = std::get<AndroidObject>(bridge.Call(packageManager, "getInstalledApplications", {metaData}));
  const int size = std::get<int>(bridge.Call(apps, "size", {}));
  for (int index = 0; index < size; ++index) {
    const auto info = std::get<AndroidObject>(bridge.Call(apps, "get", {index}));
    const auto packageName = std::get<std::string>(bridge.GetField(info, "packageName"));
    // The search goes on after a match, so if two entries shared a package name, found would be
    // called for both.
    for (int i = 0; i < Settings::kOtherAppCount; ++i)
      if (settings.OtherAppPackage(i) == packageName) found(i);
  }
}
