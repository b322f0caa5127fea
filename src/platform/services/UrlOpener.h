#pragma once
#include <string>

// Opens a web or store address with whatever handles it on this machine.
class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  virtual void OpenURL(const std::string& url) = 0;
};
