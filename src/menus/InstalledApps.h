#pragma once
#include <functional>

// The maker's other apps found on the device, read through the package manager.
class InstalledApps {
 public:
  // Calls found(i) for every installed package equal to other app i, in the package manager's order.
  static void Find(const std::function<void(int)>& found);
};
